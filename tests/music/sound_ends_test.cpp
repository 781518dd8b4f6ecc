// Sounds played once die away to silence at their end; loops keep running into their start.

#include "music/sound_ends.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "music/synth.h"

namespace {

using namespace datagen::music;

Piece RingingNote(bool loops) {
    Piece piece;
    piece.instruments.push_back({0, 14, 110});  // tubular bells ring for seconds
    piece.Add({0, 400, 0, 72, 110});
    piece.lengthMs = 500;
    piece.tailMs = 100;  // cut short while the bell still rings
    piece.loops = loops;
    return piece;
}

TEST(SoundEnds, ARingingNoteCutShortFadesToSilenceBeforeItsEnd) {
    Synthesizer synthesizer;
    const std::vector<float> sound = synthesizer.Render(RingingNote(false));
    EXPECT_LT(EndPeakDbfs(sound, kSampleRate), kSilenceDbfs);
    // The fade is short: the bell still sounds just before it.
    const size_t beforeFade = sound.size() - size_t(SampleAt(kEndFadeMs + kSilentEndMs + 5));
    EXPECT_GT(std::abs(sound[beforeFade]) + std::abs(sound[beforeFade + 1]), 1e-3f);
}

TEST(SoundEnds, ALoopIsNotFadedAtItsSeam) {
    Synthesizer synthesizer;
    const std::vector<float> loop = synthesizer.Render(RingingNote(true));
    EXPECT_GT(EndPeakDbfs(loop, kSampleRate), kSilenceDbfs);
}

TEST(SoundEnds, TheGamesLoopsAreKnownByTheirPathsInAnyCase) {
    EXPECT_TRUE(PlayedAsLoop("Data\\AppAccount\\AppTitle.wav"));
    EXPECT_TRUE(PlayedAsLoop("data\\SceneSel\\Bgm.wav"));
    EXPECT_TRUE(PlayedAsLoop("DATA\\BINARY\\BGM.WAV"));
    EXPECT_FALSE(PlayedAsLoop("Data\\Scene1\\BgmB1.wav"));
    EXPECT_FALSE(PlayedAsLoop("Data\\SceneLiaison\\Bgm5.wav"));
}

TEST(SoundEnds, EndPeakReadsOnlyTheLastMilliseconds) {
    std::vector<float> samples(2205, 0.5f);
    EXPECT_NEAR(EndPeakDbfs(samples, kSampleRate), 20 * std::log10(0.5), 1e-6);
    EndInSilence(samples, kSampleRate);
    EXPECT_EQ(EndPeakDbfs(samples, kSampleRate), -120);
    EXPECT_FLOAT_EQ(samples.front(), 0.5f);
}

}  // namespace
