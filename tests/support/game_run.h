#pragma once

// Runs the game program as a child process on the headless backend with a script, in a
// folder of its own (settings, history, lock, shots, trace), and reads back what it left.

#include <cstdint>
#include <string>
#include <vector>

struct GameRun {
    // Writes script into a fresh folder and runs binary there with --headless --script
    // --trace --shots and extraArgs; the working directory is workingDir (the build folder,
    // which holds Data, when empty). environment ("NAME='value' ...") overrides the folder's
    // own settings, history, lock and pictures places, so two runs can share one of them.
    static GameRun Start(const std::string& binary, const std::string& script,
                         const std::string& extraArgs = "", const std::string& workingDir = "",
                         const std::string& environment = "");

    // The trace lines whose event (the text after the time) starts with prefix.
    std::vector<std::string> Events(const std::string& prefix) const;
    bool Has(const std::string& prefix) const { return !Events(prefix).empty(); }
    // The time of a trace line.
    static uint32_t TimeOf(const std::string& line);

    std::string folder;
    int exitCode = -1;
    std::vector<std::string> trace;
};

// A fresh working folder (in the temporary folder, named after name and the process) whose Data
// links every file of the built tree, so that a test may remove or replace one of them.
std::string LinkedDataTree(const std::string& name);
// The same with one file (relative to Data, "Score/S4_Razzo.bsq") removed, or holding content
// instead when content is given.
std::string LinkedDataTreeWith(const std::string& name, const std::string& file,
                               const std::string* content);

// Runs the game binary for 3 s with `enterArguments` ("--enter ID_STAGE2 --user 0") on a linked
// tree with one file removed or replaced (as LinkedDataTreeWith), answering Cancel to the disc
// question a missing file asks; the tree is removed afterwards.
GameRun EnterWithBrokenFile(const std::string& game, const std::string& enterArguments,
                            const std::string& file, const std::string* content);

// One script line: "at MS COMMAND".
std::string At(uint32_t ms, const std::string& command);

// A settings file of its own holding content, for GameRun's environment:
// "XDG_CONFIG_HOME='...'" (the folder is named after name and the process).
std::string SettingsEnvironment(const std::string& name, const std::string& content);

// An RGB picture read from a PNG file; empty when it cannot be read.
struct Picture {
    static Picture Load(const std::string& path);
    uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0x00RRGGBB
};
