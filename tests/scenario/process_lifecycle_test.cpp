/*
 * Starts the test game in the background and checks how it ends on a signal and how a second copy
 * behaves beside it. BackgroundGame forks the game, waits for the beacon scene's first trace line,
 * then sends the signal and collects the exit status. Signals must wait until WaitUntilRunning
 * succeeds, because before that the game may not have entered its scene. The trace and the
 * settings file then show whether the normal exit path was taken.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/files.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

// The real backend on SDL's dummy drivers, started in the background in a folder of its own.
class BackgroundGame {
  public:
    explicit BackgroundGame(const std::string& folder) : folder_(folder) {
        fs::create_directories(folder_);
        // The script would run for a minute, far longer than the wait for the start, so the signal
        // is what ends the game.
        std::ofstream(folder_ + "/script.txt") << "end 60000\n";
        pid_ = ::fork();
        // Only the child comes in here, so the test's own environment is unchanged. execl returns
        // only on failure; _exit then ends the child without running the test program's exit
        // handlers.
        if (pid_ == 0) {
            ::setenv("XDG_CONFIG_HOME", (folder_ + "/config").c_str(), 1);
            ::setenv("XDG_RUNTIME_DIR", folder_.c_str(), 1);
            ::setenv("SDL_VIDEODRIVER", "dummy", 1);
            ::setenv("SDL_AUDIODRIVER", "dummy", 1);
            std::string script = folder_ + "/script.txt";
            std::string trace = folder_ + "/trace.txt";
            ::execl(DODOREE_TESTGAME, DODOREE_TESTGAME, "--windowed", "--script", script.c_str(),
                    "--trace", trace.c_str(), static_cast<char*>(nullptr));
            ::_exit(127);
        }
    }
    // Waits until the game has entered its first scene.
    bool WaitUntilRunning() {
        // 200 tries with 25 ms between them give the game about 5 seconds to start.
        for (int i = 0; i < 200; ++i) {
            if (ReadWholeFile(folder_ + "/trace.txt").find("beacon enter") != std::string::npos)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        }
        return false;
    }
    // With WNOHANG, waitpid gives 0 while the child still runs. If the child has ended, this call
    // also collects it, and its status is gone for StopWith.
    bool Running() { return ::waitpid(pid_, nullptr, WNOHANG) == 0; }
    // Sends the signal and blocks until the game has ended. A game killed by the signal gives -1,
    // one that handles it and exits gives its own status. Clearing pid_ keeps the destructor from
    // signalling again.
    int StopWith(int signal) {
        ::kill(pid_, signal);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    ~BackgroundGame() {
        // Reached when a failed assertion leaves a test early. SIGKILL cannot be caught, so the
        // wait does end.
        if (pid_ > 0) StopWith(SIGKILL);
    }

  private:
    std::string folder_;
    pid_t pid_ = -1;
};

std::string FreshFolder(const char* name) {
    std::string folder =
        (fs::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid())))
            .string();
    fs::remove_all(folder);
    return folder;
}

TEST(ProcessLifecycle, AHangUpEndsTheGameAsItsOwnExitDoes) {
    std::string folder = FreshFolder("dodoree-sighup");
    BackgroundGame game(folder);
    ASSERT_TRUE(game.WaitUntilRunning());
    EXPECT_EQ(game.StopWith(SIGHUP), 0);
    EXPECT_NE(ReadWholeFile(folder + "/trace.txt").find(" exit 0"), std::string::npos);
    // The folder started without settings, so this line can only be there if the game saved them
    // on its way out.
    EXPECT_NE(ReadWholeFile(folder + "/config/Meridak/Dodoree.conf").find("Movie=1"),
              std::string::npos);
    fs::remove_all(folder);
}

TEST(ProcessLifecycle, TerminationEndsTheGameAsItsOwnExitDoes) {
    std::string folder = FreshFolder("dodoree-sigterm");
    BackgroundGame game(folder);
    ASSERT_TRUE(game.WaitUntilRunning());
    EXPECT_EQ(game.StopWith(SIGTERM), 0);
    std::string trace = ReadWholeFile(folder + "/trace.txt");
    // BeaconScene::Leave writes this line.
    EXPECT_NE(trace.find("beacon ticks"), std::string::npos) << "the scene was left: " << trace;
    EXPECT_NE(trace.find(" exit 0"), std::string::npos) << trace;
    EXPECT_NE(ReadWholeFile(folder + "/config/Meridak/Dodoree.conf").find("Movie=1"),
              std::string::npos);
    fs::remove_all(folder);
}

TEST(ProcessLifecycle, ASecondCopyEndsAtOnceAndLeavesTheFirstAlone) {
    std::string folder = FreshFolder("dodoree-second-copy");
    BackgroundGame first(folder);
    ASSERT_TRUE(first.WaitUntilRunning());
    // Same lock folder, its own trace.
    std::string command = "XDG_RUNTIME_DIR='" + folder + "' XDG_CONFIG_HOME='" + folder +
                          "/config2' '" DODOREE_TESTGAME "' --headless --trace '" + folder +
                          "/second.txt'";
    int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // A run that starts a scene traces a command line first, such as "0 command ID_OPENING 0".
    EXPECT_EQ(ReadWholeFile(folder + "/second.txt").find("command"), std::string::npos)
        << "the second copy must not start a scene";
    EXPECT_FALSE(fs::exists(folder + "/config2")) << "nor touch the settings";
    EXPECT_TRUE(first.Running());
    EXPECT_EQ(first.StopWith(SIGINT), 0);
    fs::remove_all(folder);
}

}  // namespace
