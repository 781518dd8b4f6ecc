/*
 * Finds the game's data files and loads them into pictures, sounds and charts, telling the player
 * or stderr when that fails. Each loader first calls LocateDataFileOrReport, which has already
 * dealt with a missing file when it returns "". The loaders therefore give up quietly on an empty
 * path and report only a file that was found but could not be loaded.
 */
#include "app/data_files.h"

#include <cstdio>

#include "app/data_paths.h"
#include "app/game_app.h"
#include "app/message_box.h"
#include "app/string_table.h"
#include "image/dib.h"
#include "media/sound_manager.h"
#include "play/score.h"

namespace {

void SayLeftOut(const char* name, const char* why) {
    std::fprintf(stderr, "dodoree: %s %s; it is left out\n", name, why);
}

}  // namespace

std::string LocateDataFileOrReport(const char* name, int failureString, DataFileUse use) {
    if (name == nullptr || *name == '\0') return "";
    CGameApp* app = GameApp();
    // This may put the disc question again and again; an empty path means the player declined it,
    // so the report below comes after that answer.
    std::string path = LocateDataFile(name, app->GetCDRoot());
    if (!path.empty()) return path;
    switch (use) {
        case DataFileUse::kNeeded:
            app->ReportDataError(failureString, 0);
            break;
        case DataFileUse::kOptional:
            ShowMessage(failureString);
            break;
        case DataFileUse::kLeftOut:
            SayLeftOut(name, "cannot be found");
            break;
    }
    return "";
}

int LoadDataPicture(CDIB& image, const char* name) {
    const std::string path = LocateDataFileOrReport(name, strings::kDataReadFailed);
    if (path.empty()) return 0;
    FileError error = FileError::kNone;
    if (image.LoadFile(path.c_str(), &error)) return 1;
    // Unlike sounds and charts, a picture that fails here does not go through ReportDataError; the
    // caller learns of it from the 0.
    ShowPlainMessage(error == FileError::kOpen ? "Failed to open file" : "Failed to load file");
    return 0;
}

// A file that is there but cannot be read stops the game as a missing one does: silently
// failing to start would leave the child looking at a closed window with no word why.
int LoadDataSound(CSoundManager& sound, const char* name, DataFileUse use) {
    const std::string path = LocateDataFileOrReport(name, strings::kDataReadFailed, use);
    if (path.empty()) return -1;
    const int handle = sound.LoadWav(path, name);
    if (handle != -1) return handle;
    // Only kLeftOut avoids ReportDataError here; kOptional is handled like kNeeded once the file
    // has been found.
    if (use == DataFileUse::kLeftOut) {
        SayLeftOut(name, "cannot be read");
    } else {
        GameApp()->ReportDataError(strings::kDataReadFailed, 0);
    }
    return -1;
}

int LoadDataChart(CScore& chart, const char* name) {
    const std::string path = LocateDataFileOrReport(name, strings::kDataReadFailed);
    if (path.empty()) return 0;
    if (chart.Load(path)) return 1;
    GameApp()->ReportDataError(strings::kDataReadFailed, 0);
    return 0;
}
