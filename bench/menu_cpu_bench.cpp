// How much of one core the game takes while a child rests on a menu screen, and while stages
// play: the real backend (SDL's dummy drivers unless a display or SDL_AUDIODRIVER is set), measured
// from outside through /proc (each thread's scheduler time and sleeps) over 20 s on each screen,
// after 3 s for the start-up, with the threads the process holds at the end. The goals are under
// 0.3 % on a menu and under 1 % in a stage; stage 1 over the whole screen (--full-screen, which
// plays only that) under 1.5 %. --game names another build's program, run in this build's folder,
// so two versions meet the same data.
//
//   build/bench/menu_cpu_bench [SECONDS] [--full-screen] [--game PATH]

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <thread>

namespace {

namespace fs = std::filesystem;

struct Screen {
    const char* name;
    const char* enter;   // --enter argument
    const char* script;  // what the child does first (times in ms)
};

// What one thread has used so far: its time on a core (the scheduler's count in nanoseconds, far
// finer than the 10-ms ticks of /proc/PID/stat) and how often it went to sleep of its own accord.
struct Usage {
    double seconds = 0;
    long long sleeps = 0;
};

Usage ThreadUsage(pid_t pid, pid_t task) {
    const std::string folder = "/proc/" + std::to_string(pid) + "/task/" + std::to_string(task);
    Usage usage;
    long long nanoseconds = 0;
    if (std::ifstream(folder + "/schedstat") >> nanoseconds) usage.seconds = nanoseconds * 1e-9;
    std::ifstream status(folder + "/status");
    const std::string sleeps = "voluntary_ctxt_switches:";
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(sleeps, 0) == 0) usage.sleeps = std::atoll(line.c_str() + sleeps.size());
    }
    return usage;
}

// Every thread the process holds now, by its id.
std::map<pid_t, Usage> ThreadUsages(pid_t pid) {
    std::map<pid_t, Usage> usages;
    std::error_code error;
    for (const auto& task :
         fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
        const pid_t id = static_cast<pid_t>(std::atoi(task.path().filename().c_str()));
        usages[id] = ThreadUsage(pid, id);
    }
    return usages;
}

struct Share {
    double main = 0;         // of one core, the game's own thread
    double mainWakes = 0;    // a second
    double others = 0;       // of one core, every other thread (SDL's sound thread)
    double othersWakes = 0;  // a second
    int threads = 0;
};

// What each thread used between two readings (a thread that has started since counts from 0).
Share ShareBetween(pid_t main, const std::map<pid_t, Usage>& before,
                   const std::map<pid_t, Usage>& after, double wall) {
    Share share;
    share.threads = static_cast<int>(after.size());
    for (const auto& [id, now] : after) {
        const auto then = before.find(id);
        const Usage start = then == before.end() ? Usage{} : then->second;
        const double used = (now.seconds - start.seconds) / wall;
        const double wakes = static_cast<double>(now.sleeps - start.sleeps) / wall;
        if (id == main) {
            share.main += used;
            share.mainWakes += wakes;
        } else {
            share.others += used;
            share.othersWakes += wakes;
        }
    }
    return share;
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
        setenv("SDL_AUDIODRIVER", "dummy", 0);  // a sound server when the caller names one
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
    const std::map<pid_t, Usage> before = ThreadUsages(child);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(seconds));
    const std::map<pid_t, Usage> after = ThreadUsages(child);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    waitpid(child, &status, 0);
    if (wall <= 0) return Share{};
    return ShareBetween(child, before, after, wall);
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
    const char* sound = std::getenv("SDL_AUDIODRIVER");
    std::printf("%d s on each screen, after its start-up, sound through %s%s\n", seconds,
                sound != nullptr ? sound : "dummy",
                run.fullScreen ? ", over the whole screen" : "");
    for (const Screen& s : screens) {
        if (run.fullScreen && std::string(s.enter) != "ID_STAGE1") continue;
        const Share share = CpuShare(run, folder, s, seconds);
        std::printf(
            "%-20s %5.2f %% of one core: the game's thread %5.2f %% (%3.0f wake-ups/s), the others "
            "%5.2f %% (%3.0f wake-ups/s), %d threads\n",
            s.name, 100 * (share.main + share.others), 100 * share.main, share.mainWakes,
            100 * share.others, share.othersWakes, share.threads);
        std::fflush(stdout);
    }
    fs::remove_all(folder);
    return 0;
}
