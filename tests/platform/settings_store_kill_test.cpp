// Saves killed at random moments: the settings file is always one whole version, never a mix,
// never gone.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/settings_store.h"
#include "support/files.h"

namespace {

using platform::SettingsStore;
namespace fs = std::filesystem;

// Version n of the profile: large enough that writing it takes a while.
SettingsStore Version(int n) {
    SettingsStore store;
    store.SetInt("UsersInfo", "Counter", n);
    for (int slot = 1; slot <= 10; ++slot) {
        const std::string section = "UsersInfo\\UserInfo" + std::to_string(100 + slot).substr(1);
        store.SetString(section, "Name", std::string(20000, static_cast<char>('a' + n % 26)));
        store.SetInt(section, "Point1", n * slot);
    }
    return store;
}

TEST(SettingsStoreKillTest, AKilledSaveLeavesOneWholeVersion) {
    const fs::path folder =
        fs::temp_directory_path() / ("dodoree-kill-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "Dodoree.conf").string();
    // Kills are spread over a few saves' time, measured here, so that a slow machine (a
    // sanitizer build under load) still has kills landing inside a save.
    const auto start = std::chrono::steady_clock::now();
    for (int n = 0; n < 3; ++n) ASSERT_TRUE(Version(0).Save(path));
    const auto saveUs = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - start)
                            .count() /
                        3;

    std::mt19937 random(20261218);
    std::uniform_int_distribution<long> delayUs(0, 3 * saveUs + 1000);
    int killedMidWay = 0;
    for (int round = 0; round < 300; ++round) {
        const int first = SettingsStore::Load(path).GetInt("UsersInfo", "Counter", -1);
        ASSERT_GE(first, 0);
        int started[2];
        ASSERT_EQ(pipe(started), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The clock starts once the child runs, not when fork returns in the parent.
            (void)!write(started[1], "r", 1);
            for (int n = first + 1;; ++n) Version(n).Save(path);
        }
        char ready = 0;
        ASSERT_EQ(read(started[0], &ready, 1), 1);
        close(started[0]);
        close(started[1]);
        usleep(static_cast<useconds_t>(delayUs(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        const std::string bytes = ReadWholeFile(path);
        const SettingsStore back = SettingsStore::Parse(bytes);
        const int counter = back.GetInt("UsersInfo", "Counter", -1);
        ASSERT_GE(counter, first) << "round " << round;
        ASSERT_EQ(bytes, Version(counter).Serialize()) << "round " << round;
        for (const auto& entry : fs::directory_iterator(folder)) {
            if (entry.path().filename() != "Dodoree.conf") ++killedMidWay;
        }
    }
    // A killed save may leave its temporary file; the next save clears them away.
    ASSERT_TRUE(Version(1).Save(path));
    int left = 0;
    for (const auto& entry : fs::directory_iterator(folder)) left += entry.path() != path;
    EXPECT_EQ(left, 0);
    EXPECT_GT(killedMidWay, 0) << "no kill fell inside a save: the test would prove nothing";
    fs::remove_all(folder);
}

}  // namespace
