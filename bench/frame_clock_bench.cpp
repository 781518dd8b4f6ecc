// Runs a scene with a 60 ms frame clock for 10 s on the real backend (SDL's dummy drivers unless
// the environment names others) and prints the CPU time the process used, with and without its
// start, and how late the ticks came against their grid. Goals: under 1 % of one core while
// ticking, p99 under 1 ms.
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "app/game_app.h"
#include "app/launcher.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "scene/scene.h"
#include "scene/scene_ids.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr double kIntervalMs = 60;
constexpr int kTicks = 167;  // about 10 s

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class MetronomeScene : public CScene {
  public:
    int Enter(int param) override {
        CScene::Enter(param);
        // Start on the edge of a millisecond of the game's clock, so that the grid the game
        // keeps in whole milliseconds and the one measured here coincide.
        platform::Clock& clock = GameApp()->Platform().clock;
        uint32_t ms = clock.Milliseconds();
        while (clock.Milliseconds() == ms) {
        }
        start = Clock::now();
        cpuAtStart = CpuSeconds();
        StartClock(kIntervalMs);
        return 1;
    }
    void OnTick() override {
        double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        lateness.push_back(ms - kIntervalMs * static_cast<double>(lateness.size() + 1));
        if (static_cast<int>(lateness.size()) == kTicks) {
            cpuTicking = CpuSeconds() - cpuAtStart;
            wallTicking = ms / 1000;
            StopClock();
            platform::Queue().Post(platform::Queue().MainWindow(), platform::WM_COMMAND, ID_QUIT,
                                   0);
        }
    }

    Clock::time_point start;
    double cpuAtStart = 0;
    double cpuTicking = 0;   // from the first wait to the last tick
    double wallTicking = 0;  // seconds
    std::vector<double> lateness;
};

}  // namespace

int main() {
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    MetronomeScene scene;
    char program[] = "frame_clock_bench";
    char windowed[] = "--windowed";
    char* argv[] = {program, windowed, nullptr};

    double cpuBefore = CpuSeconds();
    Clock::time_point wallStart = Clock::now();
    int code = RunDodoree(2, argv, [&](CGameApp& app) { app.ReplaceScene(ID_OPENING, &scene); });
    double wall = std::chrono::duration<double>(Clock::now() - wallStart).count();
    double cpu = CpuSeconds() - cpuBefore;

    std::vector<double> late = scene.lateness;
    if (code != 0 || late.empty()) {
        std::fprintf(stderr, "the run failed (exit %d, %zu ticks)\n", code, late.size());
        return 1;
    }
    std::sort(late.begin(), late.end());
    auto at = [&](double q) { return late[static_cast<size_t>(q * (late.size() - 1))]; };
    std::printf("ticks %zu of %.0f ms over %.2f s\n", late.size(), kIntervalMs, wall);
    std::printf("cpu %.3f s = %.2f %% of one core, start included\n", cpu, 100.0 * cpu / wall);
    std::printf("cpu while ticking %.3f s = %.2f %% of one core\n", scene.cpuTicking,
                100.0 * scene.cpuTicking / scene.wallTicking);
    std::printf("lateness ms: min %.3f median %.3f p99 %.3f max %.3f\n", late.front(), at(0.5),
                at(0.99), late.back());
    return 0;
}
