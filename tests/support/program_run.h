#pragma once

#include <string>

// One run of a program through the shell, with both of its outputs kept apart.
struct ProgramRun {
    // Runs commandLine (a shell line: the program, its arguments, any redirection of input) in
    // workingDir with environment ("NAME='value' ...") before it.
    static ProgramRun Start(const std::string& commandLine, const std::string& workingDir,
                            const std::string& environment = "");

    int exitCode = -1;
    std::string out;
    std::string err;
};
