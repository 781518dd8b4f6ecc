/*
 * Checks two sound devices against one contract: open first, turn PCM bytes into a numbered
 * buffer, play it once or looped, and ask whether a one-shot sound is still going. The headless
 * device takes its time from a clock the test sets by hand, so its tests can pin an ending to the
 * millisecond. The SDL device mixes in real time, so its tests poll until the sound ends and allow
 * seconds for it. On both, CreateBuffer gives a number from 0 up, or -1 when it refuses, and both
 * are given the same list of unplayable formats.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>
#include <vector>

#include "platform/headless/headless_sound_device.h"
#include "platform/sdl/sdl_sound_device.h"
#include "support/test_app.h"

namespace {

// One sound and the time it must last. Whole sample frames divided by the rate give the length: 4
// * 44100 bytes of 16-bit stereo are 44100 frames of 4 bytes, at 44100 Hz exactly 1000 ms, so 999
// is the last playing millisecond. With 4 * 250 + 3 bytes at 1000 Hz the 3 odd bytes are dropped,
// which leaves 250 ms.
struct DurationCase {
    platform::PcmFormat format;
    size_t bytes;
    uint32_t lastPlayingMs;  // the sound has ended one millisecond later
};

class HeadlessDurationTest : public testing::TestWithParam<DurationCase> {};

TEST_P(HeadlessDurationTest, PlaysForTheSoundsRealDuration) {
    const DurationCase& c = GetParam();
    TestClock clock;
    // Starting far from zero shows that the end is reckoned from the moment of Play and not from
    // the clock's origin.
    clock.now = 70000;
    platform::HeadlessSoundDevice device(clock);
    ASSERT_TRUE(device.Open());
    const std::vector<uint8_t> samples(c.bytes, 0);
    const int buffer = device.CreateBuffer(c.format, samples.data(), samples.size());
    ASSERT_GE(buffer, 0);
    device.Play(buffer, platform::Playback::kOnce);
    // The two probes lie one millisecond apart on either side of the end, so a length rounded
    // wrongly in either direction fails.
    clock.now = 70000 + c.lastPlayingMs;
    EXPECT_TRUE(device.IsPlayingOnce(buffer));
    clock.now += 1;
    EXPECT_FALSE(device.IsPlayingOnce(buffer));
}

INSTANTIATE_TEST_SUITE_P(Formats, HeadlessDurationTest,
                         testing::Values(DurationCase{{1, 8000, 8}, 800, 99},
                                         DurationCase{{2, 44100, 16}, 4 * 44100, 999},
                                         DurationCase{{1, 22050, 16}, 2 * 22050 * 3, 2999},
                                         // a half sample frame at the end does not count
                                         DurationCase{{2, 1000, 16}, 4 * 250 + 3, 249}));

TEST(HeadlessSoundDeviceTest, LoopsNeverEndAndStopEndsAnySound) {
    TestClock clock;
    platform::HeadlessSoundDevice device(clock);
    ASSERT_TRUE(device.Open());
    const std::vector<uint8_t> samples(100, 0);
    // 100 one-byte frames at 100 Hz last 1000 ms. At clock 500 the one-shot sound is therefore
    // only half way, and its silence further down comes from Stop, not from running out.
    const int looped = device.CreateBuffer({1, 100, 8}, samples.data(), samples.size());
    const int once = device.CreateBuffer({1, 100, 8}, samples.data(), samples.size());
    ASSERT_NE(looped, once);
    device.Play(looped, platform::Playback::kLoop);
    device.Play(once, platform::Playback::kOnce);
    clock.now = 500;
    // IsPlayingOnce answers for one-shot sounds only, so a sounding loop reports false.
    EXPECT_FALSE(device.IsPlayingOnce(looped));
    EXPECT_TRUE(device.IsPlayingOnce(once));
    device.Stop(once);
    EXPECT_FALSE(device.IsPlayingOnce(once));
    device.Release(once);
    device.Play(once, platform::Playback::kOnce);  // a released buffer does nothing
    EXPECT_FALSE(device.IsPlayingOnce(once));
}

// Formats no sound device here can play.
const platform::PcmFormat kUnplayable[] = {
    {3, 22050, 16}, {1, 22050, 24}, {1, 0, 16}, {0, 8000, 8}};

// Each entry breaks one rule: three channels, 24 bits, a rate of 0, no channels. The sample bytes
// are valid, so the -1 can only come from the format.
TEST(HeadlessSoundDeviceTest, RefusesFormatsItCannotPlay) {
    TestClock clock;
    platform::HeadlessSoundDevice device(clock);
    ASSERT_TRUE(device.Open());
    const uint8_t samples[8] = {};
    for (const platform::PcmFormat& f : kUnplayable) {
        EXPECT_EQ(device.CreateBuffer(f, samples, sizeof samples), -1)
            << f.channels << " " << f.rate;
    }
}

// The real device, on SDL's dummy audio driver: its mixer runs in real time without a card.
class SdlSoundDeviceTest : public testing::Test {
  protected:
    void SetUp() override {
        // This has to come before Open, because SDL picks its driver when audio is initialised.
        // The final 1 replaces a value already set in the environment.
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        ASSERT_TRUE(device.Open());
    }
    // Polls about every 10 ms and returns as soon as the sound is over. Sleeps may overrun, so the
    // limit is a minimum: 5 seconds means 500 polls and at least 5 seconds before giving up.
    bool EndsWithinSeconds(int buffer, int seconds) {
        for (int i = 0; i < seconds * 100; ++i) {
            if (!device.IsPlayingOnce(buffer)) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }
    // GoogleTest builds a new fixture for each test, so each starts with a device that holds no
    // buffers.
    platform::SdlSoundDevice device;
};

TEST_F(SdlSoundDeviceTest, PlaysEveryPcmLayoutOnceToItsEnd) {
    const platform::PcmFormat formats[] = {
        {1, 11025, 8}, {2, 22050, 8}, {1, 22050, 16}, {2, 44100, 16}, {1, 48000, 16}};
    for (const platform::PcmFormat& f : formats) {
        SCOPED_TRACE(testing::Message()
                     << f.channels << "ch " << f.rate << " Hz " << f.bitsPerSample);
        // A twentieth of a second of a quiet square wave.
        std::vector<uint8_t> samples(f.rate / 20 * f.channels * (f.bitsPerSample / 8));
        // The bytes come in runs of 64, 0x70 and 0x90 in turn, which lie 16 below and 16 above
        // 0x80.
        for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 64) % 2 ? 0x90 : 0x70;
        const int buffer = device.CreateBuffer(f, samples.data(), samples.size());
        ASSERT_GE(buffer, 0);
        device.Play(buffer, platform::Playback::kOnce);
        // Must follow Play directly: the sound lasts only about 50 ms of real time.
        EXPECT_TRUE(device.IsPlayingOnce(buffer));
        EXPECT_TRUE(EndsWithinSeconds(buffer, 5));
        device.Release(buffer);
    }
}

TEST_F(SdlSoundDeviceTest, LoopsAreNotPlayingOnceAndStopHaltsThem) {
    // 2000 frames at 8000 Hz last 250 ms, long enough for the one-shot check to fall inside the
    // sound and for Stop to be what ends it.
    const std::vector<uint8_t> samples(2000, 0x80);
    const int buffer = device.CreateBuffer({1, 8000, 8}, samples.data(), samples.size());
    ASSERT_GE(buffer, 0);
    device.Play(buffer, platform::Playback::kLoop);
    EXPECT_FALSE(device.IsPlayingOnce(buffer));
    device.Play(buffer, platform::Playback::kOnce);  // the same channel, now once
    EXPECT_TRUE(device.IsPlayingOnce(buffer));
    device.Stop(buffer);
    EXPECT_FALSE(device.IsPlayingOnce(buffer));
}

// The buffer number is also the channel number. Buffers fill 0 to kChannels - 1, the next request
// gets -1, and releasing 17 makes 17 the only number that can be handed out again.
TEST_F(SdlSoundDeviceTest, GivesEachBufferItsOwnChannelUpTo256) {
    const std::vector<uint8_t> samples(64, 0x80);
    std::vector<int> buffers;
    for (int i = 0; i < platform::SdlSoundDevice::kChannels; ++i) {
        buffers.push_back(device.CreateBuffer({1, 8000, 8}, samples.data(), samples.size()));
        ASSERT_EQ(buffers.back(), i);
    }
    EXPECT_EQ(device.CreateBuffer({1, 8000, 8}, samples.data(), samples.size()), -1);
    device.Release(17);
    EXPECT_EQ(device.CreateBuffer({1, 8000, 8}, samples.data(), samples.size()), 17);
    for (const platform::PcmFormat& f : kUnplayable) {
        // Frees a channel first, so that -1 means a refused format and not a full device. From the
        // second round on, 17 is already free, and releasing it again must do no harm.
        device.Release(17);
        EXPECT_EQ(device.CreateBuffer(f, samples.data(), samples.size()), -1);
    }
}

TEST_F(SdlSoundDeviceTest, ChangesItsPeriodOnlyWhileNothingSoundsAndKeepsItsBuffers) {
    const int relaxed = device.PeriodFrames();
    std::vector<uint8_t> samples(2205 * 2);
    for (size_t i = 0; i < samples.size(); ++i) samples[i] = (i / 64) % 2 ? 0x90 : 0x70;
    const int buffer = device.CreateBuffer({1, 22050, 16}, samples.data(), samples.size());
    ASSERT_GE(buffer, 0);
    // Nothing sounds yet, so the short period applies at once.
    device.SetPrompt(true);
    EXPECT_EQ(device.PeriodFrames(), 256);
    EXPECT_LT(device.PeriodFrames(), relaxed);
    // A loop sounds: the slower period waits until it is stopped and the next sound starts.
    device.Play(buffer, platform::Playback::kLoop);
    device.SetPrompt(false);
    EXPECT_EQ(device.PeriodFrames(), 256);
    device.Stop(buffer);
    // The pending change is checked only after this Play. The buffer was made before both period
    // changes and must still sound to its end.
    device.Play(buffer, platform::Playback::kOnce);
    EXPECT_EQ(device.PeriodFrames(), relaxed);
    EXPECT_TRUE(device.IsPlayingOnce(buffer));
    EXPECT_TRUE(EndsWithinSeconds(buffer, 5));
}

TEST_F(SdlSoundDeviceTest, AnEmptySoundEndsAtOnce) {
    // Null data with a length of 0 is accepted and takes a buffer like any other sound. Playing it
    // must not leave it reported as playing for good.
    const int buffer = device.CreateBuffer({2, 22050, 16}, nullptr, 0);
    ASSERT_GE(buffer, 0);
    device.Play(buffer, platform::Playback::kOnce);
    EXPECT_TRUE(EndsWithinSeconds(buffer, 5));
}

}  // namespace
