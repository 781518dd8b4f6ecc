/*
 * Composes the four call-and-response courses and registers the files made from them. A rival
 * index picks the key, tempo and band; Stage4Plan turns these into a song plan, Compose makes one
 * melody from it, and MakeStage4Course deals that melody out between the rival and Lumo, charts
 * each share and lays both over the backing. The registrars keep nothing between files: each works
 * out the rival from the file name and builds the whole course again, so a rival's music, charts
 * and session parts agree only while the same index gives the same course.
 */
#include "music/stage4.h"

#include <string>

#include "music/output.h"
#include "music/rival_files.h"
#include "music/timing.h"

namespace datagen::music {
namespace {

// The rival's own instrument is the cast table's.
struct Stage4Rival {
    int tonic;
    double bpm;
    // In semitones: it is added to the keys of the call's notes and to the tonic of the call's
    // chart alike.
    int octave;       // where it plays, against Lumo's tune
    double attackMs;  // how long the instrument takes to speak, measured on its notes
    Band band;
};

// Indexed by the same rival number as cast::kStage4Cast, which supplies the program, so both
// tables must keep one order.
const Stage4Rival kStage4Bands[kStage4Rivals] = {
    {74, 116, -12, 5, {0, 32, 0, Comping::kOffbeat, Groove::kBouncy}},   // Razzo, trumpet
    {70, 108, 0, 40, {46, 33, 0, Comping::kArpeggio, Groove::kBouncy}},  // Vardo, flute
    {69, 124, -12, 5, {0, 32, 0, Comping::kOffbeat, Groove::kSteady}},   // Corra, guitar
    {75, 120, 0, 0, {0, 33, 0, Comping::kArpeggio, Groove::kBouncy}},    // Senna, music box
};

// The rival's call a little over the band; Lumo's answer, the child's voice, well over it, so
// that every note a child plays to stands out of the band and is never quieter than the call.
constexpr double kCallOverBandLu = 1;
constexpr double kAnswerOverBandLu = 5.5;
constexpr int kBassUnderAnswer = 70;

SongPlan Stage4Plan(int rival) {
    const std::vector<int> a = {0, 4, 0, 4}, b = {3, 4, 0, 0}, c = {5, 1, 4, 0}, d = {3, 0, 1, 4};
    SongPlan plan;
    plan.seed = 400 + uint64_t(rival);
    plan.key.tonic = kStage4Bands[rival].tonic;
    // A row is a quarter of a beat: 120 beats a minute give 60000 / 120 / 4 = 125 ms, which
    // ChartElapse then turns into the row length.
    plan.rowMs = timing::ChartElapse(60000.0 / kStage4Bands[rival].bpm / 4);
    plan.band = kStage4Bands[rival].band;
    // Set after the table's band is copied in; the other way round the copy would overwrite it.
    plan.band.bassVolume = kBassUnderAnswer;
    plan.busyness = 3;
    plan.answerPhrases = true;
    // Every phrase has four chords because MakeStage4Course cuts the tune every four bars. A
    // phrase of another length would swap or shift call and answer in all that follows it.
    plan.phrases = {{0, a, true}, {1, b, true}, {2, d, false}, {1, c, true},
                    {0, a, true}, {3, b, true}, {2, d, false}, {1, c, true},
                    {4, a, true}, {3, b, true}, {2, d, false}, {1, c, true}};
    return plan;
}

}  // namespace

int Stage4Tonic(int rival) {
    return kStage4Bands[rival].tonic;
}

Course MakeStage4Course(int rival) {
    const SongPlan plan = Stage4Plan(rival);
    const Tune tune = Compose(plan);
    Course result;
    result.lumo = MakeInstrument(kLeadChannel, kXylophone, 127, 76, 40);
    result.partner = MakeInstrument(kPartnerChannel, cast::kStage4Cast[rival].program, 110, 52, 45);
    result.partnerLeadMs = kStage4Bands[rival].attackMs;

    // The first half of every phrase is the rival's call, the second Lumo's answer.
    const int phraseRows = 4 * tune.rowsPerBar;
    std::vector<Note> answers;
    for (Note note : tune.melody) {
        // With 16 rows to a bar a phrase is 64 rows: 10 rows after firstTuneRow is call, 40 is
        // answer, and 74 leaves 10 and is call again.
        const bool answer = (note.row - tune.firstTuneRow) % phraseRows >= phraseRows / 2;
        if (answer) {
            answers.push_back(note);
        } else {
            note.key += kStage4Bands[rival].octave;
            result.partnerNotes.push_back(note);
        }
    }
    const int rowCount = CourseRowCount(tune);
    // Lumo's xylophone plays the notes the child presses; the strings keep the rest.
    result.lumoNotes = ThinToPoints(answers, kStage4WallpaperPoints * 11 / 10 / kStage4Rivals);
    // The thinning above asks for 35000 * 11 / 10 / 4 = 9625 points a course, a tenth more than an
    // even share of kStage4WallpaperPoints.
    result.chart = ChartFromNotes(result.lumoNotes, plan.key, plan.rowMs, rowCount);
    // The chart's key moves with the notes, so that each note keeps its place in the scale: a
    // tonic of 74 with an octave of -12 becomes 62.
    Key rivalKey = plan.key;
    rivalKey.tonic += kStage4Bands[rival].octave;
    result.partnerChart = ChartFromNotes(result.partnerNotes, rivalKey, plan.rowMs, rowCount);

    result.music = tune.backing;
    // The synthesiser selects a program only for channels in this list, so both players must be
    // added to it.
    result.music.instruments.push_back(result.lumo);
    result.music.instruments.push_back(result.partner);
    AddPart(result.music, result, false, Evenly(result.lumoNotes));
    AddPart(result.music, result, true, result.partnerNotes);
    // Only answers that were thinned away go to the strings; the rival plays its call whole.
    AddCounterVoice(result.music, NotesNotPlayed(answers, result.lumoNotes), plan.rowMs);
    result.music.voices = {{{kLeadChannel}, kAnswerOverBandLu},
                           {{kPartnerChannel}, kCallOverBandLu}};
    return result;
}

namespace {

std::vector<std::string> SessionPaths(const std::string& part) {
    std::vector<std::string> paths;
    for (int page = 1; page <= kStage4Rivals; ++page) {
        paths.push_back("Data\\SessionAccount\\S4S" + std::to_string(page) + "_" + part + ".wav");
    }
    return paths;
}

// "S4S2_LUMO.WAV" -> rival 1
int PageOf(const std::string& upperName) {
    return upperName[3] - '1';
}

const FileRegistrar kStage4Music(
    RivalPaths("Data\\Scene4\\", "_Bgm.wav", kStage4RivalNames),
    [](const manifest::Entry& entry, Bytes* out, std::string*) {
        *out = SharedMusicFile(
            MakeStage4Course(RivalOf(FileNameOf(entry.path), kStage4RivalNames)).music);
        return true;
    });

const FileRegistrar kPlayerCharts(
    RivalPaths("Data\\Score\\S4_", "_vs_Lumo.bsq", kStage4RivalNames),
    [](const manifest::Entry& entry, Bytes* out, std::string*) {
        *out =
            ChartFile(MakeStage4Course(RivalOf(FileNameOf(entry.path), kStage4RivalNames)).chart);
        return true;
    });

const FileRegistrar kRivalCharts(
    RivalPaths("Data\\Score\\S4_", ".bsq", kStage4RivalNames),
    [](const manifest::Entry& entry, Bytes* out, std::string*) {
        *out = ChartFile(
            MakeStage4Course(RivalOf(FileNameOf(entry.path), kStage4RivalNames)).partnerChart);
        return true;
    });

// PartPiece's two flags ask for Lumo's part and the rival's; the three session registrars differ
// only in these.
const FileRegistrar kLumoParts(SessionPaths("Lumo"), [](const manifest::Entry& entry, Bytes* out,
                                                        std::string*) {
    *out = MusicFile(PartPiece(MakeStage4Course(PageOf(FileNameOf(entry.path))), true, false));
    return true;
});

const FileRegistrar kStage4RivalParts(SessionPaths("Rival"), [](const manifest::Entry& entry,
                                                                Bytes* out, std::string*) {
    *out = MusicFile(PartPiece(MakeStage4Course(PageOf(FileNameOf(entry.path))), false, true));
    return true;
});

const FileRegistrar kBothParts(SessionPaths("Session"), [](const manifest::Entry& entry, Bytes* out,
                                                           std::string*) {
    *out = MusicFile(PartPiece(MakeStage4Course(PageOf(FileNameOf(entry.path))), true, true));
    return true;
});

}  // namespace

}  // namespace datagen::music
