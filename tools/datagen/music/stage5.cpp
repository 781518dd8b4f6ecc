/*
 * Builds the four free-session courses and registers their music, charts and rival parts.
 * Stage5Plan sets key, tempo, band and chords, Compose gives the backing and the row layout, and
 * FreeSession makes up the rival's line over the same chords; the composed melody itself is not
 * read. MakeStage5Course joins these and adds Lumo's beat as notes only, not as sound in the
 * music. The number of bars is held twice, in the plan's chords and in Stage5Bars, and the two
 * must agree.
 */
#include "music/stage5.h"

#include <string>

#include "music/output.h"
#include "music/random.h"
#include "music/rival_files.h"
#include "music/timing.h"

namespace datagen::music {
namespace {

// The rival's own instrument is the cast table's.
struct Stage5Rival {
    int tonic;
    double bpm;
    // Semitones added to the rival's notes and to its chart's tonic; -24 is two octaves down.
    int octave;
    Band band;
};

// Shares its index with cast::kStage5Cast, so the order of the rows matters.
const Stage5Rival kStage5Bands[kStage5Rivals] = {
    {72, 112, 0, {0, 33, 0, Comping::kOffbeat, Groove::kSteady}},     // Mimsi, kalimba
    {67, 104, 0, {0, 32, 0, Comping::kOffbeat, Groove::kSteady}},     // Quillo, banjo
    {65, 96, -24, {46, 33, 0, Comping::kArpeggio, Groove::kSteady}},  // Dumbro, tuba
    {74, 116, 0, {4, 32, 0, Comping::kOffbeat, Groove::kSteady}},     // Zibbi, steel drums
};

SongPlan Stage5Plan(int rival) {
    const std::vector<int> a = {0, 3, 4, 0}, b = {5, 3, 1, 4}, end = {3, 4, 0};
    SongPlan plan;
    plan.seed = 500 + uint64_t(rival);
    plan.key.tonic = kStage5Bands[rival].tonic;
    plan.rowMs = timing::ChartElapse(60000.0 / kStage5Bands[rival].bpm / 4);
    plan.band = kStage5Bands[rival].band;
    plan.phrases = {{0, a, true}, {1, b, false}, {0, a, true}, {1, b, false}};
    // The four phrases so far hold 16 chords, one to a bar. Four more make the 20 bars Stage5Bars
    // promises, the three of the ending make 19.
    plan.phrases.push_back(Stage5Bars(rival) == 20 ? Phrase{0, a, true} : Phrase{2, end, true});
    return plan;
}

// The rival's free session: notes a sixteenth or an eighth off the beat, on the bar's chord.
std::vector<Note> FreeSession(const SongPlan& plan, const Tune& tune, int octave) {
    // Rows after the beat, where a beat is four rows. No entry holds 0, which keeps the rival off
    // the beat, and the empty one leaves a beat silent.
    static const std::vector<std::vector<int>> kAroundTheBeat = {{2}, {3}, {1, 3}, {},
                                                                 {2}, {1}, {3}};
    Random random(plan.seed * 977);
    // One chord root for each bar, in playing order, so that the bar number can index it directly.
    std::vector<int> roots;
    for (const Phrase& phrase : plan.phrases)
        roots.insert(roots.end(), phrase.chords.begin(), phrase.chords.end());
    std::vector<Note> notes;
    int degree = 4, lastRow = -100;
    for (size_t bar = 0; bar < roots.size(); ++bar) {
        const int barRow = tune.firstTuneRow + int(bar) * tune.rowsPerBar;
        for (int beat = 0; beat < plan.beatsPerBar; ++beat) {
            for (int place : random.Pick(kAroundTheBeat)) {
                const int row = barRow + beat * 4 + place;
                if (row - lastRow < 2) continue;
                const int step = random.Pick(std::vector<int>{-2, -1, 1, 2, 1, -1});
                // The line wanders by one or two scale steps, held within an octave of the tonic.
                degree = std::clamp(degree + step, 0, 7);
                // Climbs towards a chord tone, but a failed draw stops it early, so some notes
                // stay outside the chord. The climb may pass degree 7; the clamp brings the next
                // note back. The draw is made only off the chord, so a change here alters the
                // random choices that follow.
                while (!IsChordTone(plan.key, roots[bar], plan.key.Degree(degree)) &&
                       random.Chance(70))
                    ++degree;
                Note note;
                note.row = row;
                // A note on the half beat lasts two rows, up to the next beat, and is struck
                // harder; the others last one row.
                note.rows = place == 2 ? 2 : 1;
                // The octave is added only now, as the chord test above works in the plan's own
                // key.
                note.key = plan.key.Degree(degree) + octave;
                note.velocity = place == 2 ? 100 : 90;
                notes.push_back(note);
                lastRow = row;
            }
        }
    }
    return notes;
}

}  // namespace

int Stage5Bars(int rival) {
    return rival < 2 ? 20 : 19;
}

Course MakeStage5Course(int rival) {
    const SongPlan plan = Stage5Plan(rival);
    const Tune tune = Compose(plan);
    Course result;
    result.lumo = MakeInstrument(kLeadChannel, kXylophone, 127, 76, 40);
    result.partner = MakeInstrument(kPartnerChannel, cast::kStage5Cast[rival].program, 112, 56, 45);
    result.partnerNotes = FreeSession(plan, tune, kStage5Bands[rival].octave);
    // Lumo keeps the beat: that is the part the child plays.
    for (int row = tune.firstTuneRow; row < tune.endRow; row += 4) {
        // The key follows the absolute row: row 16 gives 16 / 4 % 2 = 0 and key 67, row 20 gives 1
        // and key 74.
        result.lumoNotes.push_back({row, 2, kStage5LumoKeys[(row / 4) % 2], 96});
    }
    // Rows are judged in bars of 16 until three rows past the chart; end the chart 12 rows into
    // the closing chord, so that exactly the session's bars close and the chord still rings.
    const int rowCount = Stage5Bars(rival) * 16 + 12;
    Key rivalKey = plan.key;
    rivalKey.tonic += kStage5Bands[rival].octave;
    // Both charts hold the rival's session, not the child's beat, which is found only in
    // lumoNotes. With 20 bars the chart has 20 * 16 + 12 = 332 rows, with 19 it has 316.
    result.chart = ChartFromNotes(result.partnerNotes, rivalKey, plan.rowMs, rowCount);
    result.partnerChart = result.chart;

    result.music = tune.backing;
    result.music.instruments.push_back(result.partner);
    AddNotes(result.music, result.partnerNotes, kPartnerChannel, plan.rowMs);
    return result;
}

namespace {

const FileRegistrar kStage5Music(
    RivalPaths("Data\\Scene5\\", "_Bgm.wav", kStage5RivalNames),
    [](const manifest::Entry& entry, Bytes* out, std::string*) {
        *out =
            MusicFile(MakeStage5Course(RivalOf(FileNameOf(entry.path), kStage5RivalNames)).music);
        return true;
    });

const FileRegistrar kStage5Charts(
    RivalPaths("Data\\Score\\S5_", ".bsq", kStage5RivalNames),
    [](const manifest::Entry& entry, Bytes* out, std::string*) {
        *out =
            ChartFile(MakeStage5Course(RivalOf(FileNameOf(entry.path), kStage5RivalNames)).chart);
        return true;
    });

const FileRegistrar kStage5RivalParts(
    {"Data\\SessionAccount\\S5S1_Rival.wav", "Data\\SessionAccount\\S5S2_Rival.wav",
     "Data\\SessionAccount\\S5S3_Rival.wav", "Data\\SessionAccount\\S5S4_Rival.wav"},
    [](const manifest::Entry& entry, Bytes* out, std::string*) {
        // The page digit is the fourth character of the name, so "S5S3" gives rival 2.
        const int page = FileNameOf(entry.path)[3] - '1';
        *out = MusicFile(PartPiece(MakeStage5Course(page), false, true));
        return true;
    });

}  // namespace

}  // namespace datagen::music
