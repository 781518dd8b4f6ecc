// The game run against settings files a person or a crash could leave behind: the profile is
// never lost, and no run hangs.

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "platform/settings_store.h"
#include "support/files.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr char kProfile[] = "[UsersInfo]\nMovie=0\n\n[UsersInfo\\UserInfo01]\nName=Mina\nScene=3\n";

// The test game, headless, with its settings in folder/config; as nobody when asked (and root).
class GameProcess {
  public:
    GameProcess(const fs::path& folder, bool unprivileged) {
        fs::create_directories(folder);
        std::ofstream(folder / "script.txt") << "end 200\n";
        started_ = Clock::now();
        pid_ = ::fork();
        if (pid_ != 0) return;
        ::setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        if (unprivileged && ::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setresgid(65534, 65534, 65534) != 0 ||
             ::setresuid(65534, 65534, 65534) != 0)) {
            ::_exit(126);
        }
        const std::string script = (folder / "script.txt").string();
        ::execl(DODOREE_TESTGAME, DODOREE_TESTGAME, "--headless", "--script", script.c_str(),
                static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ~GameProcess() {
        if (pid_ > 0) Kill();
    }
    // The exit status, or -1 when the game had to be killed after timeout (a hang).
    int Wait(std::chrono::milliseconds timeout = std::chrono::seconds(20)) {
        int status = 0;
        while (::waitpid(pid_, &status, WNOHANG) == 0) {
            if (Clock::now() - started_ > timeout) {
                Kill();
                return -1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    void Kill() {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    double Milliseconds() const {
        return std::chrono::duration<double, std::milli>(Clock::now() - started_).count();
    }

  private:
    pid_t pid_ = -1;
    Clock::time_point started_;
};

class ProfileSafety : public testing::Test {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() / ("dodoree-profile-safety-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder / "config/Meridak");
        conf = folder / "config/Meridak/Dodoree.conf";
    }
    void TearDown() override { fs::remove_all(folder); }
    // Runs the game to its end and says how long it took.
    int RunGame(bool unprivileged = false) {
        GameProcess game(folder, unprivileged);
        const int status = game.Wait();
        std::printf("[ run took %.0f ms ]\n", game.Milliseconds());
        return status;
    }

    fs::path folder;
    fs::path conf;
};

TEST_F(ProfileSafety, ALinkAtTheOldTemporaryNameIsNotWrittenThrough) {
    std::ofstream(conf) << kProfile;
    std::ofstream(folder / "victim") << "untouched";
    fs::create_symlink(folder / "victim", fs::path(conf.string() + ".tmp"));
    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(ReadWholeFile(folder / "victim"), "untouched");
    const auto store = platform::SettingsStore::Parse(ReadWholeFile(conf));
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo01", "Name", ""), "Mina");
    EXPECT_EQ(store.GetInt("UsersInfo", "Movie", -1), 0);
}

TEST_F(ProfileSafety, AFifoOrALinkToADeviceInItsPlaceNeitherHangsNorIsReplaced) {
    ASSERT_EQ(::mkfifo(conf.c_str(), 0600), 0);
    EXPECT_EQ(RunGame(), 0);
    EXPECT_TRUE(fs::is_fifo(conf));
    fs::remove(conf);
    fs::create_symlink("/dev/zero", conf);
    EXPECT_EQ(RunGame(), 0);
    EXPECT_EQ(fs::read_symlink(conf), "/dev/zero");
}

TEST_F(ProfileSafety, AFileThatCannotBeReadIsKept) {
    std::ofstream(conf) << kProfile;
    fs::permissions(conf, fs::perms::none);
    // The unprivileged game reaches its folders, but not the file.
    for (const fs::path& p : {folder, folder / "config", folder / "config/Meridak"})
        fs::permissions(p, fs::perms::all);
    EXPECT_EQ(RunGame(true), 0);
    fs::permissions(conf, fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(ReadWholeFile(conf), kProfile);
}

TEST_F(ProfileSafety, AByteOrderMarkDoesNotCostTheFirstSection) {
    std::ofstream(conf) << "\xEF\xBB\xBF" << kProfile;
    EXPECT_EQ(RunGame(), 0);
    const auto store = platform::SettingsStore::Parse(ReadWholeFile(conf));
    EXPECT_EQ(store.GetInt("UsersInfo", "Movie", -1), 0) << "the stored setting, not the default";
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo01", "Name", ""), "Mina");
}

// Killed at any moment, including during its exit save, the game leaves the profile whole: the
// old file or the new one, and the child's records in it.
TEST_F(ProfileSafety, KillingTheGameAtRandomMomentsNeverLosesTheProfile) {
    std::ofstream(conf) << kProfile;
    const std::string old = ReadWholeFile(conf);
    std::string saved;  // what a finished run writes
    {
        EXPECT_EQ(RunGame(), 0);
        saved = ReadWholeFile(conf);
        std::ofstream(conf, std::ios::trunc) << kProfile;
    }
    std::mt19937 random(1218);
    double longest = 0;
    for (int round = 0; round < 100; ++round) {
        GameProcess game(folder, false);
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 25000));
        game.Kill();
        longest = std::max(longest, game.Milliseconds());
        const std::string now = ReadWholeFile(conf);
        ASSERT_TRUE(now == old || now == saved) << "round " << round << ":\n" << now;
        std::ofstream(conf, std::ios::trunc) << kProfile;
    }
    std::printf("[ kills within %.0f ms of the start ]\n", longest);
}

}  // namespace
