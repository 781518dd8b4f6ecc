// The rendered music itself: the notes a chart asks for can be heard where the game judges
// them, the levels are sane, and the same sources always give the same bytes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>
#include <vector>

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

std::vector<double> ChangeEnergy(const std::vector<int16_t>& samples) {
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

// The largest distance from a wanted note to the onset found near it: where the energy, within
// 50 ms of the note, first climbs a quarter of the way from its quietest before the note to its
// loudest after it. A
// rise that small against the whole voice is no note at all.
double WorstOnsetError(const Piece& voice, const std::vector<double>& wantedMs) {
    Synthesizer synthesizer;
    const std::vector<double> energy = ChangeEnergy(synthesizer.Render(voice));
    const double loudest = *std::max_element(energy.begin(), energy.end());
    const long reach = long(50.0 * kSampleRate / 1000.0 / kFrame);
    double worst = 0;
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
        worst = std::max(worst, error);
    }
    return worst;
}

std::vector<double> TargetTimes(const Chart& chart) {
    std::vector<double> times;
    for (size_t r = 0; r < chart.rows.size(); ++r) {
        if (chart.rows[r].HasBeat() || chart.rows[r].HasCue3())
            times.push_back(timing::TargetMs(int(r), chart.elapse));
    }
    return times;
}

TEST(ChartedNotes, TheTargetVoiceSoundsOnEveryTargetOfEachStage) {
    const Stage1Song song = MakeStage1Song(0);
    EXPECT_LE(WorstOnsetError(song.music.OnlyChannels({kLeadChannel}), TargetTimes(song.chart)),
              15);

    // Stage 2: a letter's phrase over one pass, struck on its rows from the start of the pass.
    const LetterPhrase phrase = MakeLetterPhrase('A');
    std::vector<double> strikes;
    const int passRows = kStage2SongFacts[0].rowsPerPass;
    for (int i = 0; i < passRows; ++i) {
        if (phrase.chart.rows[size_t(i) % phrase.chart.rows.size()].HasBeat())
            strikes.push_back(i * phrase.chart.elapse);
    }
    EXPECT_LE(
        WorstOnsetError(SongWithPhrase(0, 'A').OnlyChannels({phrase.instrument.channel}), strikes),
        15);

    const Course duet = MakeStage3Course(0, false);
    EXPECT_LE(
        WorstOnsetError(duet.music.OnlyChannels({duet.lumo.channel}), TargetTimes(duet.chart)), 15);
    const Course answers = MakeStage4Course(0);
    EXPECT_LE(WorstOnsetError(answers.music.OnlyChannels({answers.lumo.channel}),
                              TargetTimes(answers.chart)),
              15);
    // The rival's chart sounds where the rival strikes it; bowed-string pizzicato speaks a
    // little later than the mallets the child plays to.
    const Course plucked = MakeStage4Course(2);
    EXPECT_LE(WorstOnsetError(plucked.music.OnlyChannels({plucked.partner.channel}),
                              TargetTimes(plucked.partnerChart)),
              30);
    const Course session = MakeStage5Course(0);
    EXPECT_LE(WorstOnsetError(session.music.OnlyChannels({session.partner.channel}),
                              TargetTimes(session.chart)),
              15);
}

TEST(ChartedNotes, OnsetsAreFoundOnlyWhereNotesStart) {
    // The detector itself: a voice whose notes start a beat late is a beat off its chart.
    const Stage1Song song = MakeStage1Song(1);
    Piece late = song.music.OnlyChannels({kLeadChannel});
    for (NoteEvent& note : late.notes) note.startMs += 2 * song.chart.elapse;
    EXPECT_GT(WorstOnsetError(late, TargetTimes(song.chart)), 100);
}

TEST(RenderedMusic, LevelsStayBelowClippingAndAreHeard) {
    Synthesizer synthesizer;
    for (const Piece& piece :
         {MakeStage1Song(2).music, MakeStage3Course(1, false).music, MakeStage2Song(3)}) {
        const std::vector<int16_t> samples = synthesizer.Render(piece);
        int peak = 0;
        double sum = 0;
        for (int16_t s : samples) {
            peak = std::max(peak, std::abs(int(s)));
            sum += double(s) * s;
        }
        const double rms = std::sqrt(sum / samples.size()) / 32768.0;
        EXPECT_LT(peak, 32000);
        EXPECT_GT(rms, 0.03);
        EXPECT_LT(rms, 0.3);
        EXPECT_EQ(long(samples.size()), SampleAt(piece.lengthMs + piece.tailMs));
    }
}

TEST(RenderedMusic, TheSamePieceGivesTheSameBytesOnAnyThread) {
    const Piece piece = MakeStage2Song(2);
    const Bytes first = RenderWavFile(piece);
    RenderWavFile(MakeStage2Song(0));  // whatever ran before on this thread
    EXPECT_EQ(RenderWavFile(piece), first);
    Bytes elsewhere;
    std::thread([&] { elsewhere = RenderWavFile(MakeStage2Song(2)); }).join();
    EXPECT_EQ(elsewhere, first);
    EXPECT_EQ(WriteChart(MakeStage4Course(2).chart), WriteChart(MakeStage4Course(2).chart));
}

}  // namespace
