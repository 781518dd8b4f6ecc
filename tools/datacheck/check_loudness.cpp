// The loudness part of `dodoree-data check`: every sound of the tree measured by FFmpeg's EBU R128
// meter against the loudness plan. Music at the plan's integrated loudness, a listening page's
// two parts level with each other, effects over the music they sound over, each stage-2 letter's
// phrase near its song with room to spare when both play at full volume, and no true peak over
// the ceiling anywhere.

#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "figures.h"
#include "manifest/manifest.h"
#include "music/loudness.h"
#include "music/loudness_plan.h"
#include "music/phrase_pass.h"
#include "music/stage2_songs.h"
#include "pipeline/parallel.h"
#include "tree_files.h"

namespace {

namespace plan = datagen::music::plan;
using datagen::music::Loudness;
using datagen::music::MeasureLoudness;

// Measures each WAV of the manifest once, then judges the figures in three passes: file by file,
// the two parts of each listening page, and each letter's phrase laid over its song. MeasureAll
// must run first, since the passes only look sounds up in its map, keyed by the manifest's
// spelling of the path. A sound that could not be read is absent from that map and gets no problem
// of its own here. Problems go into the returned list, figures into report. The rate below is
// handed to the meter and to PhrasePass whatever a file's header says.
constexpr int kSampleRate = 22050;

// The samples stay beside their figures because CheckPhrases builds phrases from them and mixes
// those with the song.
struct Sound {
    std::vector<float> samples;
    Loudness loudness;
};

// Every sound of the tree, read and measured, several at a time.
std::map<std::string, Sound> MeasureAll(const std::string& root) {
    std::vector<std::string> paths;
    for (const manifest::Entry& e : manifest::Entries()) {
        if (e.kind == manifest::Kind::Wav) paths.push_back(e.path);
    }
    // One slot per path, sized before the jobs start: each job writes only its own index, so no
    // lock is needed. A slot left empty marks a sound that could not be read.
    std::vector<std::optional<Sound>> measured(paths.size());
    // hardware_concurrency may return 0 when the count is unknown, so at least one job is asked
    // for.
    datagen::ForEachInParallel(
        paths.size(), int(std::max(1u, std::thread::hardware_concurrency())), [&](size_t i) {
            std::optional<std::vector<float>> samples = ReadTreeSamples(root, paths[i]);
            if (!samples) return;  // the format check reports it
            // Measured before the next line moves the samples away.
            const Loudness loudness = MeasureLoudness(*samples, kSampleRate);
            measured[i] = Sound{std::move(*samples), loudness};
        });
    // Filled after the parallel part, on one thread. The map's order also makes the report come
    // out sorted by path, whichever job finished first.
    std::map<std::string, Sound> sounds;
    for (size_t i = 0; i < paths.size(); ++i) {
        if (measured[i]) sounds.emplace(paths[i], std::move(*measured[i]));
    }
    return sounds;
}

// Judges each sound alone by its role in the plan, while tracking the quietest and loudest music
// for a closing line on the spread.
void CheckFiles(const std::map<std::string, Sound>& sounds, std::vector<std::string>& problems,
                std::vector<std::string>& report) {
    // These point into the map, which is const here, so they hold until the end of the function.
    const Sound* quietest = nullptr;
    const Sound* loudest = nullptr;
    std::string quietestPath, loudestPath;
    for (const auto& [path, sound] : sounds) {
        const Loudness& l = sound.loudness;
        // Tested ahead of the switch so that the ceiling covers every role, phrase sounds
        // included.
        if (l.truePeak > plan::kTruePeakCeilingDb) {
            problems.push_back(path + ": true peak " + Figure(l.truePeak) + " dBFS, over " +
                               Figure(plan::kTruePeakCeilingDb));
        }
        switch (plan::RoleOf(path)) {
            case plan::Role::kMusic:
                report.push_back("loudness: " + path + ": " + Figure(l.integrated) +
                                 " LUFS, true peak " + Figure(l.truePeak) + " dBFS");
                // Off in either direction counts; exactly at the tolerance still passes.
                if (std::abs(l.integrated - plan::kMusicLufs) > plan::kMusicToleranceLu) {
                    problems.push_back(path + ": music at " + Figure(l.integrated) + " LUFS, not " +
                                       Figure(plan::kMusicLufs) + " +-" +
                                       Figure(plan::kMusicToleranceLu));
                }
                if (!quietest || l.integrated < quietest->loudness.integrated) {
                    quietest = &sound;
                    quietestPath = path;
                }
                if (!loudest || l.integrated > loudest->loudness.integrated) {
                    loudest = &sound;
                    loudestPath = path;
                }
                break;
            case plan::Role::kEffect: {
                // With its music absent from the map an effect has nothing to be compared with: it
                // gets no figure and no balance problem, though its peak was tested above.
                const auto music = sounds.find(std::string(plan::MusicUnder(path)));
                if (music == sounds.end()) break;
                // The effect's loudest 400 ms are set against the music's loudness over its whole
                // length: -12 LUFS over music at -18 LUFS gives 6 LU.
                const double over = l.momentaryMax - music->second.loudness.integrated;
                report.push_back("loudness: " + path + ": loudest 400 ms " +
                                 Figure(l.momentaryMax) + " LUFS, " + Figure(over) + " LU over " +
                                 music->first + ", true peak " + Figure(l.truePeak) + " dBFS");
                if (std::abs(over - plan::kEffectOverMusicLu) > plan::kEffectToleranceLu) {
                    problems.push_back(path + ": its loudest 400 ms are " + Figure(over) +
                                       " LU over its music, not " +
                                       Figure(plan::kEffectOverMusicLu) + " +-" +
                                       Figure(plan::kEffectToleranceLu));
                }
                break;
            }
            case plan::Role::kPhraseSound:
                break;  // measured as the phrases they make
        }
    }
    // Both pointers are set by the first music met, so testing one is enough. A tree without
    // readable music gets no spread line.
    if (quietest) {
        report.push_back("loudness: music from " + Figure(quietest->loudness.integrated) + " (" +
                         quietestPath + ") to " + Figure(loudest->loudness.integrated) + " (" +
                         loudestPath + ") LUFS, a spread of " +
                         Figure(loudest->loudness.integrated - quietest->loudness.integrated) +
                         " LU");
    }
}

// Compares the integrated loudness of a page's two parts, in either direction: -17 and -18.5 LUFS
// are 1.5 LU apart. A page with one part unread is skipped.
void CheckListeningPages(const std::map<std::string, Sound>& sounds,
                         std::vector<std::string>& problems) {
    for (int page = 1; page <= 4; ++page) {
        const std::string base = "Data\\SessionAccount\\S4S" + std::to_string(page);
        const auto lumo = sounds.find(base + "_Lumo.wav");
        const auto rival = sounds.find(base + "_Rival.wav");
        if (lumo == sounds.end() || rival == sounds.end()) continue;
        const double apart = lumo->second.loudness.integrated - rival->second.loudness.integrated;
        if (std::abs(apart) > plan::kPartsWithinLu) {
            problems.push_back(lumo->first + ": " + Figure(apart) + " LU from " + rival->first +
                               ", more than " + Figure(plan::kPartsWithinLu));
        }
    }
}

// Rebuilds each letter's phrase from its chart and its numbered sounds, then measures it alone for
// balance and summed with its song for headroom.
void CheckPhrases(const std::string& root, const std::map<std::string, Sound>& sounds,
                  std::vector<std::string>& problems, std::vector<std::string>& report) {
    for (const auto& song : datagen::music::kStage2SongFacts) {
        const auto music = sounds.find(song.music);
        if (music == sounds.end()) continue;
        // Each character of the string is one letter, which names both a chart and a folder of
        // sounds.
        for (const char* letter = song.letters; *letter; ++letter) {
            const std::string chartPath = std::string("Data\\Score\\Scene2_") + *letter + ".Bsq";
            std::optional<CScore> chart = ReadTreeChart(root, chartPath);
            if (!chart) continue;
            std::vector<std::vector<float>> letterSounds;
            // The letter picks its count of sounds by distance from 'A', so 'C' reads index 2;
            // letters must be capitals within that table.
            for (int v = 1; v <= manifest::kPhraseSounds[*letter - 'A']; ++v) {
                const auto sound = sounds.find(std::string("Data\\Scene2\\SoundSource\\") +
                                               *letter + "\\" + std::to_string(v) + ".Wav");
                // An unread sound still takes its place as an empty vector. Sound v must stay at
                // index v - 1, or the later ones would shift onto wrong numbers.
                letterSounds.push_back(sound == sounds.end() ? std::vector<float>()
                                                             : sound->second.samples);
            }
            const std::vector<float>& songSamples = music->second.samples;
            // The song's sample count is passed along because the sum below reads pass[i] for
            // every sample of the song.
            const std::vector<float> pass =
                datagen::music::PhrasePass(ChartRows(*chart), chart->GetElapse(), song.rowsPerPass,
                                           letterSounds, songSamples.size(), kSampleRate);
            // A copy, since the song's own samples serve its other letters too.
            std::vector<float> both = songSamples;
            // A plain float sum does not clip: 0.8 and 0.5 give 1.3, so the meter still sees how
            // far the mix goes over full scale.
            for (size_t i = 0; i < both.size(); ++i) both[i] += pass[i];
            // Only the integrated loudness of the phrase alone is used, so no peak reading is
            // asked for.
            const double phraseLufs =
                MeasureLoudness(pass, kSampleRate, datagen::music::PeakReading::kNone).integrated;
            const double apart = phraseLufs - music->second.loudness.integrated;
            const double bothPeak = MeasureLoudness(both, kSampleRate).truePeak;
            report.push_back(std::string("loudness: phrase ") + *letter + ": " +
                             Figure(phraseLufs) + " LUFS, " + Figure(apart) + " LU from " +
                             song.music + ", together true peak " + Figure(bothPeak) + " dBFS");
            if (std::abs(apart) > plan::kPhraseWithinLu) {
                problems.push_back(chartPath + ": its phrase is " + Figure(apart) +
                                   " LU from its song, more than " + Figure(plan::kPhraseWithinLu));
            }
            // Headroom counts down from 0 dBFS, hence the sign: with 1 dB asked for, a peak of
            // -0.5 dBFS would be reported and -1.5 would pass.
            if (bothPeak > -plan::kPhraseHeadroomDb) {
                problems.push_back(chartPath + ": its phrase over its song peaks at " +
                                   Figure(bothPeak) + " dBFS, with less than " +
                                   Figure(plan::kPhraseHeadroomDb) + " dB of headroom");
            }
        }
    }
}

}  // namespace

std::vector<std::string> CheckLoudness(const std::string& root, std::vector<std::string>& report) {
    std::vector<std::string> problems;
    const std::map<std::string, Sound> sounds = MeasureAll(root);
    CheckFiles(sounds, problems, report);
    CheckListeningPages(sounds, problems);
    CheckPhrases(root, sounds, problems, report);
    return problems;
}
