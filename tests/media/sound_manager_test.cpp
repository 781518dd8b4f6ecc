/*
 * Checks CSoundManager against a headless sound device that runs on a test clock, so a sound ends
 * when a test sets the time and not after a real wait. Loading a file yields a handle, which is a
 * slot number, or -1; the other calls on a sound take that handle. What sounded is read back from
 * the trace file, with the times cut off. A fixture test starts with an initialised manager and a
 * one-second sound file that can be loaded under different names.
 */
#include "media/sound_manager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/string_table.h"
#include "platform/headless/headless_sound_device.h"
#include "platform/trace.h"
#include "support/test_app.h"
#include "support/wav_bytes.h"

namespace {

// A mono 16-bit sound at 1000 samples a second: ms milliseconds long.
std::string SoundOfMs(const std::string& file, int ms) {
    // One sample lasts one millisecond and takes two bytes, so 1000 ms are 2000 zero bytes.
    return wav_bytes::WriteTempFile(file,
                                    wav_bytes::PcmWav(1, 1000, 16, wav_bytes::Bytes(ms * 2, 0)));
}

class SoundManagerTest : public testing::Test {
  protected:
    void SetUp() override {
        tracePath = wav_bytes::WriteTempFile("sound-trace.txt", {});
        // The trace must exist before Initialize, which is given its address.
        trace = std::make_unique<platform::Trace>(clock, tracePath);
        ASSERT_TRUE(sound.Initialize(device, trace.get()));
        second = SoundOfMs("second.wav", 1000);
    }

    int Load(const std::string& name = "Data\\Test\\Second.wav") {
        return sound.LoadWav(second, name);
    }

    // The trace object is still alive when its file is read here, so events must have reached the
    // file by then.
    std::vector<std::string> TraceEvents() {
        std::vector<std::string> events;
        std::ifstream in(tracePath);
        std::string line;
        // Each line is "MS EVENT"; the time is the trace's own business.
        while (std::getline(in, line)) events.push_back(line.substr(line.find(' ') + 1));
        return events;
    }

    // The order matters for teardown: members are destroyed in reverse, so the manager goes before
    // the trace and the device it was given.
    TestClock clock;
    platform::HeadlessSoundDevice device{clock};
    std::string tracePath;
    std::unique_ptr<platform::Trace> trace;
    CSoundManager sound;
    std::string second;
};

TEST_F(SoundManagerTest, TakesTheLowestFreeSlotAndRefusesA257thSound) {
    // A load takes the lowest free slot, so the handles come out as 0, 1, 2 and so on up to 255;
    // with none free it gives -1.
    for (int i = 0; i < CSoundManager::kSlotCount; ++i) ASSERT_EQ(Load(), i);
    EXPECT_EQ(Load(), -1);
    EXPECT_TRUE(sound.Free(3));
    EXPECT_FALSE(sound.IsValid(3));
    // Slot 3 is the one gap, so the new sound gets the freed handle: a copy of the old handle now
    // names another sound.
    EXPECT_EQ(Load(), 3);
    EXPECT_TRUE(sound.FreeAll());
    for (int i = 0; i < CSoundManager::kSlotCount; ++i) EXPECT_FALSE(sound.IsValid(i));
    EXPECT_EQ(Load(), 0);
}

TEST_F(SoundManagerTest, AResidentSoundTakesTheTopSlotAndOutlivesFreeAllButNotShutdown) {
    const int resident = sound.LoadResidentWav(second, "Data\\Test\\Click.wav");
    // The resident sits at the far end of the table, so loads counting up from 0 are not shifted
    // by it.
    EXPECT_EQ(resident, CSoundManager::kSlotCount - 1);
    EXPECT_EQ(Load(), 0) << "the screens' sounds keep their handles";
    EXPECT_TRUE(sound.FreeAll());
    EXPECT_FALSE(sound.IsValid(0));
    EXPECT_TRUE(sound.IsValid(resident));
    EXPECT_TRUE(sound.Play(resident, false));
    EXPECT_TRUE(sound.Shutdown());
    EXPECT_FALSE(sound.IsValid(resident));
}

TEST_F(SoundManagerTest, EveryOperationOnAHandleThatHoldsNoSoundFails) {
    Load();  // slot 0 is taken; the others are not
    // -1 lies below the table, 1 and 255 are empty slots within it, and 256 and 300 lie past its
    // end.
    for (int handle : {-1, 1, 255, 256, 300}) {
        SCOPED_TRACE(handle);
        EXPECT_FALSE(sound.IsValid(handle));
        EXPECT_FALSE(sound.Play(handle, false));
        EXPECT_FALSE(sound.Play(handle, true));
        EXPECT_FALSE(sound.Stop(handle));
        EXPECT_FALSE(sound.IsPlaying(handle));
        EXPECT_FALSE(sound.Free(handle));
    }
    EXPECT_TRUE(sound.IsValid(0));
    EXPECT_TRUE(TraceEvents().empty());
}

TEST_F(SoundManagerTest, PlayingOnceIsNotRestartedUntilItHasEnded) {
    const int h = Load();
    ASSERT_TRUE(sound.Play(h, false));
    clock.now = 600;
    EXPECT_TRUE(sound.IsPlaying(h));
    EXPECT_TRUE(sound.Play(h, false));  // left alone: still ends at 1000
    // The call reports success but changes nothing: had it turned the sound into a loop, IsPlaying
    // would be false at 999, as it is for loops.
    EXPECT_TRUE(sound.Play(h, true));   // nor does a loop request restart it
    clock.now = 999;
    EXPECT_TRUE(sound.IsPlaying(h));
    // The end is exclusive: a sound begun at 0 and 1000 ms long plays at 999 and is over at 1000.
    clock.now = 1000;
    EXPECT_FALSE(sound.IsPlaying(h));
    EXPECT_TRUE(sound.Play(h, false));  // over: starts again
    clock.now = 1999;
    EXPECT_TRUE(sound.IsPlaying(h));
    // Four calls to Play succeeded, but the two that left the sound alone wrote no line.
    EXPECT_EQ(TraceEvents(), (std::vector<std::string>{"sound play Data\\Test\\Second.wav",
                                                       "sound play Data\\Test\\Second.wav"}));
}

TEST_F(SoundManagerTest, LoopingNeverCountsAsPlayingAndRestartsOnPlay) {
    const int h = Load("Data\\Test\\Loop.wav");
    ASSERT_TRUE(sound.Play(h, true));
    // IsPlaying answers for sounds played once, so a caller cannot use it to learn whether a loop
    // is running.
    EXPECT_FALSE(sound.IsPlaying(h));
    clock.now = 5500;
    EXPECT_TRUE(sound.Play(h, true));
    EXPECT_TRUE(sound.Play(h, false));  // a loop is restarted, here to play once from 5500
    clock.now = 6499;
    EXPECT_TRUE(sound.IsPlaying(h));
    clock.now = 6500;
    EXPECT_FALSE(sound.IsPlaying(h));
    EXPECT_EQ(TraceEvents(), (std::vector<std::string>{"sound loop Data\\Test\\Loop.wav",
                                                       "sound loop Data\\Test\\Loop.wav",
                                                       "sound play Data\\Test\\Loop.wav"}));
}

TEST_F(SoundManagerTest, StopEndsASoundAndIsTracedOnlyWhileItSounds) {
    const int once = Load("Data\\A.wav");
    const int loop = Load("Data\\B.wav");
    const int ended = Load("Data\\C.wav");
    const int idle = Load("Data\\D.wav");
    sound.Play(ended, false);
    // C, one second long and begun at 0, is over by 2000; A and B start now.
    clock.now = 2000;
    sound.Play(once, false);
    sound.Play(loop, true);

    EXPECT_TRUE(sound.Stop(once));
    EXPECT_FALSE(sound.IsPlaying(once));
    EXPECT_TRUE(sound.Stop(once));  // already stopped: no second line
    EXPECT_TRUE(sound.Stop(idle));
    EXPECT_TRUE(sound.Stop(ended));
    // Just the loop still sounds, so StopAll adds one line, for B.
    EXPECT_TRUE(sound.StopAll());
    EXPECT_TRUE(sound.IsValid(loop));  // stopping keeps the sound loaded
    EXPECT_EQ(TraceEvents(),
              (std::vector<std::string>{"sound play Data\\C.wav", "sound play Data\\A.wav",
                                        "sound loop Data\\B.wav", "sound stop Data\\A.wav",
                                        "sound stop Data\\B.wav"}));
}

TEST_F(SoundManagerTest, FreeingSoundingSoundsStopsThemInSlotOrder) {
    const int first = Load("Data\\A.wav");
    const int second = Load("Data\\B.wav");
    const int third = Load("Data\\C.wav");
    // Started in the reverse of slot order, so that stops in slot order cannot be mistaken for
    // stops in order of starting. The three play lines come first, hence the checks from index 3.
    sound.Play(third, true);
    sound.Play(second, false);
    sound.Play(first, true);
    EXPECT_TRUE(sound.Free(second));
    EXPECT_TRUE(sound.FreeAll());
    EXPECT_FALSE(sound.IsValid(first));
    const std::vector<std::string> events = TraceEvents();
    ASSERT_EQ(events.size(), 6u);
    EXPECT_EQ(events[3], "sound stop Data\\B.wav");
    EXPECT_EQ(events[4], "sound stop Data\\A.wav");
    EXPECT_EQ(events[5], "sound stop Data\\C.wav");
}

TEST_F(SoundManagerTest, FilesThatAreNotPlayablePcmYieldNoHandle) {
    using wav_bytes::Chunk;
    using wav_bytes::FmtBody;
    const wav_bytes::Bytes samples(8, 0);
    // FmtBody takes the format tag, channels, samples a second and bits: tag 2 is ADPCM, where PCM
    // is 1. The other files have 24-bit samples, a rate of zero, or no WAV header.
    const std::string adpcm = wav_bytes::WriteTempFile(
        "adpcm.wav",
        wav_bytes::Riff({Chunk("fmt ", FmtBody(2, 1, 22050, 4)), Chunk("data", samples)}));
    const std::string bits24 =
        wav_bytes::WriteTempFile("bits24.wav", wav_bytes::PcmWav(1, 22050, 24, samples));
    const std::string noRate =
        wav_bytes::WriteTempFile("norate.wav", wav_bytes::PcmWav(1, 0, 16, samples));
    const std::string text = wav_bytes::WriteTempFile("text.wav", {'h', 'e', 'l', 'l', 'o'});
    const std::string folder = std::filesystem::temp_directory_path().string();
    for (const std::string& path :
         {adpcm, bits24, noRate, text, folder, std::string("/nonexistent.wav")}) {
        EXPECT_EQ(sound.LoadWav(path, "Data\\X.wav"), -1) << path;
    }
    EXPECT_EQ(Load(), 0);  // the failures took no slot
}

TEST_F(SoundManagerTest, InitializeFailsWhileStartedAndAgainAfterShutdown) {
    const int h = Load();
    // This device is a local and goes before the fixture's manager does, so the manager has to be
    // shut down by the end of the test.
    platform::HeadlessSoundDevice other{clock};
    EXPECT_FALSE(sound.Initialize(other, nullptr));
    EXPECT_TRUE(sound.IsValid(h));  // the first device stays in use
    EXPECT_TRUE(sound.Play(h, false));

    EXPECT_TRUE(sound.Shutdown());
    EXPECT_FALSE(sound.IsValid(h));
    EXPECT_EQ(Load(), -1);  // no device: nothing can be loaded
    EXPECT_TRUE(sound.Initialize(other, nullptr));
    EXPECT_EQ(Load(), 0);
    sound.Shutdown();  // before the device goes
}

// Behaves as the headless device except that opening it fails.
class RefusingDevice : public platform::HeadlessSoundDevice {
  public:
    using HeadlessSoundDevice::HeadlessSoundDevice;
    bool Open() override { return false; }
};

TEST(SoundManagerStartTest, FailsWhenTheDeviceCannotOpen) {
    TestClock clock;
    RefusingDevice device{clock};
    CSoundManager sound;
    EXPECT_FALSE(sound.Initialize(device, nullptr));
    platform::HeadlessSoundDevice working{clock};
    // A failed start must leave the manager unstarted, or this second Initialize would be refused
    // as it is for a running one.
    EXPECT_TRUE(sound.Initialize(working, nullptr));
    sound.Shutdown();
}

}  // namespace
