// How the sounds of `dodoree-data check` end: one the game plays once silent in its last
// milliseconds, one it loops joining its own start without a jump a click would be made of.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "figures.h"
#include "manifest/manifest.h"
#include "music/sound_ends.h"
#include "tree_files.h"

namespace {

namespace music = datagen::music;

constexpr int kSoundRate = 22050;

// The largest step between two neighbouring samples inside the sound.
float LargestStep(const std::vector<float>& samples) {
    float step = 0;
    for (size_t i = 1; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 1]));
    return step;
}

}  // namespace

std::vector<std::string> CheckSoundEnds(const std::string& root, std::vector<std::string>& report) {
    std::vector<std::string> problems;
    int once = 0, loops = 0;
    double loudestEnd = -120;
    std::string loudestPath;
    for (const manifest::Entry& e : manifest::Entries()) {
        if (e.kind != manifest::Kind::Wav) continue;
        const std::optional<std::vector<float>> samples = ReadTreeSamples(root, e.path);
        if (!samples || samples->empty()) continue;  // the format check reports it
        if (music::PlayedAsLoop(e.path)) {
            ++loops;
            // Back to the start, the sound must not jump further than it ever steps inside.
            const float seam = std::abs(samples->front() - samples->back());
            if (seam > LargestStep(*samples)) {
                problems.push_back(e.path + ": loops with a jump of " +
                                   Figure(20 * std::log10(seam)) +
                                   " dBFS from its end to its start");
            }
            continue;
        }
        ++once;
        const double end = music::EndPeakDbfs(*samples, kSoundRate);
        if (end > loudestEnd || loudestPath.empty()) {
            loudestEnd = end;
            loudestPath = e.path;
        }
        if (end > music::kSilenceDbfs) {
            problems.push_back(e.path + ": its last " + Figure(music::kSilentEndMs) + " ms reach " +
                               Figure(end) + " dBFS, over " + Figure(music::kSilenceDbfs));
        }
    }
    report.push_back("ends: " + std::to_string(once) + " sounds played once, the loudest last " +
                     Figure(music::kSilentEndMs) + " ms " + Figure(loudestEnd) + " dBFS (" +
                     loudestPath + "), " + std::to_string(loops) + " loops");
    return problems;
}
