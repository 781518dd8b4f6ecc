// The music part of `dodoree-data check`: every sound in the one format the game's music is
// made in, every chart with targets, the stage-2 songs in step with their letters' phrases, and
// every course's music lasting until its chart has left the song meter.

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "manifest/manifest.h"
#include "music/stage2_songs.h"
#include "tree_files.h"

namespace {

using datagen::music::kStage2SongFacts;

constexpr unsigned kMusicRate = 22050;
// A stage-2 pass may run this much over its loop length; its music may fall this much (a
// sample) short of the pass.
constexpr double kPassSlackMs = 6;
constexpr double kMusicShortfallMs = 0.1;

double LengthMs(const WavSound& wav) {
    return wav.sampleBytes / double(wav.format.blockAlign) * 1000.0 / wav.format.samplesPerSecond;
}

void CheckFormats(const std::string& root, std::vector<std::string>& problems) {
    for (const manifest::Entry& e : manifest::Entries()) {
        if (e.kind == manifest::Kind::Wav) {
            const std::optional<WavSound> wav = ReadTreeSound(root, e.path);
            if (!wav) continue;  // the general check reports it
            const PcmFormatRecord& f = wav->format;
            if (f.channels != 1 || f.bitsPerSample != 16 || f.samplesPerSecond != kMusicRate ||
                f.blockAlign != 2 || f.averageBytesPerSecond != 2 * kMusicRate) {
                problems.push_back(e.path + ": not 16-bit mono PCM at 22050 Hz");
            }
        } else if (e.kind == manifest::Kind::Bsq) {
            const std::optional<CScore> chart = ReadTreeChart(root, e.path);
            if (chart && chart->GetTargetCount() == 0)
                problems.push_back(e.path + ": a chart without targets");
        }
    }
}

void CheckStage2(const std::string& root, std::vector<std::string>& problems) {
    for (const auto& song : kStage2SongFacts) {
        std::optional<double> elapse;
        for (const char* letter = song.letters; *letter; ++letter) {
            const std::string path = std::string("Data\\Score\\Scene2_") + *letter + ".Bsq";
            const std::optional<CScore> phrase = ReadTreeChart(root, path);
            if (!phrase) continue;
            if (song.rowsPerPass % phrase->GetRowCount() != 0) {
                problems.push_back(path + ": its rows do not divide the song's pass");
            }
            if (elapse && *elapse != phrase->GetElapse()) {
                problems.push_back(path +
                                   ": its row length differs from the other letters of its song");
            }
            elapse = phrase->GetElapse();
        }
        if (!elapse) continue;
        const double passMs = song.rowsPerPass * *elapse;
        if (passMs < song.loopLength + 0.5 || passMs > song.loopLength + kPassSlackMs) {
            problems.push_back(std::string(song.music) + ": its phrases' pass of " +
                               std::to_string(passMs) +
                               " ms does not end just after the loop length");
        }
        const std::optional<WavSound> music = ReadTreeSound(root, song.music);
        // The music must last the whole pass: the game restarts it only on a row tick.
        if (music && LengthMs(*music) < passMs - kMusicShortfallMs) {
            problems.push_back(std::string(song.music) + ": lasts " +
                               std::to_string(LengthMs(*music)) + " ms, its pass " +
                               std::to_string(passMs) + " ms");
        }
    }
}

struct CourseFiles {
    const char* music;
    const char* chart;
};

const CourseFiles kCourses[] = {
    {"Data\\Scene3\\C1_Bgm.wav", "Data\\Score\\S3_Tavi1.bsq"},
    {"Data\\Scene3\\C2_Bgm.wav", "Data\\Score\\S3_Tavi2.bsq"},
    {"Data\\Scene3\\C3_Bgm.wav", "Data\\Score\\S3_Tavi3.bsq"},
    {"Data\\Scene3\\C1_Bgm_Easy.wav", "Data\\Score\\S3_Tavi1_Easy.bsq"},
    {"Data\\Scene3\\C2_Bgm_Easy.wav", "Data\\Score\\S3_Tavi2_Easy.bsq"},
    {"Data\\Scene3\\C3_Bgm_Easy.wav", "Data\\Score\\S3_Tavi3_Easy.bsq"},
    {"Data\\Scene4\\Razzo_Bgm.wav", "Data\\Score\\S4_Razzo_vs_Lumo.bsq"},
    {"Data\\Scene4\\Vardo_Bgm.wav", "Data\\Score\\S4_Vardo_vs_Lumo.bsq"},
    {"Data\\Scene4\\Corra_Bgm.wav", "Data\\Score\\S4_Corra_vs_Lumo.bsq"},
    {"Data\\Scene4\\Senna_Bgm.wav", "Data\\Score\\S4_Senna_vs_Lumo.bsq"},
    {"Data\\Scene5\\Mimsi_Bgm.wav", "Data\\Score\\S5_Mimsi.bsq"},
    {"Data\\Scene5\\Quillo_Bgm.wav", "Data\\Score\\S5_Quillo.bsq"},
    {"Data\\Scene5\\Dumbro_Bgm.wav", "Data\\Score\\S5_Dumbro.bsq"},
    {"Data\\Scene5\\Zibbi_Bgm.wav", "Data\\Score\\S5_Zibbi.bsq"},
};

// A course plays until its last row has left the meter, 19 rows after the last row of the chart,
// counted from the start of its music.
void CheckCourses(const std::string& root, std::vector<std::string>& problems) {
    for (const CourseFiles& course : kCourses) {
        const std::optional<WavSound> music = ReadTreeSound(root, course.music);
        const std::optional<CScore> chart = ReadTreeChart(root, course.chart);
        if (!music || !chart) continue;
        const double playMs = (chart->GetRowCount() + 19) * chart->GetElapse();
        if (LengthMs(*music) < playMs) {
            problems.push_back(std::string(course.music) + ": ends before " + course.chart +
                               " has been played");
        }
    }
}

}  // namespace

std::vector<std::string> CheckMusic(const std::string& root) {
    std::vector<std::string> problems;
    CheckFormats(root, problems);
    CheckStage2(root, problems);
    CheckCourses(root, problems);
    return problems;
}
