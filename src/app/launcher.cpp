#include "app/launcher.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/game_app.h"
#include "platform/backend.h"
#include "platform/data_home.h"
#include "platform/trace.h"
#include "scene/scene_ids.h"

namespace {

constexpr const char* kUsage =
    "usage: dodoree [--windowed] [--headless] [--script FILE] [--trace FILE] [--shots DIR]\n"
    "               [--enter SCENE[:PARAM]] [--user N]\n"
    "       dodoree --help | --version\n";

// --help and --version answer before anything starts; 1 when one of them was given.
bool AnswerInformationOption(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return true;
        }
        if (arg == "--version") {
            std::printf("dodoree %s\n", DODOREE_VERSION);
            return true;
        }
    }
    return false;
}

bool ParseInt(const std::string& text, int* value) {
    if (text.empty()) return false;
    char* end = nullptr;
    long v = std::strtol(text.c_str(), &end, 10);
    if (*end != '\0' || v < -1000000 || v > 1000000) return false;
    *value = static_cast<int>(v);
    return true;
}

bool ParseArguments(int argc, char** argv, platform::PlatformOptions* platform,
                    LaunchOptions* launch, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--windowed") {
            platform->windowed = true;
        } else if (arg == "--headless") {
            platform->headless = true;
        } else if (arg == "--script") {
            if (!value(&platform->scriptPath)) return false;
        } else if (arg == "--trace") {
            if (!value(&platform->tracePath)) return false;
        } else if (arg == "--shots") {
            if (!value(&platform->shotsFolder)) return false;
        } else if (arg == "--enter") {
            if (!value(&text)) return false;
            std::string name = text.substr(0, text.find(':'));
            launch->firstScene = SceneIdFromName(name);
            if (launch->firstScene == 0 || launch->firstScene == ID_QUIT) {
                *error = "unknown scene " + name;
                return false;
            }
            if (name.size() < text.size() &&
                !ParseInt(text.substr(name.size() + 1), &launch->firstSceneParam)) {
                *error = "the scene parameter of --enter must be a number";
                return false;
            }
        } else if (arg == "--user") {
            if (!value(&text)) return false;
            if (!ParseInt(text, &launch->user) || launch->user < 0 || launch->user > 9) {
                *error = "--user takes a slot from 0 to 9";
                return false;
            }
        } else {
            *error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

// Moves into the folder that holds the game's Data when it is not the working directory; the
// files named on the command line keep meaning what they meant where the game was started.
void MoveToDataHome(platform::PlatformOptions* options) {
    namespace fs = std::filesystem;
    std::error_code error;
    const fs::path here = fs::current_path(error);
    const fs::path executable = fs::read_symlink("/proc/self/exe", error);
    const std::string home =
        platform::FindDataHome(here.string(), executable.string(), std::getenv("DODOREE_DATA"),
                               std::getenv("XDG_DATA_DIRS"));
    if (home.empty()) return;
    for (std::string* path : {&options->scriptPath, &options->tracePath, &options->shotsFolder}) {
        if (!path->empty()) *path = fs::absolute(*path, error).string();
    }
    if (chdir(home.c_str()) != 0) std::fprintf(stderr, "dodoree: cannot enter %s\n", home.c_str());
}

}  // namespace

int RunDodoree(int argc, char** argv, const std::function<void(CGameApp&)>& prepare) {
    platform::PlatformOptions platformOptions;
    LaunchOptions launch;
    std::string error;
    if (AnswerInformationOption(argc, argv)) return 0;
    if (!ParseArguments(argc, argv, &platformOptions, &launch, &error)) {
        std::fprintf(stderr, "dodoree: %s\n%s", error.c_str(), kUsage);
        return 2;
    }
    MoveToDataHome(&platformOptions);
    std::unique_ptr<platform::Backend> backend = platform::CreateBackend(platformOptions, &error);
    if (backend == nullptr) {
        std::fprintf(stderr, "dodoree: %s\n", error.c_str());
        return 1;
    }
    platform::Platform& services = backend->Services();
    int code = 0;
    {
        CGameApp app(services, launch);
        if (prepare) prepare(app);
        if (app.InitInstance()) code = app.Run();
    }
    if (services.trace != nullptr) services.trace->Event("exit " + std::to_string(code));
    return code;
}
