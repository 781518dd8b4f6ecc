// How much of one core the game takes while a child rests on a menu screen, and while stages
// play: the real backend (SDL's dummy drivers unless a display is set), measured from outside
// through /proc over 20 s on each screen, after 3 s for the start-up, with the threads the
// process holds at the end. The goals are under 0.3 % on a menu and under 1 % in a stage;
// stage 1 over the whole screen (--full-screen, which plays only that) under 1.5 %. --game names
// another build's program, run in this build's folder, so two versions meet the same data.
//
//   build/bench/menu_cpu_bench [SECONDS] [--full-screen] [--game PATH]

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* name;
    const char* enter;   // --enter argument
    const char* script;  // what the child does first (times in ms)
};

// User and system time so far, in seconds, of a process or (task) one of its threads.
double CpuSeconds(pid_t pid, pid_t task = 0) {
    const std::string process = "/proc/" + std::to_string(pid);
    std::ifstream stat(task == 0 ? process + "/stat"
                                 : process + "/task/" + std::to_string(task) + "/stat");
    std::string field;
    // utime and stime are fields 14 and 15; the name (field 2) holds no spaces here.
    for (int i = 1; i <= 13 && stat >> field; ++i) {
    }
    long long user = 0, system = 0;
    stat >> user >> system;
    return static_cast<double>(user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

struct Share {
    double core = 0;  // of one core
    double main = 0;  // of one core, the game's own thread
    int threads = 0;
};

int Threads(pid_t pid) {
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    return static_cast<int>(std::distance(fs::directory_iterator(tasks, error), {}));
}

struct Run {
    fs::path build;  // the folder holding Data
    std::string game = "./dodoree";
    bool fullScreen = false;
};

// One run of the game on a screen; the share of one core it used once started.
Share CpuShare(const Run& run, const fs::path& folder, const Screen& screen, int seconds) {
    constexpr int kStartUpSeconds = 3;
    fs::create_directories(folder);
    std::ofstream(folder / "script.txt")
        << screen.script << "end " << std::to_string((kStartUpSeconds + seconds + 1) * 1000)
        << "\n";
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(run.build.c_str()) != 0) _exit(127);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        if (!getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        const std::string script = (folder / "script.txt").string();
        const char* game = run.game.c_str();
        if (run.fullScreen) {
            execl(game, game, "--enter", screen.enter, "--user", "0", "--script", script.c_str(),
                  static_cast<char*>(nullptr));
        } else {
            execl(game, game, "--windowed", "--enter", screen.enter, "--user", "0", "--script",
                  script.c_str(), static_cast<char*>(nullptr));
        }
        _exit(127);
    }
    std::this_thread::sleep_for(std::chrono::seconds(kStartUpSeconds));
    const double before = CpuSeconds(child);
    const double mainBefore = CpuSeconds(child, child);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const double cpu = CpuSeconds(child) - before;
    const double mainCpu = CpuSeconds(child, child) - mainBefore;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const int threads = Threads(child);
    int status = 0;
    waitpid(child, &status, 0);
    if (wall <= 0) return Share{};
    return Share{cpu / wall, mainCpu / wall, threads};
}

}  // namespace

int main(int argc, char** argv) {
    int seconds = 20;
    Run run;
    run.build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--full-screen") {
            run.fullScreen = true;
        } else if (arg == "--game" && i + 1 < argc) {
            run.game = fs::absolute(argv[++i]).string();
        } else {
            seconds = std::max(1, std::atoi(argv[i]));
        }
    }
    const fs::path folder =
        fs::temp_directory_path() / ("dodoree-menu-bench-" + std::to_string(getpid()));
    // The child of slot 0 has reached stage 3, so the gallery has pieces to play.
    fs::create_directories(folder / "config/Meridak");
    std::ofstream(folder / "config/Meridak/Dodoree.conf")
        << "[UsersInfo\\UserInfo01]\nName=민지\nScene=2\n";
    const Screen screens[] = {
        {"title", "ID_TITLE", ""},
        {"hub", "ID_SCENE_SELECT", ""},
        {"user select", "ID_USER_SELECT", ""},
        {"user entry (caret)", "ID_USER_ENTRY:1", ""},
        {"gallery playing", "ID_REPLAY", "at 2500 click 120 113\n"},
        // The explanation's "yes" starts each stage's music.
        {"stage 1 playing", "ID_STAGE1", "at 1000 click 301 376\n"},
        {"stage 2 playing", "ID_STAGE2", "at 1000 click 301 376\n"},
        {"stage 3 playing", "ID_STAGE3:1", "at 1000 click 301 376\n"},
        {"stage 4 playing", "ID_STAGE4:3", "at 1000 click 301 376\n"},
        {"stage 5 playing", "ID_STAGE5:7", "at 1000 click 301 376\n"},
    };
    std::printf("%d s on each screen, after its start-up%s\n", seconds,
                run.fullScreen ? ", over the whole screen" : "");
    for (const Screen& s : screens) {
        if (run.fullScreen && std::string(s.enter) != "ID_STAGE1") continue;
        const Share share = CpuShare(run, folder, s, seconds);
        std::printf("%-20s %5.2f %% of one core (the game's thread %5.2f %%), %d threads\n", s.name,
                    100 * share.core, 100 * share.main, share.threads);
        std::fflush(stdout);
    }
    fs::remove_all(folder);
    return 0;
}
