// Stage 1, the catching game: its field, the flying objects, Lumo's actions, the marks and the
// stage meter, with its charts and sounds.

#include <string>

#include "manifest/table_builder.h"

namespace manifest {

void AddStage1Files(TableBuilder& t) {
    const std::string s = "Data\\Scene1\\";
    t.Background(s + "Bkgnd.bmp");

    // Every flying object shows one cell per step of its path: 35 steps, 40 for hidden notes.
    for (const char* fish : {"Fish_03", "Fish_04", "Fish_05", "Fish_06", "TFish_01", "TFish_02"}) {
        t.Sheet(s + fish + ".bmp", 48, 36, 35);
    }
    t.Sheet(s + "HideNote.bmp", 36, 40, 40);
    t.Sheet(s + "Grolla_L.bmp", 64, 60, 35);
    t.Sheet(s + "Grolla_R.bmp", 64, 60, 35);
    t.Sheet(s + "Tree_01.bmp", 48, 64, 35);
    t.Sheet(s + "Tree_02.bmp", 48, 64, 35);

    t.Sheet(s + "Lumo_Center.bmp", 122, 116, 8);
    for (const char* action : {"Paku", "Trio", "Suka"}) {
        t.Sheet(s + "Lumo_" + action + "_L.bmp", 160, 170);
        t.Sheet(s + "Lumo_" + action + "_R.bmp", 160, 170);
    }
    t.Sheet(s + "Lumo_Grolla_L.bmp", 120, 116, 15);
    t.Sheet(s + "Lumo_Grolla_R.bmp", 120, 116, 15);
    t.Sheet(s + "Lumo_Return_L.bmp", 126, 115, 5);
    t.Sheet(s + "Lumo_Return_R.bmp", 126, 115, 5);

    t.Sheet(s + "GetPointMark.bmp", 60, 30, 2);
    t.Sheet(s + "GetPointFrame.bmp", 60, 30, 2);
    t.Sheet(s + "MeterBase.bmp", 300, 44);
    t.Sheet(s + "MeterLumo.bmp", 32, 32);
    t.Sheet(s + "MeterFishR.bmp", 30, 22);
    t.Sheet(s + "MeterFishW.bmp", 30, 22);

    for (const char* song : {"B1", "B2", "B3"}) {
        t.Chart(std::string("Data\\Score\\Scene1") + song + ".bsq");
        t.Chart(std::string("Data\\Score\\Scene1") + song + "_Easy.bsq");
        t.Sound(s + "Bgm" + song + ".wav");
    }
    for (const char* effect : {"HitsL", "HitsR", "Grolla", "Tree"}) {
        t.Sound(s + effect + ".wav");
    }
}

}  // namespace manifest
