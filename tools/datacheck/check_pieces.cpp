// How alike the pieces of the tree sound, in `dodoree-data check` (music/chroma.h): no two
// pieces alike in their chroma sequences. A listening page's parts, the gallery's recordings
// and the easy courses are parts or copies of other pieces and are left out. The pieces' key
// profiles are compared too, as a figure.

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "figures.h"
#include "manifest/manifest.h"
#include "music/chroma.h"
#include "music/loudness_plan.h"
#include "pipeline/parallel.h"
#include "tree_files.h"

namespace {

namespace music = datagen::music;
namespace plan = datagen::music::plan;

// Takes the music that is no part or copy of another piece, computes a chroma for each, and
// compares every pair in two ways. Sequence similarity decides the problems, while profile
// similarity only feeds the report. Reading and sequence comparison run in parallel, each job
// writing its own slot, and the summaries must wait until both are done.
bool PartOrCopy(const std::string& path) {
    return path.find("\\Replay\\") != std::string::npos ||
           path.find("\\SessionAccount\\") != std::string::npos ||
           path.find("_Easy") != std::string::npos;
}

// A path counts when it lies outside the "\Scene..." folders or in one of the three named here:
// Data\Scene3\C1_Bgm.wav does not.
bool FrontEnd(const std::string& path) {
    return path.find("\\Scene") == std::string::npos ||
           path.find("\\SceneSel\\") != std::string::npos ||
           path.find("\\SceneAccount\\") != std::string::npos ||
           path.find("\\SceneLiaison\\") != std::string::npos;
}

// The two numbers index paths, which must not change once pairs exist.
struct Pair {
    double similarity;
    size_t a, b;
};

}  // namespace

std::vector<std::string> ComparePieces(const std::string& root, std::vector<std::string>& report) {
    std::vector<std::string> paths;
    for (const manifest::Entry& e : manifest::Entries()) {
        if (e.kind == manifest::Kind::Wav && plan::RoleOf(e.path) == plan::Role::kMusic &&
            !PartOrCopy(e.path))
            paths.push_back(e.path);
    }
    const int jobs = int(std::max(1u, std::thread::hardware_concurrency()));
    std::vector<std::optional<music::PieceChroma>> chroma(paths.size());
    datagen::ForEachInParallel(paths.size(), jobs, [&](size_t i) {
        const std::optional<std::vector<float>> samples = ReadTreeSamples(root, paths[i]);
        if (samples) chroma[i] = music::ChromaOf(*samples);
    });
    std::vector<Pair> profiles, sequences;
    for (size_t a = 0; a < paths.size(); ++a) {
        // Starting after a gives each pair once and no piece against itself: 4 pieces make 6
        // pairs.
        for (size_t b = a + 1; b < paths.size(); ++b) {
            // Pieces that could not be read drop out here, so the parallel job below never
            // dereferences an empty slot.
            if (!chroma[a] || !chroma[b]) continue;
            profiles.push_back({music::ProfileSimilarity(*chroma[a], *chroma[b]), a, b});
            // The 0 only holds the place until the parallel job below fills it in.
            sequences.push_back({0, a, b});
        }
    }
    datagen::ForEachInParallel(sequences.size(), jobs, [&](size_t i) {
        Pair& pair = sequences[i];
        pair.similarity = music::SequenceSimilarity(*chroma[pair.a], *chroma[pair.b]);
    });

    // Takes the list by value: sorting the copy leaves the caller's pairs in path order, which the
    // problems follow. Names up to three top pairs, then counts those over the limit.
    auto line = [&](const std::string& what, std::vector<Pair> list) {
        std::sort(list.begin(), list.end(),
                  [](const Pair& x, const Pair& y) { return x.similarity > y.similarity; });
        std::string text = "pieces: " + what;
        for (size_t i = 0; i < std::min<size_t>(3, list.size()); ++i) {
            text += (i ? "; " : " ") + paths[list[i].a] + " and " + paths[list[i].b] + " " +
                    Figure(list[i].similarity, 2);
        }
        const size_t over = size_t(std::count_if(list.begin(), list.end(), [](const Pair& p) {
            return p.similarity > music::kMostAlike;
        }));
        report.push_back(text + " (" + std::to_string(over) + " of " + std::to_string(list.size()) +
                         " pairs over " + Figure(music::kMostAlike, 2) + ")");
    };
    // Copied only now, after the similarities are filled in.
    std::vector<Pair> frontEnd;
    for (const Pair& pair : sequences)
        if (FrontEnd(paths[pair.a]) && FrontEnd(paths[pair.b])) frontEnd.push_back(pair);
    line("the most alike, chroma sequences at the best offset and transposition:", sequences);
    line("the most alike of the front end, the same way:", frontEnd);
    line("the most alike key profiles (time-averaged chroma), a figure only:", profiles);

    std::vector<std::string> problems;
    for (const Pair& pair : sequences) {
        // A pair exactly at the limit passes, matching the count in the report.
        if (pair.similarity > music::kMostAlike) {
            problems.push_back(paths[pair.a] + " and " + paths[pair.b] +
                               " sound alike: chroma sequence similarity " +
                               Figure(pair.similarity, 2));
        }
    }
    return problems;
}
