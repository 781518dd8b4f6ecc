// dodoree-data: checks a data tree and describes data files with the game's own readers, without
// an application object, a locator or message boxes.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "commands.h"

namespace {

struct Command {
    const char* name;
    const char* usage;
    int (*run)(const std::vector<std::string>& args);
};

// One line per command.
const Command kCommands[] = {
    {"info", "info FILE          describe one data file as one line of JSON", RunInfo},
    {"check", "check DIR          check the whole data tree under DIR", RunCheck},
    {"sheet", "sheet DIR OUT.png [TEXT]  contact sheet of the tree's pictures", RunSheet},
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: dodoree-data COMMAND ARGS...\n");
    for (const Command& c : kCommands) std::fprintf(out, "  dodoree-data %s\n", c.usage);
    std::fprintf(out, "  dodoree-data --help | --version\n");
}

int Usage() {
    PrintUsage(stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    if (std::strcmp(argv[1], "--help") == 0) {
        PrintUsage(stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0) {
        std::printf("dodoree-data %s\n", DODOREE_VERSION);
        return 0;
    }
    std::vector<std::string> args(argv + 2, argv + argc);
    for (const Command& c : kCommands) {
        if (std::strcmp(argv[1], c.name) == 0) return c.run(args);
    }
    return Usage();
}
