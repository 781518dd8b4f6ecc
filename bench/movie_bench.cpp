// Movie 1 played on the real backend (SDL's dummy video unless a display is set), the way the
// game's loop plays it: it sleeps until the next picture is due, then the movie window shows
// it. Reports the processor time from the play's start to the movie's end (opening the file and
// loading FFmpeg come before and do not count), the game thread's wake-ups and the process's
// threads meanwhile, how late each picture reached the screen, pictures that were never shown,
// and how far the screen mid-movie is from the decoded picture due then.
//
//   build/bench/movie_bench              (run from anywhere; it reads the build's Data)
//   build/bench/movie_bench --wait-only  (the same waits with no movie: the machine's own lateness)

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "image/dib.h"
#include "image/scene_palette.h"
#include "media/movie_wnd.h"
#include "platform/backend.h"
#include "platform/messages.h"
#include "platform/movie_decoder.h"
#include "platform/screen.h"

namespace {

namespace fs = std::filesystem;

double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double Percentile(std::vector<double> values, double p) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const size_t at = std::min(values.size() - 1, static_cast<size_t>(p * (values.size() - 1)));
    return values[at];
}

// Times the game's thread was switched out: each sleep or wait that ends is one wake-up.
long ThreadSwitches() {
    rusage usage{};
    getrusage(RUSAGE_THREAD, &usage);
    return usage.ru_nvcsw + usage.ru_nivcsw;
}

// The process's threads now, from /proc.
int Threads() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("Threads:", 0) == 0) return std::atoi(line.c_str() + 8);
    }
    return -1;
}

void PrintLateness(const std::vector<double>& lateness) {
    std::printf("lateness: median %.2f ms, p99 %.2f ms, max %.2f ms\n", Percentile(lateness, 0.5),
                Percentile(lateness, 0.99), Percentile(lateness, 1.0));
}

// The movie's waits, 180 pictures at 15 a second, with nothing shown: how late the loop wakes
// on this machine whatever the game does.
void WaitOnly(platform::Platform& services) {
    constexpr double kPictureMs = 1000.0 / 15;
    const double start = services.clock.Milliseconds();
    std::vector<double> lateness;
    for (int k = 1; k <= 180; ++k) {
        const double due = start + k * kPictureMs;
        double now = 0;
        do {
            services.events.WaitForEvents(due);
            platform::Message m;
            while (platform::Queue().Take(&m)) platform::Queue().Dispatch(m);
            now = services.clock.Milliseconds();
        } while (now < std::ceil(due));
        lateness.push_back(now - due);
    }
    std::printf("waits only, no movie (%s video): %zu waits\n",
                std::getenv("DISPLAY") ? "X display" : "dummy", lateness.size());
    PrintLateness(lateness);
}

class NoParent : public platform::Window {
  public:
    intptr_t WindowProc(uint32_t msg, uintptr_t, intptr_t) override {
        if (msg == platform::WM_MOVIE_DONE) done = true;
        return 0;
    }
    bool done = false;
};

// How many pixels of the screen's movie differ from picture `index` decoded and shown in palette.
int DifferingPixels(const platform::Screen& screen, const std::string& file, int index,
                    const CScenePalette& palette) {
    auto decoder = platform::MovieDecoder::Open(file, nullptr);
    platform::MovieFrame frame;
    for (int k = 0; k <= index; ++k) {
        if (decoder == nullptr || decoder->Next(&frame) != platform::MovieDecoder::Step::kFrame)
            return -1;
    }
    platform::Rgb scene[256];
    palette.GetEntries(scene);
    int differing = 0;
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) {
            const platform::Rgb& c = frame.palette[frame.Row(y)[x]];
            const platform::Rgb& s = scene[palette.GetNearestIndex(c.r, c.g, c.b)];
            const uint32_t expected = (uint32_t{s.r} << 16) | (uint32_t{s.g} << 8) | s.b;
            if ((screen.Frame()[y * 640 + x] & 0xFFFFFF) != expected) ++differing;
        }
    }
    return differing;
}

}  // namespace

int main(int argc, char** argv) {
    const bool waitOnly = argc > 1 && std::string(argv[1]) == "--wait-only";
    const fs::path build = fs::canonical("/proc/self/exe").parent_path().parent_path();
    const std::string movieFile = (build / "Data/SceneLiaison/VFW_S1_8.avi").string();
    const std::string backgroundFile = (build / "Data/SceneLiaison/Bkgnd1.bmp").string();
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);

    platform::PlatformOptions options;
    options.windowed = true;
    std::string error;
    std::unique_ptr<platform::Backend> backend = platform::CreateBackend(options, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "movie_bench: %s\n", error.c_str());
        return 1;
    }
    platform::Platform& services = backend->Services();
    if (waitOnly) {
        WaitOnly(services);
        return 0;
    }
    CDIB background;
    CScenePalette palette;
    if (!background.LoadFile(backgroundFile.c_str()) || !palette.CreateFromImage(&background)) {
        std::fprintf(stderr, "movie_bench: no %s\n", backgroundFile.c_str());
        return 1;
    }
    NoParent parent;
    CMovieWnd movie(services);
    const platform::Rect rect{0, 0, 640, 480};
    if (!movie.Create(CMovieClip(movieFile, 1, &rect), &parent, 0, &palette)) {
        std::fprintf(stderr, "movie_bench: %s does not open\n", movieFile.c_str());
        return 1;
    }

    constexpr double kPictureMs = 1000.0 / 15;
    constexpr int kMiddlePicture = 90;
    platform::MessageQueue& queue = platform::Queue();
    const double cpuStart = CpuSeconds();
    const long switchesStart = ThreadSwitches();
    int threads = -1;
    const double wallStart = services.clock.Milliseconds();
    movie.Play(1);
    std::vector<double> lateness;
    int skipped = 0;
    int middleDiffering = -1;
    double endLateness = -1;
    double checkCpu = 0;
    double due = 0;
    while (!parent.done && CMovieWnd::FirstDue(&due) != nullptr) {
        services.events.WaitForEvents(due);
        platform::Message m;
        while (queue.Take(&m)) queue.Dispatch(m);  // whatever the window system sent meanwhile
        const double now = services.clock.Milliseconds();
        if (now < std::ceil(due)) continue;
        lateness.push_back(now - due);
        queue.Post(&movie, platform::WM_MOVIE_FRAME);
        while (queue.Take(&m)) queue.Dispatch(m);
        double next = 0;
        if (movie.NextDue(&next) && next - due > 1.5 * kPictureMs) {
            skipped += static_cast<int>(std::lround((next - due) / kPictureMs)) - 1;
        }
        if (parent.done) {  // that wake-up was the end, not a picture
            endLateness = lateness.back();
            lateness.pop_back();
            break;
        }
        const int shown = static_cast<int>(std::lround((due - wallStart) / kPictureMs));
        if (shown == kMiddlePicture) {
            const double checkStart = CpuSeconds();
            threads = Threads();
            middleDiffering = DifferingPixels(services.screen, movieFile, kMiddlePicture, palette);
            checkCpu = CpuSeconds() - checkStart;  // the bench's own work, not the game's
        }
    }
    const double wall = services.clock.Milliseconds() - wallStart;
    const double cpu = CpuSeconds() - cpuStart - checkCpu;
    const long switches = ThreadSwitches() - switchesStart;

    std::printf("movie 1 (%s video): %.0f ms from start to end (the file runs 12000 ms)\n",
                std::getenv("DISPLAY") ? "X display" : "dummy", wall);
    std::printf("processor: %.2f %% of one core\n", 100 * cpu * 1000 / wall);
    std::printf("pictures: %zu shown after the first, %d never shown; the end %.2f ms late\n",
                lateness.size(), skipped, endLateness);
    std::printf("game thread: %.1f wake-ups a second; %d threads in the process\n",
                switches * 1000 / wall, threads);
    PrintLateness(lateness);
    std::printf("screen at picture %d: %d of 307200 pixels differ from the decoded picture\n",
                kMiddlePicture, middleDiffering);
    return 0;
}
