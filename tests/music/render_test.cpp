// The rendered music itself: the notes a chart asks for can be heard where the game judges
// them, the levels are sane, and the same sources always give the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "music/course.h"
#include "music/loudness.h"
#include "music/loudness_plan.h"
#include "music/output.h"
#include "music/stage1.h"
#include "music/stage2.h"
#include "music/stage3.h"
#include "music/stage4.h"
#include "music/stage5.h"
#include "music/synth.h"
#include "music/timing.h"

namespace {

using namespace datagen::music;
using datagen::Bytes;

// The energy of the sound's changes (its first difference) in frames of 2.5 ms: a note's
// attack fills it even while the note before still rings.
constexpr int kFrame = 55;

std::vector<double> ChangeEnergy(const std::vector<float>& samples) {
    std::vector<double> energy;
    for (size_t at = 1; at + kFrame <= samples.size(); at += kFrame) {
        double sum = 0;
        for (size_t i = at; i < at + kFrame; ++i) {
            const double change = double(samples[i]) - samples[i - 1];
            sum += change * change;
        }
        energy.push_back(sum);
    }
    return energy;
}

double FrameMs(size_t frame) {
    return double(frame * kFrame) * 1000.0 / kSampleRate;
}

// For each wanted note, the distance to the onset found near it: where the energy, within 50 ms
// of the note, first climbs a quarter of the way from its quietest before the note to its
// loudest after it. A rise that small against the whole voice is no note at all (1e9).
std::vector<double> OnsetErrors(const std::vector<double>& energy,
                                const std::vector<double>& wantedMs) {
    const double loudest = *std::max_element(energy.begin(), energy.end());
    const long reach = long(50.0 * kSampleRate / 1000.0 / kFrame);
    std::vector<double> errors;
    for (double wanted : wantedMs) {
        const long centre = long(wanted * kSampleRate / 1000.0 / kFrame);
        const long from = std::max(0L, centre - reach),
                   to = std::min(long(energy.size()) - 1, centre + reach);
        const auto quietest = std::min_element(energy.begin() + from, energy.begin() + centre + 1);
        const double low = *quietest;
        const double high = *std::max_element(energy.begin() + centre, energy.begin() + to + 1);
        double error = 1e9;
        if (high - low > loudest * 0.01) {
            long f = quietest - energy.begin();
            while (energy[size_t(f)] < low + (high - low) / 4) ++f;
            error = std::abs(FrameMs(size_t(f)) - wanted);
        }
        errors.push_back(error);
    }
    return errors;
}

double WorstOnsetError(const Piece& voice, const std::vector<double>& wantedMs) {
    Synthesizer synthesizer;
    const std::vector<double> errors =
        OnsetErrors(ChangeEnergy(synthesizer.Render(voice)), wantedMs);
    return *std::max_element(errors.begin(), errors.end());
}

// Every note start in a voice heard alone: a frame whose energy is four times its least over
// the 20 ms before, a fiftieth of the voice's loudest and a quarter of the loudest of the 100 ms
// before (a loud strike's echo is no note), 40 ms or more after the last start.
std::vector<double> OnsetTimes(const std::vector<double>& energy) {
    const double loudest = *std::max_element(energy.begin(), energy.end());
    std::vector<double> onsets;
    for (size_t f = 40; f < energy.size(); ++f) {
        const auto before = energy.begin() + long(f);
        const double least = *std::min_element(before - 8, before);
        const double recent = *std::max_element(before - 40, before);
        if (energy[f] < loudest / 50 || energy[f] < 4 * least || energy[f] < recent / 4) continue;
        if (!onsets.empty() && FrameMs(f) - onsets.back() < 40) continue;
        onsets.push_back(FrameMs(f));
    }
    return onsets;
}

// The share of a voice's onsets that stand within 35 ms of a wanted note.
double ShareOnTargets(const std::vector<double>& onsets, const std::vector<double>& wantedMs) {
    size_t near = 0;
    for (double onset : onsets) {
        near += std::any_of(wantedMs.begin(), wantedMs.end(),
                            [&](double wanted) { return std::abs(onset - wanted) <= 35; });
    }
    return onsets.empty() ? 0 : double(near) / double(onsets.size());
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    return values[std::min(values.size() - 1, size_t(share * double(values.size())))];
}

std::vector<double> TargetTimes(const Chart& chart) {
    std::vector<double> times;
    for (size_t r = 0; r < chart.rows.size(); ++r) {
        if (chart.rows[r].HasBeat() || chart.rows[r].HasCue3())
            times.push_back(timing::TargetMs(int(r), chart.elapse));
    }
    return times;
}

struct StageVoice {
    std::string name;
    Piece voice;                    // the voice the targets are played on, alone
    std::vector<double> targetsMs;  // after the music starts
    double worstMs;                 // the farthest a target's onset may be from it
    bool onlyTargets = true;        // the voice plays nothing but its targets
};

std::vector<StageVoice> StageVoices() {
    std::vector<StageVoice> voices;
    for (int n = 0; n < 3; ++n) {
        const Stage1Song song = MakeStage1Song(n);
        // The marimba sounds the easy chart's fish and nothing else; with the plucked strings
        // every fish of the normal chart sounds on time (the two together are not held to
        // sounding nowhere else: the detector finds more onsets in them than notes start).
        voices.push_back({"stage 1 song " + std::to_string(n + 1) + ", the marimba",
                          song.music.OnlyChannels({kLeadChannel}), TargetTimes(song.easyChart),
                          15});
        voices.push_back({"stage 1 song " + std::to_string(n + 1) + ", both voices",
                          song.music.OnlyChannels({kLeadChannel, kStage1NormalChannel}),
                          TargetTimes(song.chart), 15, false});
    }
    // Stage 2: a letter's phrase over one pass, struck on its rows from the start of the pass.
    const LetterPhrase phrase = MakeLetterPhrase('A');
    std::vector<double> strikes;
    const int passRows = kStage2SongFacts[0].rowsPerPass;
    for (int i = 0; i < passRows; ++i) {
        if (phrase.chart.rows[size_t(i) % phrase.chart.rows.size()].HasBeat())
            strikes.push_back(i * phrase.chart.elapse);
    }
    voices.push_back({"stage 2, letter A's phrase",
                      SongWithPhrase(0, 'A').OnlyChannels({phrase.instrument.channel}), strikes,
                      15});
    for (int course = 0; course < 3; ++course) {
        for (bool easy : {false, true}) {
            const Course duet = MakeStage3Course(course, easy);
            const std::string name =
                "stage 3 course " + std::to_string(course + 1) + (easy ? " easy" : "");
            voices.push_back({name + ", Lumo", duet.music.OnlyChannels({duet.lumo.channel}),
                              TargetTimes(duet.chart), 15});
            voices.push_back({name + ", Tavi", duet.music.OnlyChannels({duet.partner.channel}),
                              TargetTimes(duet.partnerChart), 15});
        }
    }
    for (int rival = 0; rival < kStage4Rivals; ++rival) {
        const Course answers = MakeStage4Course(rival);
        const std::string name = "stage 4 course " + std::to_string(rival + 1);
        voices.push_back({name + ", Lumo", answers.music.OnlyChannels({answers.lumo.channel}),
                          TargetTimes(answers.chart), 15});
        // The rival's calls sound where it strikes its chart, the slow winds issued early. A
        // wind's breath and vibrato rise and fall within its notes, so only its targets are
        // looked for; the music box's repeated notes hardly rise at all.
        if (rival < 3) {
            voices.push_back({name + ", the rival",
                              answers.music.OnlyChannels({answers.partner.channel}),
                              TargetTimes(answers.partnerChart), 30, false});
        }
    }
    const Course session = MakeStage5Course(0);
    voices.push_back({"stage 5 course 1, the rival",
                      session.music.OnlyChannels({session.partner.channel}),
                      TargetTimes(session.chart), 15});
    return voices;
}

TEST(ChartedNotes, TheTargetVoiceSoundsOnEveryTargetAndNowhereElse) {
    Synthesizer synthesizer;
    for (const StageVoice& stage : StageVoices()) {
        const std::vector<double> energy = ChangeEnergy(synthesizer.Render(stage.voice));
        const std::vector<double> errors = OnsetErrors(energy, stage.targetsMs);
        const std::vector<double> onsets = OnsetTimes(energy);
        const double share = ShareOnTargets(onsets, stage.targetsMs);
        std::printf(
            "%-30s %3zu targets, %3zu onsets, %5.1f %% on targets; target to onset "
            "median %.1f, p95 %.1f, max %.1f ms\n",
            stage.name.c_str(), stage.targetsMs.size(), onsets.size(), 100 * share,
            Percentile(errors, 0.5), Percentile(errors, 0.95), Percentile(errors, 1.0));
        EXPECT_LE(Percentile(errors, 1.0), stage.worstMs) << stage.name;
        if (stage.onlyTargets) {
            EXPECT_EQ(share, 1.0) << stage.name;
        }
    }
}

TEST(ChartedNotes, NotesOffTheTargetsAreFoundAsStrayOnsets) {
    // The detector itself: the tune's notes no one presses, played back on the marimba.
    const Stage1Song song = MakeStage1Song(0);
    Piece whole = song.music.OnlyChannels({kLeadChannel, kCounterChannel});
    for (NoteEvent& note : whole.notes) note.channel = kLeadChannel;
    Synthesizer synthesizer;
    const std::vector<double> onsets = OnsetTimes(ChangeEnergy(synthesizer.Render(whole)));
    EXPECT_LT(ShareOnTargets(onsets, TargetTimes(song.chart)), 0.8);
}

TEST(ChartedNotes, OnsetsAreFoundOnlyWhereNotesStart) {
    // The detector itself: a voice whose notes start a beat late is a beat off its chart.
    const Stage1Song song = MakeStage1Song(1);
    Piece late = song.music.OnlyChannels({kLeadChannel});
    for (NoteEvent& note : late.notes) note.startMs += 2 * song.chart.elapse;
    EXPECT_GT(WorstOnsetError(late, TargetTimes(song.chart)), 100);
}

// The samples of a file as EncodeWav writes it: a 44-byte header, then 16-bit samples.
std::vector<float> SamplesOf(const Bytes& file) {
    std::vector<float> samples;
    for (size_t i = 44; i + 1 < file.size(); i += 2)
        samples.push_back(float(int16_t(file[i] | file[i + 1] << 8)) / 32767.0f);
    return samples;
}

TEST(RenderedMusic, FilesAreMadeAtThePlansLoudnessUnderTheCeiling) {
    for (const Piece& piece : {MakeStage1Song(2).music, MakeStage3Course(1, false).music,
                               MakeStage2Song(3), PartPiece(MakeStage4Course(1), true, false)}) {
        const std::vector<float> samples = SamplesOf(MusicFile(piece));
        const Loudness loudness = MeasureLoudness(samples, kSampleRate);
        EXPECT_NEAR(loudness.integrated, plan::kMusicLufs, 0.2);
        EXPECT_LE(loudness.truePeak, plan::kTruePeakCeilingDb);
        EXPECT_EQ(long(samples.size()), SampleAt(piece.lengthMs + piece.tailMs));
    }
    Piece tap;
    tap.instruments.push_back(MakeInstrument(0, 12, 120));
    tap.Add({0, 200, 0, 60, 110});
    tap.lengthMs = 200;
    tap.tailMs = 300;
    const Loudness effect = MeasureLoudness(SamplesOf(EffectFile(tap)), kSampleRate);
    EXPECT_NEAR(effect.momentaryMax, plan::kMusicLufs + plan::kEffectOverMusicLu, 0.2);
    EXPECT_LE(effect.truePeak, plan::kTruePeakCeilingDb);
}

TEST(RenderedMusic, AVoiceIsMixedAtItsOwnLoudnessOverTheRest) {
    const Course course = MakeStage4Course(0);
    Piece piece = course.music;
    piece.voices = {{{course.lumo.channel}, 6}};
    Piece withoutLumo = piece;
    std::erase_if(withoutLumo.notes,
                  [&](const NoteEvent& note) { return note.channel == course.lumo.channel; });
    Synthesizer synthesizer;
    const std::vector<float> mixed = RenderMix(synthesizer, piece);
    const std::vector<float> rest = RenderMix(synthesizer, withoutLumo);
    std::vector<float> voice(mixed.size());
    for (size_t i = 0; i < mixed.size(); ++i) voice[i] = mixed[i] - rest[i];
    EXPECT_NEAR(MeasureLoudness(rest, kSampleRate).integrated, plan::kMusicLufs, 0.1);
    EXPECT_NEAR(MeasureLoudness(voice, kSampleRate).integrated, plan::kMusicLufs + 6, 0.1);
}

TEST(RenderedMusic, ASharedFileIsTheMusicFileItselfAndOnlyForTheSamePiece) {
    Piece piece;
    piece.instruments = {MakeInstrument(0, 12, 110), MakeInstrument(1, 33, 90)};
    piece.Add({0, 300, 0, 64, 100});
    piece.Add({150, 600, 1, 40, 90});
    piece.lengthMs = 800;
    piece.tailMs = 400;
    piece.voices = {{{0}, 3}};
    const Bytes made = MusicFile(piece);
    EXPECT_EQ(SharedMusicFile(piece), made);
    EXPECT_EQ(SharedMusicFile(piece), made);  // the kept one
    Piece louder = piece;
    louder.voices[0].luOverRest = 6;
    EXPECT_NE(SharedMusicFile(louder), made);

    // Any one field changed gives another key.
    const std::function<void(Piece&)> changes[] = {
        [](Piece& p) { p.instruments[1].pan = 30; },
        [](Piece& p) { p.notes[0].key = 65; },
        [](Piece& p) { p.notes[1].startMs += 1; },
        [](Piece& p) { p.notes[0].bendSemitones = 1; },
        [](Piece& p) { p.tailMs = 500; },
        [](Piece& p) { p.loops = true; },
        [](Piece& p) { p.voices[0].channels = {1}; },
        [](Piece& p) { p.notes.pop_back(); },
    };
    for (const auto& change : changes) {
        Piece changed = piece;
        change(changed);
        EXPECT_NE(changed.Key(), piece.Key());
    }
    EXPECT_EQ(Piece(piece).Key(), piece.Key());
}

TEST(RenderedMusic, TheSamePieceGivesTheSameBytesOnAnyThreadAfterAnything) {
    const Piece piece = MakeStage2Song(2);
    const Bytes first = MusicFile(piece);
    MusicFile(MakeStage2Song(0));  // whatever ran before on this thread
    EXPECT_EQ(MusicFile(piece), first);
    // A letter's sound played after another on the same synthesiser, as a letter's level is
    // worked out, is the sound its own file holds.
    const LetterPhrase phrase = MakeLetterPhrase('B');
    Synthesizer synthesizer;
    const std::vector<float> alone = synthesizer.Render(PhraseSoundPiece(phrase, 2));
    synthesizer.Render(PhraseSoundPiece(phrase, 1));
    EXPECT_EQ(synthesizer.Render(PhraseSoundPiece(phrase, 2)), alone);
    Bytes elsewhere;
    std::thread([&] { elsewhere = MusicFile(MakeStage2Song(2)); }).join();
    EXPECT_EQ(elsewhere, first);
    EXPECT_EQ(WriteChart(MakeStage4Course(2).chart), WriteChart(MakeStage4Course(2).chart));
}

}  // namespace
