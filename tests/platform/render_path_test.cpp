#include "platform/sdl/render_path.h"

#include <SDL.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/screen.h"
#include "platform/sdl/sdl_display.h"

namespace platform {
namespace {

struct PathCase {
    RenderFacts facts;
    RenderPath expected;
};

class ChooseRenderPathTest : public testing::TestWithParam<PathCase> {};

TEST_P(ChooseRenderPathTest, UsesTheCardOnlyWhereItIsKnownToBeThere) {
    const PathCase& c = GetParam();
    EXPECT_EQ(ChooseRenderPath(c.facts), c.expected)
        << c.facts.videoDriver << " named '" << c.facts.renderDriver << "' node "
        << c.facts.renderNode << " direct " << c.facts.directRendering;
}

INSTANTIATE_TEST_SUITE_P(
    Machines, ChooseRenderPathTest,
    testing::Values(
        // a desktop with a card: a render node and a server that lets clients draw on it
        PathCase{{"x11", "", true, true}, RenderPath::kAccelerated},
        // no card, or a card behind a virtual server (Xvfb, a remote desktop)
        PathCase{{"x11", "", false, false}, RenderPath::kSoftware},
        PathCase{{"x11", "", true, false}, RenderPath::kSoftware},
        // the user's own choice, either way
        PathCase{{"x11", "software", true, true}, RenderPath::kSoftware},
        PathCase{{"x11", "opengl", false, false}, RenderPath::kAccelerated},
        PathCase{{"wayland", "", false, false}, RenderPath::kAccelerated},
        PathCase{{"dummy", "", true, true}, RenderPath::kSoftware}));

// An X server of the test's own: Xvfb picks a free display number and writes it to a pipe.
class VirtualXServer {
  public:
    bool Start(std::string* error) {
        int fds[2];
        if (pipe(fds) != 0) return Fail("no pipe", error);
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "800x600x24",
                   "-nolisten", "tcp", static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        std::string number;
        pollfd ready{fds[0], POLLIN, 0};
        char c = 0;
        while (poll(&ready, 1, 10000) == 1 && read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (number.empty()) return Fail("Xvfb did not start (scripts/install-deps.sh)", error);
        display_ = ":" + number;
        return true;
    }
    ~VirtualXServer() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
    }
    const std::string& Display() const { return display_; }

  private:
    static bool Fail(const char* why, std::string* error) {
        *error = why;
        return false;
    }
    pid_t pid_ = -1;
    std::string display_;
};

bool OpenGlLoaded() {
    std::ifstream maps("/proc/self/maps");
    std::string line;
    while (std::getline(maps, line)) {
        if (line.find("/libGL") != std::string::npos) return true;
    }
    return false;
}

struct DisplayCase {
    const char* namedRenderer;  // SDL_RENDER_DRIVER, or null
    const char* renderer;       // what the display draws with
};

class SdlDisplayOnXTest : public testing::TestWithParam<DisplayCase> {
  protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(server_.Start(&error)) << error;
        setenv("DISPLAY", server_.Display().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        if (GetParam().namedRenderer != nullptr) {
            setenv("SDL_RENDER_DRIVER", GetParam().namedRenderer, 1);
        } else {
            unsetenv("SDL_RENDER_DRIVER");
        }
        ASSERT_EQ(SDL_Init(SDL_INIT_VIDEO), 0) << SDL_GetError();
    }
    void TearDown() override { SDL_Quit(); }
    VirtualXServer server_;
};

// Xvfb has no card: the processor draws, and OpenGL is never even loaded unless the user asked
// for it. A renderer the user names is the one used.
TEST_P(SdlDisplayOnXTest, DrawsWithTheChosenRendererAndShowsTheFrame) {
#ifdef __SANITIZE_ADDRESS__
    // Mesa's software GL leaves allocations behind once it is unloaded, where the leak checker can
    // no longer tell whose they are; the plain build tests this path.
    if (std::string(GetParam().renderer) == "opengl") GTEST_SKIP() << "GL under the leak checker";
#endif
    std::string error;
    std::unique_ptr<SdlDisplay> display = SdlDisplay::Create("test", true, &error);
    ASSERT_NE(display, nullptr) << error;
    EXPECT_EQ(display->RendererName(), GetParam().renderer);
    EXPECT_EQ(OpenGlLoaded(), std::string(GetParam().renderer) == "opengl");

    std::vector<uint32_t> frame(Screen::kWidth * Screen::kHeight, 0x00336699);
    display->Show(frame.data());
    if (display->RendererName() != "software") return;  // a card's shown picture is not read back
    // The processor drew into the window's own memory, in the window's pixel format.
    SDL_Surface* surface = SDL_GetWindowSurface(display->Window());
    ASSERT_NE(surface, nullptr) << SDL_GetError();
    const int x = surface->w / 2, y = surface->h / 2;
    Uint32 pixel = 0;
    SDL_memcpy(&pixel,
               static_cast<const Uint8*>(surface->pixels) + y * surface->pitch +
                   x * surface->format->BytesPerPixel,
               surface->format->BytesPerPixel);
    Uint8 r = 0, g = 0, b = 0;
    SDL_GetRGB(pixel, surface->format, &r, &g, &b);
    EXPECT_EQ((r << 16) | (g << 8) | b, 0x336699);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SdlDisplayOnXTest,
                         testing::Values(DisplayCase{nullptr, "software"},
                                         DisplayCase{"software", "software"},
                                         DisplayCase{"opengl", "opengl"}),
                         [](const testing::TestParamInfo<DisplayCase>& info) {
                             return std::string(info.param.namedRenderer != nullptr
                                                    ? info.param.namedRenderer
                                                    : "unnamed");
                         });

}  // namespace
}  // namespace platform
