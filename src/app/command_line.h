#pragma once

#include <string>

#include "app/game_app.h"
#include "platform/backend.h"

// What the command line asks for: a run with its options, one of the two answers, or a refusal.
struct CommandLine {
    enum class Action { kRun, kHelp, kVersion, kReport, kRefuse };
    Action action = Action::kRun;
    bool reportCsv = false;  // kReport: --report=csv
    platform::PlatformOptions platform;
    LaunchOptions launch;
    std::string error;  // kRefuse: the first fault, one line without the program's name
};

// Reads the options as GNU programs do: in order, a value after "=" or as the next argument, "--"
// ending the options; the first fault, --help, --version or --report ends the reading. The files
// named are checked as they come, so that a run never starts with a script it cannot read or a
// trace or shots folder it cannot write.
CommandLine ReadCommandLine(int argc, char** argv);

extern const char kUsage[];
