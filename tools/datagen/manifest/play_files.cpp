// The pieces every play scene shares: song meter, displays, panels, result pictures, and the
// wallpaper pictures the stages give away.

#include <string>

#include "manifest/table_builder.h"

namespace manifest {
namespace {

// A plain character pointer cannot be joined to a literal with +, so each function below first
// copies it into a std::string.
constexpr const char* kCommon = "Data\\Common\\";

void AddMeterAndDisplays(TableBuilder& t) {
    std::string c = kCommon;
    t.Sheet(c + "GN_SongMeter.bmp", 92, 292);
    t.Sheet(c + "GN_Yaji.bmp", 40, 22, 3);
    t.Sheet(c + "GN_Note.bmp", 24, 13, 8);
    t.Sheet(c + "GN_HitsL.bmp", 36, 18, 2);
    t.Sheet(c + "GN_HitsR.bmp", 36, 18, 2);
    // Digits stand 39 pixels apart; cell 10 is the blank.
    t.Sheet(c + "Percent.bmp", 39, 54, 11);
    // The mark has the same 39 x 54 cell as the digits, so it fills one digit's place in a row.
    t.Sheet(c + "PercentMark.bmp", 39, 54);
    t.Sheet(c + "Point.bmp", 39, 54, 11);
    // This covers the whole screen but is listed as a sheet, not a Background, so the colour of
    // its top-left pixel is see-through. The 640 x 480 panels in AddPanels work the same way.
    t.Sheet(c + "ToneDown.bmp", 640, 480);
    t.Sheet(c + "Botany_CupTree.bmp", 90, 92, 4);
}

void AddPanels(TableBuilder& t) {
    std::string c = kCommon;
    t.Sheet(c + "MB_YesBtn.bmp", 80, 42, 2);
    t.Sheet(c + "MB_NoBtn.bmp", 80, 42, 2);
    t.Sheet(c + "MB_Save.bmp", 360, 160);
    t.Sheet(c + "MB_END.bmp", 360, 170);
    t.Sheet(c + "MB_KeyDown_S1.bmp", 300, 160);
    t.Sheet(c + "MB_KeyDown_S2.bmp", 640, 480);
    t.Sheet(c + "MB_KeyDown_S3.bmp", 480, 250);
    for (const char* stage : {"S1", "S2", "S3"}) {
        t.Sheet(c + "MB_Account_" + stage + ".bmp", 640, 480);
    }
    // Every name here needs a matching wallpaper in AddWallpapers, where the names are in lower
    // case. Lookups ignore case, but FilePath keeps the spelling as listed.
    for (const char* who : {"Corra", "Senna", "Tavi", "Zibbi", "Mimsi"}) {
        t.Sheet(c + "MB_KabeGet_" + who + ".bmp", 420, 260);
    }
    t.Sheet(c + "MB_Replay.bmp", 360, 170);
    t.Sheet(c + "MB_Replay2.bmp", 300, 150);
    t.Sheet(c + "Replay.bmp", 112, 44);
    t.Sound(c + "Beep.wav");
    t.Sound(c + "Click.wav");
}

void AddResultPictures(TableBuilder& t) {
    std::string c = kCommon;
    // With no cell count given, each of these is a single cell, so the size is that of the whole
    // bitmap.
    t.Sheet(c + "Finish.bmp", 396, 114);
    t.Sheet(c + "Retry.bmp", 498, 110);
    t.Sheet(c + "Rest.bmp", 392, 120);
    t.Sheet(c + "Next.bmp", 360, 116);
    t.Sheet(c + "ALLClear.bmp", 434, 92);
}

void AddWallpapers(TableBuilder& t) {
    for (const char* name : {"corra", "senna", "tavi", "zibbi", "mimsi"}) {
        t.Background(std::string("Data\\Config\\") + name + ".bmp");
    }
}

}  // namespace

// The order of these calls fixes where the shared files stand in the manifest.
void AddPlayFiles(TableBuilder& t) {
    AddMeterAndDisplays(t);
    AddPanels(t);
    AddResultPictures(t);
    AddWallpapers(t);
}

}  // namespace manifest
