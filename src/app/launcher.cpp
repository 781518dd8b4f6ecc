#include "app/launcher.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

#include "app/command_line.h"
#include "app/game_app.h"
#include "app/teacher_report.h"
#include "platform/backend.h"
#include "platform/data_home.h"
#include "platform/movie_decoder.h"
#include "platform/trace.h"

namespace {

constexpr const char* kVersionText =
    "dodoree " DODOREE_VERSION
    "\n"
    "Copyright (C) 2026 The Dodoree developers\n"
    "License GPL-3.0-or-later (the program) and CC-BY-SA-4.0 (its data); NO WARRANTY.\n";

// Moves into the folder that holds the game's Data when it is not the working directory; the
// files named on the command line keep meaning what they meant where the game was started.
// False with a one-line reason when the game cannot go on.
bool MoveToDataHome(platform::PlatformOptions* options, std::string* error) {
    namespace fs = std::filesystem;
    std::error_code failure;
    const fs::path here = fs::current_path(failure);
    const fs::path executable = fs::read_symlink("/proc/self/exe", failure);
    const platform::DataHome home =
        platform::FindDataHome(here.string(), executable.string(), std::getenv("DODOREE_DATA"),
                               std::getenv("XDG_DATA_DIRS"));
    if (!home.error.empty()) {
        *error = home.error;
        return false;
    }
    if (home.folder.empty()) return true;
    for (std::string* path : {&options->scriptPath, &options->tracePath, &options->shotsFolder}) {
        if (!path->empty()) *path = fs::absolute(*path, failure).string();
    }
    if (chdir(home.folder.c_str()) != 0) {
        *error = "cannot enter " + home.folder + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

int RunDodoree(int argc, char** argv, const std::function<void(CGameApp&)>& prepare) {
    CommandLine line = ReadCommandLine(argc, argv);
    switch (line.action) {
        case CommandLine::Action::kHelp:
            std::fputs(kUsage, stdout);
            return 0;
        case CommandLine::Action::kVersion:
            std::fputs(kVersionText, stdout);
            return 0;
        case CommandLine::Action::kReport:
            return PrintTeacherReport(line.reportCsv);
        case CommandLine::Action::kRefuse:
            std::fprintf(stderr, "dodoree: %s\n%s", line.error.c_str(), kUsage);
            return 2;
        case CommandLine::Action::kRun:
            break;
    }
    std::string error;
    if (!MoveToDataHome(&line.platform, &error)) {
        std::fprintf(stderr, "dodoree: %s\n", error.c_str());
        return 1;
    }
    bool badScript = false;
    std::unique_ptr<platform::Backend> backend =
        platform::CreateBackend(line.platform, &error, &badScript);
    if (backend == nullptr) {
        std::fprintf(stderr, "dodoree: %s\n", error.c_str());
        return badScript ? 2 : 1;  // a refused script is a fault of the command, like an option
    }
    // A normal start opens with the opening movie: its decoder loads while the opening's picture
    // and music do. Not earlier: the loader's lock would hold up the libraries the window needs.
    if (line.launch.firstScene == 0) platform::MovieDecoder::PreloadLibrary();
    platform::Platform& services = backend->Services();
    int code = 0;
    {
        CGameApp app(services, line.launch);
        if (prepare) prepare(app);
        if (app.InitInstance()) code = app.Run();
    }
    if (services.trace != nullptr) services.trace->Event("exit " + std::to_string(code));
    return code;
}
