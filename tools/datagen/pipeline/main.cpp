// dodoree-datagen: writes the game's data tree.
//
//   dodoree-datagen --out DIR/Data [--stamp FILE] [--only TEXT]... [--jobs N] [--strict] [--times]
//   dodoree-datagen --list
//   dodoree-datagen --fuzz-seeds DIR
//   dodoree-datagen --icons DIR ID
//
// --only keeps the entries whose path contains TEXT (any case); --strict fails when an entry has
// no generator; --times prints how long each file took, the slowest first. The stamp file is
// written after a run without failures. --fuzz-seeds writes the
// fuzz targets' seed files (fuzz/corpus in the source tree holds them).

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "manifest/manifest.h"
#include "pipeline/fuzz_seeds.h"
#include "pipeline/icons.h"
#include "pipeline/registry.h"
#include "pipeline/tree_writer.h"

namespace {

namespace fs = std::filesystem;

// Parse fills this and main reads it. An empty string means the option was not given, so out,
// stamp, fuzzSeeds and icons need no flag of their own.
struct Options {
    std::string out;
    std::string stamp;
    std::vector<std::string> only;
    // hardware_concurrency may return 0 when the count is unknown; the floor of 1 keeps the
    // default usable.
    int jobs = std::max(1u, std::thread::hardware_concurrency());
    bool list = false;
    bool strict = false;
    bool times = false;
    std::string fuzzSeeds;
    std::string icons;
    std::string iconId;
};

// A plain char above 127 can be negative, which toupper does not accept, hence the step through
// unsigned char.
std::string Upper(std::string s) {
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

// Returns false for an unknown argument, a missing value, or a command line that asks for no work;
// main then prints the usage. Fields set before the failure stay set.
bool Parse(int argc, char** argv, Options* o) {
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        // Takes the next argument as the value and moves i past it, so the loop does not read it
        // as an option. The text is not examined: "--out --list" sets out to "--list".
        auto value = [&](std::string* into) {
            if (i + 1 >= argc) return false;
            *into = argv[++i];
            return true;
        };
        std::string v;
        if (a == "--out") {
            if (!value(&o->out)) return false;
        } else if (a == "--stamp") {
            if (!value(&o->stamp)) return false;
        } else if (a == "--only") {
            if (!value(&v)) return false;
            // Raised to upper case once here, so Selected has to raise just the entry's path.
            o->only.push_back(Upper(v));
        } else if (a == "--jobs") {
            if (!value(&v)) return false;
            // atoi gives 0 for text that is not a number, so "--jobs x", "--jobs 0" and "--jobs
            // -3" all end up as one thread.
            o->jobs = std::max(1, std::atoi(v.c_str()));
        } else if (a == "--list") {
            o->list = true;
        } else if (a == "--strict") {
            o->strict = true;
        } else if (a == "--times") {
            o->times = true;
        } else if (a == "--fuzz-seeds") {
            if (!value(&o->fuzzSeeds)) return false;
        } else if (a == "--icons") {
            if (!value(&o->icons) || !value(&o->iconId)) return false;
        } else {
            return false;
        }
    }
    // One of the four modes must be present: "--only Finish" by itself is refused, because it
    // narrows a run without asking for one.
    return o->list || !o->out.empty() || !o->fuzzSeeds.empty() || !o->icons.empty();
}

// Several --only texts widen the choice: "--only yes --only no" keeps an entry that contains
// either one. With no --only the whole manifest is kept.
bool Selected(const Options& o, const manifest::Entry& e) {
    if (o.only.empty()) return true;
    std::string path = Upper(e.path);
    return std::any_of(o.only.begin(), o.only.end(),
                       [&](const std::string& t) { return path.find(t) != std::string::npos; });
}

void List() {
    for (const manifest::Entry& e : manifest::Entries()) {
        bool made = datagen::FindMaker(e) != nullptr;
        if (e.kind == manifest::Kind::Bmp) {
            std::printf("%s %s %dx%d cells %d%s\n", manifest::KindName(e.kind), e.path.c_str(),
                        e.Width(), e.Height(), e.cells, made ? "" : " (no generator)");
        } else {
            std::printf("%s %s%s\n", manifest::KindName(e.kind), e.path.c_str(),
                        made ? "" : " (no generator)");
        }
    }
}

// The time each file took, the slowest first: where a build's time goes.
void PrintTimes(std::vector<datagen::FileOutcome> outcomes) {
    // The vector is this function's own copy, so sorting it leaves main's outcomes in manifest
    // order.
    std::sort(outcomes.begin(), outcomes.end(),
              [](const auto& a, const auto& b) { return a.seconds > b.seconds; });
    for (const datagen::FileOutcome& o : outcomes) {
        std::printf("%8.3f s %s\n", o.seconds, o.entry->path.c_str());
    }
}

}  // namespace

// Exit codes: 0 for success, 2 for a command line that cannot be used, 1 when the work itself
// fails. When several modes are given, --list wins, then --fuzz-seeds, then --icons, then --out.
int main(int argc, char** argv) {
    Options options;
    if (!Parse(argc, argv, &options)) {
        std::fprintf(stderr,
                     "usage: dodoree-datagen --out DIR/Data [--stamp FILE] [--only TEXT]... "
                     "[--jobs N] [--strict] [--times]\n       dodoree-datagen --list\n"
                     "       dodoree-datagen --fuzz-seeds DIR\n"
                     "       dodoree-datagen --icons DIR ID\n");
        return 2;
    }
    for (const std::string& problem : datagen::RegistrationProblems()) {
        std::fprintf(stderr, "datagen: %s\n", problem.c_str());
    }
    // Tested after the loop, so one run prints the full list of problems. They stop each mode,
    // --list included.
    if (!datagen::RegistrationProblems().empty()) return 1;
    if (options.list) {
        List();
        return 0;
    }
    if (!options.fuzzSeeds.empty()) return datagen::WriteFuzzSeeds(options.fuzzSeeds) ? 0 : 1;
    if (!options.icons.empty()) return datagen::WriteIcons(options.icons, options.iconId) ? 0 : 1;

    auto start = std::chrono::steady_clock::now();
    // These pointers lead into the manifest, and the outcomes carry them on, so the entries must
    // stay in place until the summary is printed.
    std::vector<const manifest::Entry*> entries;
    for (const manifest::Entry& e : manifest::Entries()) {
        if (Selected(options, e)) entries.push_back(&e);
    }
    // --out names the "Data" folder itself; entries carry "Data/..." in their paths.
    fs::path root = fs::path(options.out).parent_path();
    // "build/Data" passes and gives the root "build". "build/Data/" is refused, since a path
    // ending in a separator has an empty filename.
    if (fs::path(options.out).filename() != "Data") {
        std::fprintf(stderr, "datagen: --out must name a folder called Data\n");
        return 2;
    }
    // A bare "Data" has an empty parent path, which stands for the current folder.
    auto outcomes = datagen::WriteTree(entries, root.empty() ? fs::path(".") : root, options.jobs);

    int written = 0, unchanged = 0, missing = 0, failed = 0;
    for (const datagen::FileOutcome& o : outcomes) {
        switch (o.status) {
            case datagen::FileStatus::Written:
                ++written;
                break;
            case datagen::FileStatus::Unchanged:
                ++unchanged;
                break;
            case datagen::FileStatus::NoMaker:
                ++missing;
                break;
            case datagen::FileStatus::Failed:
                ++failed;
                std::fprintf(stderr, "datagen: %s: %s\n", o.entry->path.c_str(), o.message.c_str());
                break;
        }
    }
    if (options.times) PrintTimes(outcomes);
    // Elapsed time of the whole run; the per-file times may add up to more, because files are made
    // side by side.
    double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf(
        "datagen: %zu files: %d written, %d unchanged, %d without a generator, %d failed "
        "(%.1f s, %d threads)\n",
        outcomes.size(), written, unchanged, missing, failed, seconds, options.jobs);
    // A missing generator fails the run under --strict alone; a failed file does so in either
    // case.
    bool ok = failed == 0 && !(options.strict && missing > 0);
    if (ok && !options.stamp.empty()) {
        // Written even when no file changed, so the stamp's time moves with each good run. The
        // number counts the selected entries, not the files written.
        std::ofstream(options.stamp) << "files " << outcomes.size() << "\n";
    }
    return ok ? 0 : 1;
}
