#include "profile/save_failure.h"

#include <cerrno>

namespace profile {

std::string SaveFailureText(int errorNumber) {
    const char* reason = "기록 파일을 쓸 수 없어요";
    switch (errorNumber) {
        case 0:
            reason = "기록 파일을 읽을 수 없어요";
            break;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:  // a size limit leaves no more room than a full disk
            reason = "디스크가 가득 찼어요";
            break;
        case EACCES:
        case EPERM:
        case EROFS:
            reason = "폴더에 쓸 수 없어요";
            break;
        default:
            break;
    }
    return std::string("저장하지 못했어요: ") + reason;
}

}  // namespace profile
