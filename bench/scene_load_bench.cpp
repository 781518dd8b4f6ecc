// How long entering each stage scene takes on the real backend (SDL's dummy drivers unless a
// display is set): 20 entries of each, timed from the scene command to the scene being entered,
// the hub entered between them. The goal is a median under 50 ms. The processor time of the
// whole process is given beside it: on a busy machine it is the steadier figure.
//
//   build/bench/scene_load_bench [ENTRIES]

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "platform/backend.h"
#include "scene/scene_ids.h"

namespace {

namespace fs = std::filesystem;

double CpuMs() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return t.tv_sec * 1000.0 + t.tv_nsec / 1e6;
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

struct Stage {
    const char* name;
    uint32_t id;
    int param;
};

}  // namespace

int main(int argc, char** argv) {
    const int entries = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    const fs::path folder =
        fs::temp_directory_path() / ("dodoree-load-bench-" + std::to_string(getpid()));
    fs::create_directories(folder);
    setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (chdir(build.c_str()) != 0) return 1;

    platform::PlatformOptions options;
    options.windowed = true;
    std::string error;
    auto backend = platform::CreateBackend(options, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "scene_load_bench: %s\n", error.c_str());
        return 1;
    }
    LaunchOptions launch;
    launch.user = 0;
    CGameApp app(backend->Services(), launch);
    if (!app.InitInstance()) return 1;

    const Stage stages[] = {{"stage 1", ID_STAGE1, 0},
                            {"stage 2", ID_STAGE2, 0},
                            {"stage 3 course 1", ID_STAGE3, 1},
                            {"stage 4 course 3", ID_STAGE4, 3},
                            {"stage 5 course 7", ID_STAGE5, 7}};
    std::printf("%d entries of each scene, from the command to the scene entered\n", entries);
    for (const Stage& stage : stages) {
        std::vector<double> ms, cpuMs;
        for (int i = 0; i < entries; ++i) {
            const auto start = std::chrono::steady_clock::now();
            const double startCpu = CpuMs();
            app.OnSceneCommand(stage.id, stage.param);
            cpuMs.push_back(CpuMs() - startCpu);
            ms.push_back(
                std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                    .count());
            app.OnSceneCommand(ID_SCENE_SELECT, 0);
        }
        std::printf("%-18s median %6.1f ms, worst %6.1f ms; processor median %6.1f ms\n",
                    stage.name, Median(ms), *std::max_element(ms.begin(), ms.end()), Median(cpuMs));
        std::fflush(stdout);
    }
    fs::remove_all(folder);
    return 0;
}
