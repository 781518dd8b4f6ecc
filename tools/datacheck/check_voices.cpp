// The voices a child follows in `dodoree-data check`, where the generator knows the parts of each
// piece: on stages 1, 3 and 4 every note of the voice a child plays to stands over every other
// part in the tree's file, and stage 1's voices sound the targets of both its charts; in the
// songs of stage 2 the tune reaches its level right on its rows, with the letters' sounds.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "figures.h"
#include "music/composer.h"
#include "music/stage1.h"
#include "music/stage2.h"
#include "music/stage2_songs.h"
#include "music/stage3.h"
#include "music/stage4.h"
#include "music/timing.h"
#include "music/voice_balance.h"
#include "pipeline/parallel.h"
#include "tree_files.h"

namespace {

namespace music = datagen::music;

// Residue of the fit above this, the file is not the generator's piece.
constexpr double kFitResidualDb = -30;
// At most this share of the voice's notes may bring no target in stage 1's easy chart.
constexpr double kEasyStrayShare = 0.02;

// What is asked of a piece's voices: to stand over the rest, or how soon they speak.
enum class Demand { kOnTop, kPrompt };

struct VoicedPiece {
    std::string path;
    music::Piece piece;
    std::vector<int> voices;
    Demand demand = Demand::kOnTop;
};

std::vector<VoicedPiece> Pieces() {
    std::vector<VoicedPiece> pieces;
    for (int song = 0; song < music::kStage1Songs; ++song) {
        pieces.push_back({"Data\\Scene1\\BgmB" + std::to_string(song + 1) + ".wav",
                          music::MakeStage1Song(song).music,
                          {music::kLeadChannel, music::kStage1NormalChannel}});
    }
    for (int course = 0; course < music::kStage3Courses; ++course) {
        for (bool easy : {false, true}) {
            pieces.push_back({"Data\\Scene3\\C" + std::to_string(course + 1) + "_Bgm" +
                                  (easy ? "_Easy" : "") + ".wav",
                              music::MakeStage3Course(course, easy).music,
                              {music::kLeadChannel}});
        }
    }
    for (int rival = 0; rival < music::kStage4Rivals; ++rival) {
        pieces.push_back(
            {std::string("Data\\Scene4\\") + music::kStage4RivalNames[rival] + "_Bgm.wav",
             music::MakeStage4Course(rival).music,
             {music::kLeadChannel}});
    }
    for (int song = 0; song < music::kStage2Songs; ++song) {
        pieces.push_back({music::kStage2SongFacts[song].music,
                          music::MakeStage2Song(song),
                          {music::kLeadChannel},
                          Demand::kPrompt});
    }
    return pieces;
}

// The parts by the channels the composer gives them.
const char* PartName(int channel) {
    switch (channel) {
        case music::kLeadChannel:
            return "the lead";
        case music::kPartnerChannel:
            return "the partner";
        case music::kHarmonyChannel:
            return "the chords";
        case music::kBassChannel:
            return "the bass";
        case music::kSparkleChannel:
            return "the sparkles";
        case music::kCounterChannel:
            return "the strings";
        case music::kStage1NormalChannel:
            return "the normal chart's voice";
        case music::kDrumChannel:
            return "the drums";
    }
    return "a part";
}

void CheckBalance(const VoicedPiece& voiced, const music::VoiceBalance& balance,
                  std::vector<std::string>& problems, std::vector<std::string>& report) {
    if (balance.targets.empty()) return;
    if (balance.residualDb > kFitResidualDb) {
        problems.push_back(voiced.path + ": the generator's parts leave " +
                           Figure(balance.residualDb) + " dB of it unexplained");
    }
    if (voiced.demand == Demand::kPrompt) {
        double slowest = 0;
        int late = 0;
        for (const music::VoiceAtTarget& at : balance.targets) {
            slowest = std::max(slowest, at.riseMs);
            if (at.riseMs > music::kVoiceRiseMs) ++late;
        }
        report.push_back("voices: " + voiced.path + ": " + std::to_string(balance.targets.size()) +
                         " notes of the tune, the slowest within " +
                         Figure(music::kVoiceLevelWithinDb) + " dB of its peak " + Figure(slowest) +
                         " ms after its row; the parts fit the file to " +
                         Figure(balance.residualDb) + " dB");
        if (late > 0) {
            problems.push_back(voiced.path + ": the tune reaches its level later than " +
                               Figure(music::kVoiceRiseMs) + " ms after its row at " +
                               std::to_string(late) + " of its notes");
        }
        return;
    }
    double least = 1e9, leastBand = 1e9;
    int under = 0, outOfBand = 0, closest = 0;
    for (const music::VoiceAtTarget& at : balance.targets) {
        if (at.overLu < least) closest = at.loudestOther;
        least = std::min(least, at.overLu);
        leastBand = std::min(leastBand, at.bandOverDb);
        if (at.overLu < music::kVoiceOverPartsLu) ++under;
        if (at.bandOverDb <= 0) ++outOfBand;
    }
    report.push_back("voices: " + voiced.path + ": " + std::to_string(balance.targets.size()) +
                     " notes of the child's voice, at least " + Figure(least) +
                     " LU over any other part (closest: " + PartName(closest) + "), " +
                     Figure(leastBand) + " dB in its band; the parts fit the file to " +
                     Figure(balance.residualDb) + " dB");
    if (under > 0) {
        problems.push_back(voiced.path + ": the child's voice is under " +
                           Figure(music::kVoiceOverPartsLu) + " LU over another part at " +
                           std::to_string(under) + " of its notes");
    }
    if (outOfBand > 0) {
        problems.push_back(voiced.path + ": another part is louder in the child's band at " +
                           std::to_string(outOfBand) + " of its notes");
    }
}

// Stage 1's targets against its voices: in easy play all but a few of the voice's notes bring a
// fish; in normal play every target is sounded by one of the voices.
void CheckStage1Targets(const std::string& root, std::vector<std::string>& problems,
                        std::vector<std::string>& report) {
    for (int song = 0; song < music::kStage1Songs; ++song) {
        const std::string base = "Data\\Score\\Scene1B" + std::to_string(song + 1);
        std::optional<CScore> normal = ReadTreeChart(root, base + ".bsq");
        std::optional<CScore> easy = ReadTreeChart(root, base + "_Easy.bsq");
        if (!normal || !easy) continue;
        const music::Piece piece = music::MakeStage1Song(song).music;
        auto targets = [](CScore& chart) {
            std::vector<int> rows;
            const std::vector<CNote> all = ChartRows(chart);
            for (size_t r = 0; r < all.size(); ++r)
                if (all[r].HasBeat() || all[r].HasCue3()) rows.push_back(int(r));
            return rows;
        };
        auto sounded = [&](int channel, double elapse) {
            std::vector<int> rows;
            for (const music::NoteEvent& note : piece.notes) {
                if (note.channel == channel)
                    rows.push_back(int(std::lround(note.startMs / elapse)) -
                                   music::timing::kTargetRowOffset);
            }
            return rows;
        };
        const std::vector<int> easyRows = targets(*easy), normalRows = targets(*normal);
        const std::vector<int> lead = sounded(music::kLeadChannel, easy->GetElapse());
        const int stray = int(std::count_if(lead.begin(), lead.end(), [&](int row) {
            return std::find(easyRows.begin(), easyRows.end(), row) == easyRows.end();
        }));
        std::vector<int> voiced = lead;
        for (int row : sounded(music::kStage1NormalChannel, normal->GetElapse()))
            voiced.push_back(row);
        const int silent = int(std::count_if(normalRows.begin(), normalRows.end(), [&](int row) {
            return std::find(voiced.begin(), voiced.end(), row) == voiced.end();
        }));
        const double share = lead.empty() ? 0 : double(stray) / double(lead.size());
        report.push_back("voices: " + base + "_Easy.bsq: " + std::to_string(stray) + " of " +
                         std::to_string(lead.size()) +
                         " notes of the target voice bring no fish (" + Figure(100 * share) +
                         " %); " + base +
                         ".bsq: " + std::to_string(normalRows.size() - size_t(silent)) + " of " +
                         std::to_string(normalRows.size()) + " targets sounded");
        if (share > kEasyStrayShare) {
            problems.push_back(base + "_Easy.bsq: " + Figure(100 * share) +
                               " % of the target voice's notes bring no fish");
        }
        if (silent > 0) {
            problems.push_back(base + ".bsq: " + std::to_string(silent) +
                               " targets no voice sounds");
        }
    }
}

}  // namespace

std::vector<std::string> CheckVoices(const std::string& root, std::vector<std::string>& report) {
    std::vector<std::string> problems;
    const std::vector<VoicedPiece> pieces = Pieces();
    std::vector<std::optional<music::VoiceBalance>> balances(pieces.size());
    // Each job holds a synthesiser with its sound font and the piece's parts: a few at a time keep
    // the check's memory near a gigabyte on a machine with many cores.
    constexpr unsigned kMostJobs = 4;
    const int jobs = int(std::clamp(std::thread::hardware_concurrency(), 1u, kMostJobs));
    datagen::ForEachInParallel(pieces.size(), jobs, [&](size_t i) {
        const std::optional<std::vector<float>> mix = ReadTreeSamples(root, pieces[i].path);
        if (!mix) return;  // the format check reports it
        balances[i] = music::MeasureVoiceBalance(*mix, pieces[i].piece, pieces[i].voices);
    });
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (balances[i]) CheckBalance(pieces[i], *balances[i], problems, report);
    }
    CheckStage1Targets(root, problems, report);
    return problems;
}
