#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

// How the sounds of the tree end. One the game plays once dies away to silence before its last
// samples, through a short fade where a note still rings, so that it never stops with a click;
// one the game loops runs into its own start instead. The data check holds the tree to it.
namespace datagen::music {

inline constexpr double kSilentEndMs = 5;    // the end that must be silent
inline constexpr double kSilenceDbfs = -60;  // the loudest sample allowed there
inline constexpr double kEndFadeMs = 40;     // the fade before it

// The sounds the game plays as loops: the menus' music and the title's sound. Data paths are
// compared without regard to case, as the game finds its files.
constexpr bool PlayedAsLoop(std::string_view path) {
    auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    for (std::string_view loop :
         {"Data\\AppAccount\\Bgm.wav", "Data\\SceneSel\\Bgm.wav", "Data\\UserSel\\Bgm.wav",
          "Data\\UserEntry\\Bgm.wav", "Data\\UserDelete\\Bgm.wav", "Data\\SceneAccount\\Bgm.wav",
          "Data\\Binary\\Bgm.wav", "Data\\AppAccount\\AppTitle.wav"}) {
        if (path.size() == loop.size() &&
            std::equal(path.begin(), path.end(), loop.begin(),
                       [&](char a, char b) { return lower(a) == lower(b); }))
            return true;
    }
    return false;
}

// Fades the samples out over kEndFadeMs, ending kSilentEndMs before their end, and leaves that
// end silent.
void EndInSilence(std::vector<float>& samples, int sampleRate);
// The loudest sample of the last kSilentEndMs, in dBFS (-120 for none).
double EndPeakDbfs(const std::vector<float>& samples, int sampleRate);

}  // namespace datagen::music
