#include "music/level_search.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "music/loudness_plan.h"
#include "music/synth.h"

namespace datagen::music {
namespace {

// Room under the ceiling for what rounding to 16 bits and another meter's reading may add.
constexpr double kPeakMarginDb = 0.3;
// The meter reads the sound again after each step, three times at most: its silence gate does
// not scale with the sound, so a second reading corrects the first.
constexpr int kReadings = 3;
// A gain this small is not applied; the search ends.
constexpr double kSettledDb = 0.01;
// How far a scaled sound's true peak may stray from the gain times the old one: the samples are
// rounded to float after scaling, and the meter's oversampling filter sums a few of them.
constexpr double kScaleSlack = 1e-5;

bool Settled(double gainDb) {
    return std::abs(gainDb) < kSettledDb;
}

// How much louder the sound may get before its true peak reaches the ceiling.
double Room(double truePeakDb) {
    return plan::kTruePeakCeilingDb - kPeakMarginDb - truePeakDb;
}

double FigureOf(const Loudness& loudness, Figure figure) {
    return figure == Figure::kIntegrated ? loudness.integrated : loudness.momentaryMax;
}

// What the meter's true-peak reading can be now, known without reading it: the peak scales
// with the samples, so one reading and the gains applied since bound the next, widened by the
// meter's rounding of its linear figure.
class PeakBounds {
  public:
    explicit PeakBounds(const Loudness& reading) {
        const double figure =
            reading.truePeak > Loudness{}.truePeak ? DecibelsToGain(reading.truePeak) : 0;
        low_ = std::max(0.0, figure - kTruePeakStep / 2) * (1 - kScaleSlack);
        high_ = (figure + kTruePeakStep / 2) * (1 + kScaleSlack);
    }
    void Scale(double gain) {
        low_ *= gain * (1 - kScaleSlack);
        high_ *= gain * (1 + kScaleSlack);
    }
    // The lowest and the highest reading, in dBFS.
    double LowestDb() const {
        return ReadingDb(std::floor(low_ / kTruePeakStep) * kTruePeakStep * (1 - kScaleSlack));
    }
    double HighestDb() const {
        return ReadingDb(std::ceil(high_ / kTruePeakStep) * kTruePeakStep * (1 + kScaleSlack));
    }

  private:
    // A figure of zero leaves the reading at its floor, as the meter does.
    static double ReadingDb(double figure) {
        return figure > 0 ? 20 * std::log10(figure) : Loudness{}.truePeak;
    }
    double low_ = 0;  // linear, before the meter rounds it
    double high_ = 0;
};

float ApplyGain(std::vector<float>& samples, double gainDb) {
    const float gain = float(DecibelsToGain(gainDb));
    for (float& s : samples) s *= gain;
    return gain;
}

}  // namespace

double GainToward(double measuredLufs, double targetLufs, const Loudness& loudness) {
    const double wanted = targetLufs - measuredLufs;
    return std::min(wanted, Room(loudness.truePeak));
}

// The true peak is read only while it may decide the gain: after the first reading, a reading
// without it gives the loudness, and the peak's bounds tell whether the ceiling could come
// before the target. The gains are the ones reading the peak every time would give.
void LevelTo(std::vector<float>& samples, Figure figure, double targetLufs) {
    std::optional<PeakBounds> peak;
    for (int reading = 0; reading < kReadings; ++reading) {
        std::optional<double> gainDb;
        if (peak) {
            const Loudness loudness = MeasureLoudness(samples, kSampleRate, PeakReading::kNone);
            const double wanted = targetLufs - FigureOf(loudness, figure);
            const double leastRoom = Room(peak->HighestDb()), mostRoom = Room(peak->LowestDb());
            if (leastRoom > wanted) {
                gainDb = wanted;
            } else if (mostRoom < wanted && Settled(leastRoom) && Settled(mostRoom)) {
                return;  // held at the ceiling, where it already is
            }
        }
        if (!gainDb) {
            const Loudness loudness = MeasureLoudness(samples, kSampleRate);
            gainDb = GainToward(FigureOf(loudness, figure), targetLufs, loudness);
            peak.emplace(loudness);
        }
        if (Settled(*gainDb)) return;
        peak->Scale(ApplyGain(samples, *gainDb));
    }
}

void StemTo(std::vector<float>& samples, double lufs) {
    for (int reading = 0; reading < kReadings; ++reading) {
        const double gainDb =
            lufs - MeasureLoudness(samples, kSampleRate, PeakReading::kNone).integrated;
        if (Settled(gainDb)) return;
        ApplyGain(samples, gainDb);
    }
}

}  // namespace datagen::music
