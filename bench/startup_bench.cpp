// How long the game takes from the start of its process to its first picture on the screen: the
// real backend on the X display DISPLAY names, the screen read from outside every half
// millisecond along three rows across the view until one of their pixels is lit. Each run has
// fresh settings and runtime folders; the first run only warms the caches, the page cache and
// the game's cache folder (kept over the runs, as a returning player's is).
//
//   DISPLAY=:5 build/bench/startup_bench [--runs N] [--cold] [--game PATH] [-- GAME OPTIONS]
//
// --cold counts the first run too: for a start after the caches were emptied.
// Without "--" the game starts in a window on the title (--windowed --enter ID_TITLE); "--"
// with nothing after it is the normal start (full screen, the opening). Sound goes to SDL's
// dummy driver unless SDL_AUDIODRIVER says otherwise. Prints the median, 90th percentile,
// minimum and maximum in milliseconds.

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr auto kPollStep = std::chrono::microseconds(500);
constexpr auto kGiveUp = std::chrono::seconds(10);

struct Options {
    int runs = 20;
    bool cold = false;
    fs::path game;
    std::vector<std::string> gameOptions{"--windowed", "--enter", "ID_TITLE"};
};

// True when any pixel on the rows at a quarter, a half and three quarters of the screen's
// height is not black: the X server's root and a new window are black until the game draws.
// Only the middle 600 pixels of each row are read: the view is centred in a window or on the
// whole screen, and the window manager's frame lies outside it.
bool AnythingShown(Display* x, int width, int height) {
    const Window root = DefaultRootWindow(x);
    const int span = std::min(width, 600);
    for (int row : {height / 4, height / 2, height * 3 / 4}) {
        XImage* line = XGetImage(x, root, (width - span) / 2, row, static_cast<unsigned>(span), 1,
                                 AllPlanes, ZPixmap);
        if (line == nullptr) continue;
        bool lit = false;
        for (int col = 0; col < span && !lit; ++col)
            lit = (XGetPixel(line, col, 0) & 0xFFFFFF) != 0;
        XDestroyImage(line);
        if (lit) return true;
    }
    return false;
}

bool WaitUntilDark(Display* x, int width, int height) {
    const Clock::time_point until = Clock::now() + kGiveUp;
    while (AnythingShown(x, width, height)) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void Stop(pid_t child) {
    kill(child, SIGTERM);
    for (int i = 0; i < 500; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// One start of the game; milliseconds to its first picture, or a negative number when none came.
double TimeToFirstPicture(Display* x, const Options& options, const fs::path& folder,
                          const fs::path& cache) {
    const int width = DisplayWidth(x, DefaultScreen(x));
    const int height = DisplayHeight(x, DefaultScreen(x));
    fs::remove_all(folder);
    fs::create_directories(folder / "run");
    fs::permissions(folder / "run", fs::perms::owner_all);
    std::vector<std::string> words{options.game.string()};
    words.insert(words.end(), options.gameOptions.begin(), options.gameOptions.end());
    std::vector<char*> argv;
    for (std::string& w : words) argv.push_back(w.data());
    argv.push_back(nullptr);

    const Clock::time_point started = Clock::now();
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(options.game.parent_path().c_str()) != 0) _exit(127);
        setenv("HOME", folder.c_str(), 1);
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        setenv("XDG_DATA_HOME", (folder / "share").c_str(), 1);
        setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        setenv("XDG_RUNTIME_DIR", (folder / "run").c_str(), 1);
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        execv(argv[0], argv.data());
        _exit(127);
    }
    double ms = -1;
    while (Clock::now() - started < kGiveUp) {
        if (AnythingShown(x, width, height)) {
            ms = std::chrono::duration<double, std::milli>(Clock::now() - started).count();
            break;
        }
        if (waitpid(child, nullptr, WNOHANG) == child) return -1;
        std::this_thread::sleep_for(kPollStep);
    }
    Stop(child);
    return ms;
}

bool ParseOptions(int argc, char** argv, Options* options) {
    options->game = fs::canonical("/proc/self/exe").parent_path().parent_path() / "dodoree";
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        if (word == "--runs" && i + 1 < argc) {
            options->runs = std::max(1, std::atoi(argv[++i]));
        } else if (word == "--cold") {
            options->cold = true;
        } else if (word == "--game" && i + 1 < argc) {
            options->game = fs::absolute(argv[++i]);
        } else if (word == "--") {
            options->gameOptions.assign(argv + i + 1, argv + argc);
            return true;
        } else {
            return false;
        }
    }
    return true;
}

double Percentile(const std::vector<double>& sorted, double p) {
    return sorted[std::min(sorted.size() - 1, static_cast<size_t>(p * sorted.size()))];
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    if (!ParseOptions(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: startup_bench [--runs N] [--cold] [--game PATH] [-- GAME OPTIONS]\n");
        return 2;
    }
    Display* x = XOpenDisplay(nullptr);
    if (x == nullptr) {
        std::fprintf(stderr, "startup_bench: no X display (set DISPLAY)\n");
        return 2;
    }
    const int width = DisplayWidth(x, DefaultScreen(x));
    const int height = DisplayHeight(x, DefaultScreen(x));
    const fs::path folder =
        fs::temp_directory_path() / ("dodoree-startup-bench-" + std::to_string(getpid()));
    const fs::path cache = folder.string() + "-cache";
    std::vector<double> times;
    for (int run = options.cold ? 1 : 0; run <= options.runs; ++run) {
        if (!WaitUntilDark(x, width, height)) {
            std::fprintf(stderr, "startup_bench: the screen is not black before a start\n");
            return 1;
        }
        const double ms = TimeToFirstPicture(x, options, folder, cache);
        if (ms < 0) {
            std::fprintf(stderr, "startup_bench: the game showed nothing within %lld s\n",
                         static_cast<long long>(kGiveUp.count()));
            return 1;
        }
        if (run > 0) times.push_back(ms);  // the first run warms the caches
    }
    fs::remove_all(folder);
    fs::remove_all(cache);
    XCloseDisplay(x);
    std::sort(times.begin(), times.end());
    std::string shown;
    for (const std::string& w : options.gameOptions) shown += " " + w;
    std::printf("start to first picture: %s%s (%dx%d screen)\n", options.game.c_str(),
                shown.c_str(), width, height);
    std::printf("runs %zu  median %.1f ms  p90 %.1f ms  min %.1f ms  max %.1f ms\n", times.size(),
                Percentile(times, 0.5), Percentile(times, 0.9), times.front(), times.back());
    return 0;
}
