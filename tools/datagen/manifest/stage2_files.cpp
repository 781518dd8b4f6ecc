// Stage 2, song making: Lumo's singing clips, the Nubla and friends, the song meters, the six
// songs and the phrase charts and sounds of the 26 letters.

#include <string>

#include "manifest/table_builder.h"

namespace manifest {

void AddStage2Files(TableBuilder& t) {
    const std::string s = "Data\\Scene2\\";
    t.Background(s + "Bkgnd.bmp");
    for (int clip = 0; clip <= 4; ++clip) {
        t.Sheet(s + "LumoSong" + std::to_string(clip) + ".bmp", 180, 200, 61);
    }
    for (int cloud = 1; cloud <= 7; ++cloud) {
        t.Sheet(s + "Nubla_" + std::to_string(cloud) + ".bmp", 100, 72, 90);
    }
    t.Sheet(s + "Baghouse.bmp", 110, 140, 31);
    t.Sheet(s + "Wobbet.bmp", 84, 100, 34);
    t.Sheet(s + "Spiral.bmp", 64, 90, 9);
    t.Sheet(s + "FrameMeter.bmp", 232, 108);
    t.Sheet(s + "FrameMeterMark.bmp", 26, 26, 3);
    t.Sheet(s + "NoduleMeter.bmp", 184, 24, 8);

    for (int song = 1; song <= 6; ++song) {
        t.Sound(s + "F" + std::to_string(song) + "_Bgm.wav");
    }
    for (int letter = 0; letter < 26; ++letter) {
        std::string l(1, static_cast<char>('A' + letter));
        t.Chart("Data\\Score\\Scene2_" + l + ".Bsq");
        for (int v = 1; v <= kPhraseSounds[letter]; ++v) {
            t.Sound(s + "SoundSource\\" + l + "\\" + std::to_string(v) + ".Wav");
        }
    }
}

}  // namespace manifest
