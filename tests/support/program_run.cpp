/*
 * Runs a shell line to its end, with its two output streams sent to separate temporary files that
 * are read back and then deleted.
 */
#include "support/program_run.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "support/files.h"

ProgramRun ProgramRun::Start(const std::string& commandLine, const std::string& workingDir,
                             const std::string& environment) {
    static int counter = 0;
    namespace fs = std::filesystem;
    const fs::path outputs =
        fs::temp_directory_path() /
        ("dodoree-program-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    // env accepts an empty environment and then simply runs the program. The redirections follow
    // commandLine, so in a line of several commands they apply to the last one only.
    const std::string command = "cd '" + workingDir + "' && env " + environment + " " +
                                commandLine + " >'" + outputs.string() + ".out' 2>'" +
                                outputs.string() + ".err'";
    const int status = std::system(command.c_str());
    ProgramRun run;
    // -1 stands for a shell that did not exit normally.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = ReadWholeFile(outputs.string() + ".out");
    run.err = ReadWholeFile(outputs.string() + ".err");
    fs::remove(outputs.string() + ".out");
    fs::remove(outputs.string() + ".err");
    return run;
}
