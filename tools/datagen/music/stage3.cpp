#include "music/stage3.h"

#include <string>

#include "music/output.h"
#include "music/timing.h"

namespace datagen::music {
namespace {

// Lumo's xylophone, the child's voice, over the band; Tavi's marimba an octave below it and
// under the band, so that it carries the tune without covering the notes the child plays.
constexpr double kLumoOverBandLu = 3.7;
constexpr double kTaviOverBandLu = -5;
constexpr int kBassUnderLumo = 72;

SongPlan Stage3Plan(int course, bool easy) {
    const std::vector<int> a = {0, 3, 4, 0}, open = {0, 5, 1, 4}, b = {3, 4, 0, 5},
                           close = {1, 4, 0, 0};
    SongPlan plan;
    plan.seed = 300 + uint64_t(course);
    plan.phrases = {{0, open, false}, {0, a, true}, {1, b, false}, {0, a, true},
                    {2, open, false}, {2, a, true}, {1, b, false}, {0, close, true}};
    plan.busyness = 2;
    double bpm = 0;
    switch (course) {
        case 0:
            plan.key.tonic = 72;
            bpm = 104;
            plan.band = {24, 32, 0, Comping::kOffbeat, Groove::kBouncy};
            break;
        case 1:
            plan.key.tonic = 77;
            bpm = 112;
            plan.band = {0, 33, 0, Comping::kArpeggio, Groove::kBouncy};
            break;
        default:
            plan.key.tonic = 79;
            bpm = 120;
            plan.band = {46, 32, 0, Comping::kArpeggio, Groove::kSteady};
            break;
    }
    plan.band.bassVolume = kBassUnderLumo;
    // The easy music is the same tune, a fifth slower.
    if (easy) bpm *= 0.8;
    plan.rowMs = timing::ChartElapse(60000.0 / bpm / 4);
    return plan;
}

}  // namespace

Course MakeStage3Course(int course, bool easy) {
    const SongPlan plan = Stage3Plan(course, easy);
    const Tune tune = Compose(plan);
    Course result;
    result.lumo = MakeInstrument(kLeadChannel, kXylophone, 127, 76, 40);
    result.partner = MakeInstrument(kPartnerChannel, cast::kTaviCast.program, 104, 52, 40);

    std::vector<Note> played;
    if (easy) {
        // Only the notes on the half bars.
        for (const Note& note : tune.melody) {
            if (note.row % 8 == 0) played.push_back(note);
        }
    } else {
        played = ThinToPoints(tune.melody, kStage3WallpaperPoints * 11 / 10 / kStage3Courses);
    }
    // Lumo and Tavi play the chart's notes, the easy chart's in the easy music, Tavi an octave
    // lower; the strings keep the rest of the tune.
    result.lumoNotes = played;
    result.partnerNotes = played;
    result.chart = ChartFromNotes(played, plan.key, plan.rowMs, CourseRowCount(tune));
    result.partnerChart = result.chart;

    result.music = tune.backing;
    result.music.instruments.push_back(result.lumo);
    result.music.instruments.push_back(result.partner);
    AddNotes(result.music, Evenly(played), kLeadChannel, plan.rowMs);
    AddNotes(result.music, played, kPartnerChannel, plan.rowMs, -12);
    AddCounterVoice(result.music, NotesNotPlayed(tune.melody, played), plan.rowMs);
    result.music.voices = {{{kLeadChannel}, kLumoOverBandLu}, {{kPartnerChannel}, kTaviOverBandLu}};
    return result;
}

namespace {

// "C1_BGM.WAV", "C2_BGM_EASY.WAV", "S3_TAVI3_EASY.BSQ": the course digit and the easy mark.
int CourseDigit(const std::string& name) {
    return name[name.find_last_of("123")] - '1';
}
bool IsEasy(const std::string& name) {
    return name.find("_EASY") != std::string::npos;
}

std::vector<std::string> Paths(const char* folder, const char* pattern) {
    std::vector<std::string> paths;
    for (const char* n : {"1", "2", "3"}) {
        for (const char* easy : {"", "_Easy"}) {
            std::string path = std::string(folder) + pattern;
            path.replace(path.find('#'), 1, n);
            path.replace(path.find('~'), 1, easy);
            paths.push_back(path);
        }
    }
    return paths;
}

const FileRegistrar kStage3Music(Paths("Data\\Scene3\\", "C#_Bgm~.wav"),
                                 [](const manifest::Entry& entry, Bytes* out, std::string*) {
                                     const std::string name = FileNameOf(entry.path);
                                     *out = SharedMusicFile(
                                         MakeStage3Course(CourseDigit(name), IsEasy(name)).music);
                                     return true;
                                 });

const FileRegistrar kStage3Charts(Paths("Data\\Score\\", "S3_Tavi#~.bsq"),
                                  [](const manifest::Entry& entry, Bytes* out, std::string*) {
                                      const std::string name = FileNameOf(entry.path);
                                      *out = ChartFile(
                                          MakeStage3Course(CourseDigit(name), IsEasy(name)).chart);
                                      return true;
                                  });

}  // namespace

}  // namespace datagen::music
