// The title, the hub and its settings, the user screens, the interludes and the replay gallery.

#include <cstdio>
#include <string>

#include "manifest/table_builder.h"

namespace manifest {
namespace {

// Only Bkgnd.bmp is opaque. The other full-screen pictures are overlays, whose see-through pixels
// are those with palette index 255, whatever colour that entry holds.
void AddTitle(TableBuilder& t) {
    t.Background("Data\\AppAccount\\Bkgnd.bmp");
    t.Overlay("Data\\AppAccount\\Bkgnd2.bmp");
    t.Overlay("Data\\AppAccount\\Bkgnd3.bmp");
    t.Overlay("Data\\AppAccount\\AppTitle.bmp");
    t.Sheet("Data\\AppAccount\\TapHint.bmp", 200, 40);
    t.Sound("Data\\AppAccount\\Bgm.wav");
    t.Sound("Data\\AppAccount\\AppTitle.wav");
}

// These paths start with a lower-case "data". BuildEntries compares the top folder without regard
// to case and then rewrites its first four letters to "Data", so both spellings end up under one
// folder.
void AddSceneSelect(TableBuilder& t) {
    t.Background("data\\SceneSel\\Bkgnd.bmp");
    t.Sheet("data\\SceneSel\\S1Button.bmp", 110, 100, 2);
    t.Sheet("data\\SceneSel\\S2Button.bmp", 96, 100, 3);
    t.Sheet("data\\SceneSel\\S3Button.bmp", 110, 110, 3);
    t.Sheet("data\\SceneSel\\S4Button.bmp", 96, 110, 3);
    t.Sheet("data\\SceneSel\\S5Button.bmp", 110, 110, 3);
    // The five function buttons stand 56 pixels apart along the bottom edge.
    for (const char* name : {"ReplayBtn", "UserSelBtn", "FuncSetBtn", "HelpBtn", "ExitBtn"}) {
        // A width of 54 leaves a gap of 2 pixels between neighbours at that spacing; a cell wider
        // than 56 would overlap the next button.
        t.Sheet(std::string("data\\SceneSel\\") + name + ".bmp", 54, 60, 2);
    }
    t.Sheet("data\\SceneSel\\Easy.bmp", 124, 46);
    t.Sheet("data\\SceneSel\\MB_FuncSet.bmp", 430, 456);
    for (const char* name : {"MB_LookBtn", "MB_NolookBtn", "MB_EasyBtn", "MB_NormalBtn"}) {
        t.Sheet(std::string("data\\SceneSel\\") + name + ".bmp", 92, 56, 3);
    }
    t.Sheet("data\\SceneSel\\MB_Play1.bmp", 32, 34, 2);
    t.Sheet("data\\SceneSel\\MB_Play2.bmp", 26, 34, 2);
    // Seven cells of 50 pixels make this bitmap 350 pixels high.
    t.Sheet("data\\SceneSel\\MB_VolumeNo.bmp", 56, 50, 7);
    t.Sheet("data\\SceneSel\\MB_ReturnBtn.bmp", 96, 44, 2);
    t.Sheet("data\\SceneSel\\MB_EasyMode.bmp", 360, 170);
    t.Overlay("data\\SceneSel\\Help.bmp");
    // Picture is called directly because neither helper fits: Sheet would take the see-through
    // colour from the top-left pixel, and Overlay would fix the size at 640 x 480 with one cell.
    t.Picture("data\\SceneSel\\HelpReturn.bmp", 50, 50, 2, Transparency::Fixed255);
    t.Sound("data\\SceneSel\\Bgm.wav");
}

void AddUserScreens(TableBuilder& t) {
    t.Background("Data\\UserSel\\Bkgnd.bmp");
    t.Sheet("Data\\UserSel\\LoadBtn.bmp", 140, 44, 2);
    t.Sheet("Data\\UserSel\\EntryBtn.bmp", 82, 58, 2);
    t.Sheet("Data\\UserSel\\DeleteBtn.bmp", 82, 58, 2);
    t.Sheet("Data\\UserSel\\SaveBtn.bmp", 48, 44, 2);
    t.Sheet("Data\\UserSel\\HelpBtn.bmp", 52, 44, 2);
    t.Sheet("Data\\UserSel\\ExitBtn.bmp", 60, 42, 2);
    t.Sheet("Data\\UserSel\\StoneBtn.bmp", 48, 38, 3);
    t.Sheet("Data\\UserSel\\StageMarks.bmp", 48, 11, 6);
    t.Sheet("Data\\UserSel\\MB_Save2.bmp", 360, 170);
    t.Overlay("Data\\UserSel\\Help.bmp");
    t.Picture("Data\\UserSel\\HelpReturn.bmp", 56, 56, 2, Transparency::Fixed255);
    t.Sheet("Data\\UserSel\\GrownUpsBtn.bmp", 74, 30, 2);
    t.Background("Data\\UserSel\\GrownUps.bmp");
    t.Sound("Data\\UserSel\\Bgm.wav");

    t.Background("Data\\UserEntry\\Bkgnd.bmp");
    t.Sheet("Data\\UserEntry\\OKBtn.bmp", 122, 48, 2);
    t.Sheet("Data\\UserEntry\\ModeMark.bmp", 28, 24, 2);
    // The on-screen keys, each in 한 mode, lit, 영 mode, lit.
    for (int i = 1; i <= 26; ++i) {
        // Numbers are padded to two digits, so 7 gives Key07.bmp and 12 gives Key12.bmp. The
        // conditional needs its parentheses because + binds tighter than ?:.
        t.Sheet(
            std::string("Data\\UserEntry\\Key") + (i < 10 ? "0" : "") + std::to_string(i) + ".bmp",
            42, 42, 4);
    }
    // The wider keys keep the letter keys' height of 42 and their four cells in the same order;
    // only the width differs.
    t.Sheet("Data\\UserEntry\\KeyDouble.bmp", 88, 42, 4);
    t.Sheet("Data\\UserEntry\\KeySpace.bmp", 226, 42, 4);
    t.Sheet("Data\\UserEntry\\KeyMode.bmp", 88, 42, 4);
    t.Sheet("Data\\UserEntry\\KeyErase.bmp", 182, 42, 4);
    t.Sound("Data\\UserEntry\\Bgm.wav");
    t.Sound("Data\\UserEntry\\Key.wav");

    t.Background("Data\\UserDelete\\Bkgnd.bmp");
    // These buttons are 82 x 46 while the ones of the same name in Common are 80 x 42. The folder
    // is part of the key, so the two listings do not clash.
    t.Sheet("Data\\UserDelete\\MB_YesBtn.bmp", 82, 46, 2);
    t.Sheet("Data\\UserDelete\\MB_NoBtn.bmp", 82, 46, 2);
    t.Sound("Data\\UserDelete\\Bgm.wav");
}

void AddInterludes(TableBuilder& t) {
    t.Background("Data\\SceneLiaison\\BkgndOP.bmp");
    // For a movie the two numbers are the frame size. This one is 512 x 384, while the five
    // numbered ones below are 640 x 480.
    t.Movie("Data\\SceneLiaison\\OPF08256.avi", 512, 384);
    t.Sound("Data\\SceneLiaison\\BgmOP.wav");
    // One number ties the three files of an interlude together: 3 gives Bkgnd3.bmp, VFW_S3_8.avi
    // and Bgm3.wav.
    for (int i = 1; i <= 5; ++i) {
        std::string n = std::to_string(i);
        t.Background("Data\\SceneLiaison\\Bkgnd" + n + ".bmp");
        t.Movie("Data\\SceneLiaison\\VFW_S" + n + "_8.avi", 640, 480);
        t.Sound("Data\\SceneLiaison\\Bgm" + n + ".wav");
    }

    t.Background("Data\\Binary\\t3.bmp");
    t.Sound("Data\\Binary\\Bgm.wav");

    // The name serves both as the folder and as the prefix of its frames. Frames count from 0 to
    // 30 inclusive, so each folder holds 31 of them and one background.
    for (const char* name : {"1to2", "2to3"}) {
        std::string folder = std::string("Data\\Scene3\\Anime\\") + name + "\\";
        t.Background(folder + "Bkgnd.bmp");
        for (int frame = 0; frame <= 30; ++frame) {
            char file[32];
            // Frame 7 of "1to2" becomes 1to2_007.bmp, 12 characters, well within the 32 bytes. A
            // much longer name would be cut short by snprintf and list a wrong path.
            std::snprintf(file, sizeof file, "%s_%03d.bmp", name, frame);
            t.Picture(folder + file, 320, 240, 1, Transparency::Opaque);
        }
    }
}

void AddReplayGallery(TableBuilder& t) {
    t.Background("Data\\Replay\\Bkgnd.bmp");
    // Each piece needs both a button sheet and a sound under the same stem, so adding a piece here
    // adds two files. Four cells of 92 pixels make each button bitmap 368 high.
    for (const char* piece : {"S1", "S2", "S3C1", "S3C2", "S3C3", "S4S1", "S4S2", "S4S3", "S4S4",
                              "S5S1", "S5S2", "S5S3", "S5S4"}) {
        t.Sheet(std::string("Data\\Replay\\") + piece + "_Btn.bmp", 78, 92, 4);
        t.Sound(std::string("Data\\Replay\\") + piece + ".wav");
    }
    t.Sheet("Data\\Replay\\ReturnBtn.bmp", 50, 46, 2);
    t.Sheet("Data\\Replay\\Playing.bmp", 32, 34, 4);
}

}  // namespace

// The order of these calls sets the order of the entries. Where a path is listed more than once,
// BuildEntries keeps the earliest listing.
void AddFrontEndFiles(TableBuilder& t) {
    AddTitle(t);
    AddSceneSelect(t);
    AddUserScreens(t);
    AddInterludes(t);
    AddReplayGallery(t);
}

}  // namespace manifest
