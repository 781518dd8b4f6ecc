// How long reading the play history takes at its largest: 20,000 lines, as the report and the
// grown-ups' page read it (the file read from disc and parsed). Prints milliseconds per load.

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "profile/play_history.h"

int main() {
    namespace fs = std::filesystem;
    const fs::path path = fs::temp_directory_path() / "dodoree-history-bench.tsv";
    std::string text = profile::kHistoryHeader;
    profile::HistoryEntry entry;
    entry.name = "도도리도도리도도리";  // 24 bytes, the longest name
    for (size_t i = 1; i < profile::kHistoryMaxLines; ++i) {
        entry.time = "2026-12-" + std::to_string(10 + i % 18) + "T18:42:07+09:00";
        entry.slot = static_cast<int>(i % 10) + 1;
        entry.stage = static_cast<int>(i % 5) + 1;
        entry.course = entry.stage >= 3 ? static_cast<int>(i % 7) : -1;
        entry.percent = static_cast<int>(i % 101);
        entry.points = static_cast<int>(i * 37 % 12000);
        entry.passed = entry.percent >= 80;
        text += profile::FormatHistoryLine(entry);
    }
    std::ofstream(path, std::ios::binary) << text;

    constexpr int kRepeats = 50;
    std::vector<profile::HistoryEntry> entries;
    std::string error;
    size_t sink = 0;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kRepeats; ++i) {
        if (!profile::LoadHistory(path.string(), &entries, &error)) {
            std::fprintf(stderr, "cannot read %s: %s\n", path.c_str(), error.c_str());
            return 1;
        }
        sink += entries.size();
    }
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("history of %zu lines, %zu bytes: %.3f ms a load (%zu entries)\n",
                profile::kHistoryMaxLines, text.size(), ms / kRepeats, sink / kRepeats);
    fs::remove(path);
    return 0;
}
