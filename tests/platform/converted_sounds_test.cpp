/*
 * Checks a store that hands back an already converted sound when the same format and source bytes
 * come again. Find answers with the shared pointer given to Add, or null, and Trim drops spare
 * sounds once they exceed the byte budget given at construction.
 */
#include "platform/sdl/converted_sounds.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using platform::ConvertedSounds;
using platform::PcmFormat;

constexpr PcmFormat kMono{1, 22050, 16};

ConvertedSounds::Samples Converted(size_t bytes) {
    // Each call allocates a new buffer, so comparing pointers tells sounds apart although all
    // their bytes are zero.
    return std::make_shared<const std::vector<uint8_t>>(bytes, 0);
}

TEST(ConvertedSounds, KnowsASoundAgainOnlyByItsFormatAndEveryByte) {
    ConvertedSounds kept(1 << 20);
    std::vector<uint8_t> sound = {1, 2, 3, 4, 5, 6};
    const ConvertedSounds::Samples converted = Converted(24);
    kept.Add(kMono, sound.data(), sound.size(), converted);

    EXPECT_EQ(kept.Find(kMono, sound.data(), sound.size()), converted);
    EXPECT_EQ(kept.Find(PcmFormat{2, 22050, 16}, sound.data(), sound.size()), nullptr);
    EXPECT_EQ(kept.Find(PcmFormat{1, 11025, 16}, sound.data(), sound.size()), nullptr);
    EXPECT_EQ(kept.Find(kMono, sound.data(), 4), nullptr);
    // Changes the caller's buffer after Add; a store that merely pointed at it would still report
    // a match.
    sound[5] = 7;
    EXPECT_EQ(kept.Find(kMono, sound.data(), sound.size()), nullptr);
}

TEST(ConvertedSounds, LetsTheOldestSpareSoundsGoBeyondTheBudgetAndKeepsThoseInUse) {
    // Each sound is 4 bytes of source and 16 converted: the budget holds two spare ones.
    ConvertedSounds kept(2 * 20);
    const std::vector<uint8_t> a = {1, 0, 0, 0}, b = {2, 0, 0, 0}, c = {3, 0, 0, 0},
                               d = {4, 0, 0, 0};
    // This second owner lasts to the end of the test, which is what marks the sound as in use; the
    // others belong to the store alone.
    auto inUse = Converted(16);
    kept.Add(kMono, c.data(), 4, inUse);  // the oldest, but a buffer plays it
    kept.Add(kMono, a.data(), 4, Converted(16));
    kept.Add(kMono, b.data(), 4, Converted(16));
    kept.Trim();
    // This lookup is also a needed step: it renews a, so when d raises the spare total to 60 bytes
    // against 40, b is the one dropped.
    EXPECT_NE(kept.Find(kMono, a.data(), 4), nullptr) << "a is used again: b is now the oldest";
    kept.Add(kMono, d.data(), 4, Converted(16));
    kept.Trim();

    EXPECT_EQ(kept.Find(kMono, b.data(), 4), nullptr);
    EXPECT_NE(kept.Find(kMono, a.data(), 4), nullptr);
    EXPECT_NE(kept.Find(kMono, d.data(), 4), nullptr);
    EXPECT_EQ(kept.Find(kMono, c.data(), 4), inUse);
}

}  // namespace
