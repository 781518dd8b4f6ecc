#pragma once

#include <string_view>

// How loud every sound of the tree is, as one plan, so that nothing jumps from screen to screen:
// the generator sets each file's level by it and the data check holds the tree to it. Plain
// facts only, so that the checker can use them too.
namespace datagen::music::plan {

inline constexpr double kMusicLufs = -23;  // integrated loudness of every music file
inline constexpr double kMusicToleranceLu = 1;
inline constexpr double kTruePeakCeilingDb = -1;  // every file
// An effect is too short for an integrated figure: its loudest 400 ms stand this much over the
// music it sounds over, give or take the tolerance.
inline constexpr double kEffectOverMusicLu = 3;
inline constexpr double kEffectToleranceLu = 1;
// A stage-4 listening page's two parts, Lumo's and the rival's.
inline constexpr double kPartsWithinLu = 1;
// A stage-2 letter's phrase against its song, and the room left when both play at full volume.
inline constexpr double kPhraseWithinLu = 2;
inline constexpr double kPhraseHeadroomDb = 3;

enum class Role { kMusic, kEffect, kPhraseSound };

// What a sound of the tree is, from its data path.
constexpr Role RoleOf(std::string_view path) {
    if (path.find("\\SoundSource\\") != std::string_view::npos) return Role::kPhraseSound;
    for (std::string_view music : {"Bgm", "\\AppTitle.wav", "\\Replay\\", "\\SessionAccount\\"}) {
        if (path.find(music) != std::string_view::npos) return Role::kMusic;
    }
    return Role::kEffect;
}

// The music an effect sounds over: its own stage's, or the user select's for the common beep.
constexpr std::string_view MusicUnder(std::string_view effect) {
    if (effect.starts_with("Data\\Scene1\\")) return "Data\\Scene1\\BgmB1.wav";
    if (effect.starts_with("Data\\Scene3\\")) return "Data\\Scene3\\C1_Bgm.wav";
    if (effect.starts_with("Data\\Scene4\\")) return "Data\\Scene4\\Razzo_Bgm.wav";
    if (effect.starts_with("Data\\Scene5\\")) return "Data\\Scene5\\Mimsi_Bgm.wav";
    return "Data\\UserSel\\Bgm.wav";
}

}  // namespace datagen::music::plan
