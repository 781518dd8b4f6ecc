#include "music/stage1.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "music/general_midi.h"
#include "music/output.h"
#include "music/timing.h"

namespace datagen::music {
namespace {

using program::kGlockenspiel;
using program::kMarimba;
constexpr int kPizzicato = 45;

// The voices of the fish over the rest of the song, so that each fish stands out of it.
constexpr double kFishOverBandLu = 5;

// Rows the game ties up after a row: no other object may stand at the catch point of the same
// side this close to a fish, or a child reaching for one would bite the other.
constexpr int kCueClearance = 3;
constexpr int kHiddenNoteGapRows = 42;  // one hidden note flies 40 phases at a time
constexpr size_t kHiddenNotesPerSong = 2;
constexpr int kStage1Share = kStage1WallpaperPoints * 11 / 10 / kStage1Songs;

struct Target {
    int row;  // chart row
    bool right;
    bool trio = false;
    bool strong;  // on a half bar
};

SongPlan Stage1Plan(int song) {
    const std::vector<int> open = {0, 5, 1, 4}, closed = {0, 3, 4, 0}, middle = {3, 0, 3, 4},
                           middleClosed = {3, 0, 4, 0};
    SongPlan plan;
    plan.seed = 100 + uint64_t(song);
    plan.phrases = {{0, open, false},  {0, closed, true},       {1, middle, false},
                    {0, closed, true}, {1, middleClosed, true}, {2, open, false},
                    {0, closed, true}};
    switch (song) {
        case 0:
            plan.key.tonic = 72;
            plan.rowMs = timing::ChartElapse(60000.0 / 112 / 4);
            plan.band = {45, 32, 0, Comping::kOffbeat, Groove::kBouncy};
            plan.busyness = 1;
            break;
        case 1:
            plan.key.tonic = 67;
            plan.rowMs = timing::ChartElapse(60000.0 / 120 / 4);
            plan.band = {0, 33, 0, Comping::kArpeggio, Groove::kBouncy};
            plan.busyness = 1;
            break;
        default:
            plan.key.tonic = 65;
            plan.rowMs = timing::ChartElapse(60000.0 / 126 / 4);
            plan.band = {24, 32, 0, Comping::kOffbeat, Groove::kSteady};
            plan.busyness = 2;
            break;
    }
    return plan;
}

bool Clear(const std::vector<Target>& targets, int row, bool right) {
    return std::none_of(targets.begin(), targets.end(), [&](const Target& t) {
        return std::abs(t.row - row) < (t.right == right ? kCueClearance : 1);
    });
}

// Points of a flawless run: every fish and trio fish caught, every hidden note bitten.
int FlawlessPoints(const std::vector<Target>& targets, int hiddenNotes) {
    int points = 500 * hiddenNotes, streak = 0, trioCaught = 0;
    for (const Target& t : targets) {
        streak = std::min(streak + 1, 10);
        points += 10 * streak;
        if (t.trio && ++trioCaught % 3 == 0) points += 1000;
    }
    return points;
}

// Removes plain fish, the weakest and then the strongest, spread over the song, until a flawless
// run earns about the song's share of the wallpaper's points.
void ThinToShare(std::vector<Target>& targets, int hiddenNotes) {
    std::vector<int> order;
    for (size_t i = 0; i < targets.size(); ++i) {
        if (!targets[i].trio) order.push_back(int(i));
    }
    auto spread = [&](int i) { return (targets[size_t(i)].row * 2654435761u) % 1024u; };
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        if (targets[size_t(a)].strong != targets[size_t(b)].strong)
            return !targets[size_t(a)].strong;
        return spread(a) < spread(b);
    });
    std::vector<bool> removed(targets.size(), false);
    std::vector<Target> kept = targets;
    for (int index : order) {
        if (FlawlessPoints(kept, hiddenNotes) <= kStage1Share) break;
        removed[size_t(index)] = true;
        kept.clear();
        for (size_t i = 0; i < targets.size(); ++i) {
            if (!removed[i]) kept.push_back(targets[i]);
        }
    }
    targets = kept;
}

}  // namespace

Stage1Song MakeStage1Song(int song) {
    const SongPlan plan = Stage1Plan(song);
    const Tune tune = Compose(plan);
    const double elapse = plan.rowMs;
    const int offset = timing::kTargetRowOffset;
    const int bar = tune.rowsPerBar;

    // Every note of the tune is a fish; high notes come from the right, low ones from the left.
    std::vector<Target> targets;
    for (const Note& note : tune.melody) {
        const int barRow = note.row % bar;
        targets.push_back(
            {note.row - offset, note.key >= plan.key.Degree(4), false, barRow % 8 == 0});
    }
    // The three notes that close every other closing phrase come as a trio.
    int lastTrioRow = -1000;
    int closings = 0;
    int phraseStart = tune.firstTuneRow;
    std::vector<int> openCadences;
    for (const Phrase& phrase : plan.phrases) {
        const int cadenceBar = phraseStart + int(phrase.chords.size() - 1) * bar;
        std::vector<Target*> cadence;
        for (Target& t : targets) {
            if (t.row + offset >= cadenceBar && t.row + offset < cadenceBar + bar)
                cadence.push_back(&t);
        }
        if (phrase.closes && closings++ % 2 == 1 && cadence.size() == 3 &&
            cadence.front()->row - lastTrioRow >= timing::kTrioGroupGapRows) {
            for (Target* t : cadence) t->trio = true;
            lastTrioRow = cadence.back()->row;
        }
        if (!phrase.closes) openCadences.push_back(cadenceBar);
        phraseStart += int(phrase.chords.size()) * bar;
    }

    // A hidden note glitters in the rest after an open phrase, away from the fish around it.
    std::vector<std::pair<int, bool>> hiddenNotes;
    for (int cadenceBar : openCadences) {
        const int row = cadenceBar + bar * 3 / 4 - offset;
        for (bool right : {false, true}) {
            if (Clear(targets, row, right) && hiddenNotes.size() < kHiddenNotesPerSong &&
                (hiddenNotes.empty() || row - hiddenNotes.back().first >= kHiddenNoteGapRows)) {
                hiddenNotes.push_back({row, right});
                break;
            }
        }
    }
    ThinToShare(targets, int(hiddenNotes.size()));

    // Trees and Grolla wait in the gaps of the tune, on the side no fish is coming from.
    std::vector<std::pair<int, bool>> hazards;
    for (size_t i = 0; i + 1 < targets.size(); ++i) {
        const int row = (targets[i].row + targets[i + 1].row) / 2;
        if (targets[i + 1].row - targets[i].row < 8 || (row + offset) % 4 != 0) continue;
        if (!hazards.empty() && row - hazards.back().first < timing::kObjectPhases + 2) continue;
        const bool right = !targets[i].right;
        const bool nearHidden = std::any_of(hiddenNotes.begin(), hiddenNotes.end(),
                                            [&](auto& h) { return std::abs(h.first - row) < 4; });
        if (!nearHidden && Clear(targets, row, right)) hazards.push_back({row, right});
    }

    Stage1Song result;
    result.songRows = tune.endRow + bar;
    Chart& chart = result.chart;
    chart.elapse = elapse;
    chart.Row(tune.endRow + 29 - offset);  // the song ends after its closing chord has rung
    for (const Target& t : targets) {
        chart.Row(t.row) = t.trio ? CNote(0, 0, 0, 0, 0, 0, !t.right, t.right) : BeatRow(t.right);
    }
    for (auto [row, right] : hiddenNotes) {
        chart.Row(row) = right ? CNote(0, 0, 0, 0, 0, 1, 0, 0) : CNote(0, 0, 0, 0, 1, 0, 0, 0);
    }
    for (size_t i = 0; i < hazards.size(); ++i) {
        const auto [row, right] = hazards[i];
        const uint8_t kind = i % 3 == 1 ? 1 : 2;  // every third a Grolla, else a tree
        chart.Row(row) =
            right ? CNote(0, 0, 0, kind, 0, 0, 0, 0) : CNote(0, 0, kind, 0, 0, 0, 0, 0);
    }

    // The easy chart keeps the fish on the half bars, no trios and no Grolla.
    result.easyChart = chart;
    for (CNote& row : result.easyChart.rows) {
        const int index = int(&row - result.easyChart.rows.data());
        const bool strong = (index + offset) % 8 == 0;
        if (row.HasCue3()) row = strong ? BeatRow(row.GetCue3R() != 0) : CNote();
        if (row.HasBeat() && !strong) row = CNote();
        if (row.IsCue1One()) row = CNote();
    }

    // The marimba plays the easy chart's fish and nothing else, the plucked strings the fish
    // only the normal chart has; the tune's other notes go to the soft strings.
    auto fishIn = [&](const Chart& of) {
        std::vector<Note> fish;
        for (const Note& note : tune.melody) {
            const int row = note.row - offset;
            if (row >= 0 && size_t(row) < of.rows.size() &&
                (of.rows[size_t(row)].HasBeat() || of.rows[size_t(row)].HasCue3())) {
                fish.push_back(note);
            }
        }
        return fish;
    };
    const std::vector<Note> fish = fishIn(chart), easyFish = fishIn(result.easyChart);
    Piece& music = result.music;
    music = tune.backing;
    music.instruments.push_back(MakeInstrument(kLeadChannel, kMarimba, 120, 64, 35));
    music.instruments.push_back(MakeInstrument(kStage1NormalChannel, kPizzicato, 120, 64, 35));
    music.instruments.push_back(MakeInstrument(kSparkleChannel, kGlockenspiel, 90, 64, 70));
    AddNotes(music, easyFish, kLeadChannel, elapse);
    AddNotes(music, NotesNotPlayed(fish, easyFish), kStage1NormalChannel, elapse);
    AddCounterVoice(music, NotesNotPlayed(tune.melody, fish), elapse);
    music.voices = {{{kLeadChannel}, kFishOverBandLu}, {{kStage1NormalChannel}, kFishOverBandLu}};
    for (auto [row, right] : hiddenNotes) {
        // In the middle of the hidden note's moment at the catch point.
        const double at = timing::TargetMs(row, elapse) - elapse / 2;
        music.Add({at, elapse * 2, kSparkleChannel, plan.key.Degree(right ? 11 : 9), 80});
    }
    return result;
}

namespace {

const FileRegistrar kMusic({"Data\\Scene1\\BgmB1.wav", "Data\\Scene1\\BgmB2.wav",
                            "Data\\Scene1\\BgmB3.wav"},
                           [](const manifest::Entry& entry, Bytes* out, std::string*) {
                               *out =
                                   MusicFile(MakeStage1Song(FileNameOf(entry.path)[4] - '1').music);
                               return true;
                           });

const FileRegistrar kCharts({"Data\\Score\\Scene1B1.bsq", "Data\\Score\\Scene1B2.bsq",
                             "Data\\Score\\Scene1B3.bsq", "Data\\Score\\Scene1B1_Easy.bsq",
                             "Data\\Score\\Scene1B2_Easy.bsq", "Data\\Score\\Scene1B3_Easy.bsq"},
                            [](const manifest::Entry& entry, Bytes* out, std::string*) {
                                const std::string name = FileNameOf(entry.path);  // SCENE1B1.BSQ
                                const Stage1Song song = MakeStage1Song(name[7] - '1');
                                *out = ChartFile(name.find("_EASY") != std::string::npos
                                                     ? song.easyChart
                                                     : song.chart);
                                return true;
                            });

}  // namespace

}  // namespace datagen::music
