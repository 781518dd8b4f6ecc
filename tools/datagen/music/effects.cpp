// The short sounds: stage 1's catch, Grolla and tree, the "not possible" beep, the buttons' click
// and the characters' strike sounds, each a note or two of a real instrument.

#include <string>

#include "music/course.h"
#include "music/general_midi.h"
#include "music/output.h"
#include "music/stage4.h"
#include "music/stage5.h"

namespace datagen::music {
namespace {

using program::kMarimba;
using program::kOcarina;
using program::kVibraphone;
constexpr int kWoodBlock = 115;
constexpr int kMelodicTom = 117;
constexpr int kPizzicato = 45;
constexpr int kSteelDrums = 114;

Piece Effect(std::vector<Instrument> instruments, std::vector<NoteEvent> notes, double lengthMs,
             double tailMs = 400) {
    Piece piece;
    piece.instruments = std::move(instruments);
    piece.notes = std::move(notes);
    piece.lengthMs = lengthMs;
    piece.tailMs = tailMs;
    return piece;
}

// A bright bloop: a soft round note sliding up, over a marimba tap.
Piece Bloop(int key) {
    return Effect(
        {MakeInstrument(0, kOcarina, 110, 64, 30), MakeInstrument(1, kMarimba, 90, 64, 30)},
        {{0, 110, 0, key, 100, 2}, {0, 80, 1, key - 12, 80}}, 110, 250);
}

// A comic bonk: a drum tom falling in pitch, answered lower.
Piece Bonk() {
    return Effect(
        {MakeInstrument(0, kMelodicTom, 120, 64, 20), MakeInstrument(1, kMelodicTom, 110, 64, 20)},
        {{0, 220, 0, 55, 115, -2}, {120, 260, 1, 48, 105, -2}}, 380);
}

// Two knocks on wood with a hollow marimba thud under them: a wood block alone is all click
// and no body, too sharp to be as loud as the other sounds.
Piece Knock() {
    return Effect({MakeInstrument(0, kWoodBlock, 120, 64, 20), MakeInstrument(1, kMarimba, 110)},
                  {{0, 60, 0, 62, 110}, {90, 60, 0, 58, 95}, {0, 250, 1, 43, 100}}, 150, 300);
}

// "Not possible": two gentle notes going down.
Piece Beep() {
    return Effect({MakeInstrument(0, kOcarina, 110, 64, 30)},
                  {{0, 120, 0, 76, 90}, {150, 170, 0, 72, 90}}, 320, 300);
}

// An on-screen key: one short, soft marimba tap.
Piece Tap() {
    return Effect({MakeInstrument(0, kMarimba, 90, 64, 30)}, {{0, 60, 0, 84, 70}}, 80, 200);
}

Piece Strike(int program, int key) {
    if (program == kXylophone) {
        // Lumo's xylophone rings on a soft vibraphone: the xylophone alone is a click too sharp
        // to stand as loud as the other sounds under the peak ceiling.
        return Effect(
            {MakeInstrument(0, program, 127, 64, 30), MakeInstrument(1, kVibraphone, 100)},
            {{0, 220, 0, key, 115}, {0, 400, 1, key, 90}}, 220, 700);
    }
    return Effect({MakeInstrument(0, program, 127, 64, 30)}, {{0, 220, 0, key, 115}}, 220, 700);
}

// The menu buttons' click: a soft wood tap on a short, round marimba note, so that it has some
// body at the effects' loudness.
Piece Click() {
    return Effect({MakeInstrument(0, kWoodBlock, 70, 64, 20), MakeInstrument(1, kMarimba, 100)},
                  {{0, 40, 0, 76, 70}, {0, 90, 1, 72, 95}}, 60, 200);
}

struct Sound {
    std::string path;
    Piece piece;
};

std::vector<Sound> Sounds() {
    std::vector<Sound> sounds = {
        {"Data\\Scene1\\HitsL.wav", Bloop(84)},
        {"Data\\Scene1\\HitsR.wav", Bloop(88)},
        {"Data\\Scene1\\Grolla.wav", Bonk()},
        {"Data\\Scene1\\Tree.wav", Knock()},
        {"Data\\Common\\Beep.wav", Beep()},
        {"Data\\UserEntry\\Key.wav", Tap()},
        {"Data\\Common\\Click.wav", Click()},
        // Stage 3's courses are in C, F and G: C and G fit all three.
        {"Data\\Scene3\\Lumo_L.wav", Strike(kXylophone, 72)},
        {"Data\\Scene3\\Lumo_R.wav", Strike(kXylophone, 79)},
        {"Data\\Scene3\\Tavi_L.wav", Strike(cast::kTaviCast.program, 60)},
        {"Data\\Scene3\\Tavi_R.wav", Strike(cast::kTaviCast.program, 67)},
        {"Data\\Scene4\\Rival_L.wav", Strike(kPizzicato, 67)},
        {"Data\\Scene4\\Rival_R.wav", Strike(kPizzicato, 74)},
        {"Data\\Scene5\\Lumo_L.wav", Strike(kXylophone, kStage5LumoKeys[0])},
        {"Data\\Scene5\\Lumo_R.wav", Strike(kXylophone, kStage5LumoKeys[1])},
        {"Data\\Scene5\\Rival_L.wav", Strike(kSteelDrums, 67)},
        {"Data\\Scene5\\Rival_R.wav", Strike(kSteelDrums, 74)},
    };
    // Against each stage-4 rival Lumo strikes the tonic and the fifth of that course's key, the
    // fifth below where the one above would be the xylophone's thin top, a click more than a note.
    for (int rival = 0; rival < kStage4Rivals; ++rival) {
        const std::string base =
            std::string("Data\\Scene4\\") + kStage4RivalNames[rival] + "_vs_Lumo_";
        const int tonic = Stage4Tonic(rival);
        sounds.push_back({base + "L.wav", Strike(kXylophone, tonic)});
        sounds.push_back(
            {base + "R.wav", Strike(kXylophone, tonic + 7 <= 79 ? tonic + 7 : tonic - 5)});
    }
    return sounds;
}

std::vector<std::string> SoundPaths() {
    std::vector<std::string> paths;
    for (const Sound& sound : Sounds()) paths.push_back(sound.path);
    return paths;
}

const FileRegistrar kEffects(SoundPaths(),
                             [](const manifest::Entry& entry, Bytes* out, std::string*) {
                                 for (const Sound& sound : Sounds()) {
                                     if (manifest::Find(sound.path) == &entry) {
                                         *out = EffectFile(sound.piece);
                                         return true;
                                     }
                                 }
                                 return false;
                             });

}  // namespace
}  // namespace datagen::music
