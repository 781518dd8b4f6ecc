/*
 * Maps message numbers to fixed UTF-8 texts through a single switch, with no state and nothing for
 * the caller to free.
 */
#include "app/string_table.h"

namespace strings {

const char* Load(int id) {
    switch (id) {
        case kNotEightBit:
            return "비트맵 이미지는 256 색 이어야 합니다.";
        case kSoundInitFailed:
            return "DirectSound 초기화에 실패했습니다.";
        case kMakerWord:
            return "Meridak";
        case kInsertDisc:
            return "Dodoree의 CD-ROM을 설정해 주십시오.";
        case kDataReadFailed:
            return "데이터 파일 읽기에 실패했습니다. \n Dodoree 를 종료합니다.";
        case kWallpaperMissing:
            return "다운로드하는 벽지 데이터를 찾을 수 없습니다.";
        case kDisplayInitFailed:
            return "DirectDraw 초기화에 실패했습니다.";
        case kTitle:
            return "Dodoree";
        // An unknown id gives an empty text and not null, because ShowMessage turns the result
        // straight into a std::string.
        default:
            return "";
    }
}

}  // namespace strings
