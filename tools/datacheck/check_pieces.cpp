// How alike the pieces of the tree sound, as figures of `dodoree-data check`: each piece's
// chroma (its energy in each of the twelve pitch classes, frame by frame, averaged) and the
// pairs whose chroma are the most alike. A listening page's parts, the gallery's recordings and
// the easy courses are parts or copies of other pieces and are left out.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "manifest/manifest.h"
#include "music/loudness_plan.h"
#include "pipeline/parallel.h"
#include "tree_files.h"

namespace {

namespace plan = datagen::music::plan;
using Chroma = std::array<double, 12>;

constexpr int kSampleRate = 22050;
constexpr size_t kFrame = 4096;
constexpr int kLowestKey = 36, kHighestKey = 96;  // C2 to C7

// Energy of one frequency over a frame (Goertzel).
double EnergyAt(const float* frame, double hz) {
    const double k = 2 * std::cos(2 * 3.14159265358979 * hz / kSampleRate);
    double s1 = 0, s2 = 0;
    for (size_t i = 0; i < kFrame; ++i) {
        const double s0 = frame[i] + k * s1 - s2;
        s2 = s1, s1 = s0;
    }
    return s1 * s1 + s2 * s2 - k * s1 * s2;
}

Chroma ChromaOf(const std::vector<float>& samples) {
    Chroma mean{};
    int frames = 0;
    for (size_t at = 0; at + kFrame <= samples.size(); at += kFrame) {
        Chroma frame{};
        for (int key = kLowestKey; key < kHighestKey; ++key)
            frame[size_t(key % 12)] += EnergyAt(&samples[at], 440 * std::pow(2, (key - 69) / 12.0));
        const double loudest = *std::max_element(frame.begin(), frame.end());
        if (loudest < 1e-3) continue;  // silence
        for (size_t c = 0; c < 12; ++c) mean[c] += frame[c] / loudest;
        ++frames;
    }
    for (double& c : mean) c /= std::max(frames, 1);
    return mean;
}

double Similarity(const Chroma& a, const Chroma& b) {
    double ab = 0, aa = 0, bb = 0;
    for (size_t c = 0; c < 12; ++c) ab += a[c] * b[c], aa += a[c] * a[c], bb += b[c] * b[c];
    return ab / std::sqrt(std::max(aa * bb, 1e-30));
}

bool PartOrCopy(const std::string& path) {
    return path.find("\\Replay\\") != std::string::npos ||
           path.find("\\SessionAccount\\") != std::string::npos ||
           path.find("_Easy") != std::string::npos;
}

bool FrontEnd(const std::string& path) {
    return path.find("\\Scene") == std::string::npos ||
           path.find("\\SceneSel\\") != std::string::npos ||
           path.find("\\SceneAccount\\") != std::string::npos ||
           path.find("\\SceneLiaison\\") != std::string::npos;
}

std::string Figure(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

}  // namespace

std::vector<std::string> ComparePieces(const std::string& root, std::vector<std::string>& report) {
    std::vector<std::string> paths;
    for (const manifest::Entry& e : manifest::Entries()) {
        if (e.kind == manifest::Kind::Wav && plan::RoleOf(e.path) == plan::Role::kMusic &&
            !PartOrCopy(e.path))
            paths.push_back(e.path);
    }
    std::vector<std::optional<Chroma>> chroma(paths.size());
    datagen::ForEachInParallel(
        paths.size(), int(std::max(1u, std::thread::hardware_concurrency())), [&](size_t i) {
            const std::optional<std::vector<float>> samples = ReadTreeSamples(root, paths[i]);
            if (samples) chroma[i] = ChromaOf(*samples);
        });
    struct Pair {
        double similarity;
        size_t a, b;
    };
    std::vector<Pair> pairs, frontEnd;
    for (size_t a = 0; a < paths.size(); ++a) {
        for (size_t b = a + 1; b < paths.size(); ++b) {
            if (!chroma[a] || !chroma[b]) continue;
            const Pair pair{Similarity(*chroma[a], *chroma[b]), a, b};
            pairs.push_back(pair);
            if (FrontEnd(paths[a]) && FrontEnd(paths[b])) frontEnd.push_back(pair);
        }
    }
    auto byLikeness = [](const Pair& x, const Pair& y) { return x.similarity > y.similarity; };
    std::sort(pairs.begin(), pairs.end(), byLikeness);
    std::sort(frontEnd.begin(), frontEnd.end(), byLikeness);
    auto line = [&](const char* what, const std::vector<Pair>& list) {
        std::string text = std::string("pieces: ") + what;
        for (size_t i = 0; i < std::min<size_t>(3, list.size()); ++i) {
            text += (i ? "; " : " ") + paths[list[i].a] + " and " + paths[list[i].b] + " " +
                    Figure(list[i].similarity);
        }
        const size_t over = size_t(std::count_if(list.begin(), list.end(),
                                                 [](const Pair& p) { return p.similarity > 0.9; }));
        report.push_back(text + " (" + std::to_string(over) + " of " + std::to_string(list.size()) +
                         " pairs over 0.90)");
    };
    line("the most alike in chroma:", pairs);
    line("the most alike of the front end:", frontEnd);
    return {};
}
