/*
 * Renders each channel of a piece alone, finds by least squares the gain at which each part went
 * into the mix, and compares the voices' parts with the others at the start of each voice note.
 * The parts are scaled by their gains before the note loop, so the levels read there are those of
 * the mix. Each note gets two comparisons: K-weighted energy, read from running sums, and energy
 * in a band around its pitch, filtered anew for each note and part.
 */
#include "music/voice_balance.h"

#include <algorithm>
#include <cmath>

#include "music/synth.h"

namespace datagen::music {
namespace {

constexpr double kPi = 3.14159265358979;

// A second-order filter with its coefficients already divided by a0. It remembers the last two
// inputs and outputs, so each signal needs a fresh filter; the default coefficients pass a signal
// unchanged.
struct Biquad {
    double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
    double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    double operator()(double x) {
        const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
        // The older values move first: x1 must reach x2 before x overwrites it, and likewise for
        // y.
        x2 = x1, x1 = x, y2 = y1, y1 = y;
        return y;
    }
};

// The two stages of the K weighting loudness is measured through (ITU-R BS.1770), designed for
// the sample rate as FFmpeg's meter designs them.
std::vector<double> KWeighted(const std::vector<float>& samples) {
    const double rate = kSampleRate;
    Biquad shelf, highPass;
    {
        const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
        const double k = std::tan(kPi * f0 / rate);
        const double vh = std::pow(10.0, gainDb / 20.0), vb = std::pow(vh, 0.4996667741545416);
        const double a0 = 1.0 + k / q + k * k;
        shelf.b0 = (vh + vb * k / q + k * k) / a0;
        shelf.b1 = 2.0 * (k * k - vh) / a0;
        shelf.b2 = (vh - vb * k / q + k * k) / a0;
        shelf.a1 = 2.0 * (k * k - 1.0) / a0;
        shelf.a2 = (1.0 - k / q + k * k) / a0;
    }
    {
        const double f0 = 38.13547087602444, q = 0.5003270373238773;
        const double k = std::tan(kPi * f0 / rate);
        const double a0 = 1.0 + k / q + k * k;
        // These sum to 0, so a constant offset in the samples adds nothing to the loudness once
        // the filter has settled.
        highPass.b0 = 1, highPass.b1 = -2, highPass.b2 = 1;
        highPass.a1 = 2.0 * (k * k - 1.0) / a0;
        highPass.a2 = (1.0 - k / q + k * k) / a0;
    }
    std::vector<double> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) out[i] = highPass(shelf(samples[i]));
    return out;
}

// A band pass an octave wide around `hz`.
Biquad BandPass(double hz) {
    // The centre is held to 0.45 of the sample rate, 9922.5 Hz, so that w stays below pi, where
    // the sine below would reach 0 and the band would vanish.
    const double w = 2 * kPi * std::min(hz, kSampleRate * 0.45) / kSampleRate;
    // This is sin(w) / 2Q with Q = sqrt(2), the centre frequency over a bandwidth of one octave.
    const double alpha = std::sin(w) / (2 * std::sqrt(2.0));
    const double a0 = 1 + alpha;
    Biquad band;
    band.b0 = alpha / a0, band.b1 = 0, band.b2 = -alpha / a0;
    band.a1 = -2 * std::cos(w) / a0, band.a2 = (1 - alpha) / a0;
    return band;
}

// Entry t of the running sums holds the squares of the samples before t, so any span costs one
// subtraction. Both ends are held to the last entry: a span running past the end counts only what
// is there, and one wholly past it gives 0.
double Energy(const std::vector<double>& squaresSum, size_t from, size_t to) {
    return squaresSum[std::min(to, squaresSum.size() - 1)] -
           squaresSum[std::min(from, squaresSum.size() - 1)];
}

// Least squares: the gains that make the parts add up to the mix.
std::vector<double> FitGains(const std::vector<std::vector<float>>& parts,
                             const std::vector<float>& mix) {
    // Sets up the normal equations, with the parts' dot products on the left and their products
    // with the mix in column n, then solves them by Gauss-Jordan elimination. Every part must be
    // at least as long as the mix, whose length bounds the sums.
    const size_t n = parts.size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0));
    const size_t length = mix.size();
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i; j < n; ++j) {
            double dot = 0;
            for (size_t t = 0; t < length; ++t) dot += double(parts[i][t]) * parts[j][t];
            a[i][j] = a[j][i] = dot;
        }
        double dot = 0;
        for (size_t t = 0; t < length; ++t) dot += double(parts[i][t]) * mix[t];
        a[i][n] = dot;
    }
    for (size_t col = 0; col < n; ++col) {
        // Dividing by the largest entry left in the column keeps rounding errors from growing.
        size_t pivot = col;
        for (size_t r = col + 1; r < n; ++r)
            if (std::abs(a[r][col]) > std::abs(a[pivot][col])) pivot = r;
        std::swap(a[col], a[pivot]);
        if (a[col][col] == 0) continue;  // a silent part: its gain stays 0
        // Rows above the pivot are cleared as well as those below, which leaves a diagonal, so
        // each gain is then a single division.
        for (size_t r = 0; r < n; ++r) {
            if (r == col) continue;
            const double k = a[r][col] / a[col][col];
            for (size_t c = col; c <= n; ++c) a[r][c] -= k * a[col][c];
        }
    }
    std::vector<double> gains(n, 0);
    for (size_t i = 0; i < n; ++i) gains[i] = a[i][i] == 0 ? 0 : a[i][n] / a[i][i];
    return gains;
}

}  // namespace

// No time shift is searched for, so the mix must start where the piece starts and be at
// kSampleRate.
VoiceBalance MeasureVoiceBalance(const std::vector<float>& mix, const Piece& piece,
                                 const std::vector<int>& voiceChannels) {
    Synthesizer synthesizer;
    std::vector<int> channels;
    std::vector<std::vector<float>> parts;
    for (const Instrument& instrument : piece.instruments) {
        // Instruments may share a channel, which is rendered once: the same part in two columns
        // would leave the fit without a single solution.
        if (std::find(channels.begin(), channels.end(), instrument.channel) != channels.end())
            continue;
        channels.push_back(instrument.channel);
        std::vector<float> part = synthesizer.Render(piece.OnlyChannels({instrument.channel}));
        // Cuts the part or pads it with silence, so that it covers the same samples as the mix.
        part.resize(mix.size(), 0.0f);
        parts.push_back(std::move(part));
    }
    const std::vector<double> gains = FitGains(parts, mix);

    VoiceBalance balance;
    double left = 0, total = 0;
    for (size_t t = 0; t < mix.size(); ++t) {
        double fitted = 0;
        for (size_t p = 0; p < parts.size(); ++p) fitted += gains[p] * parts[p][t];
        left += (mix[t] - fitted) * (mix[t] - fitted);
        total += double(mix[t]) * mix[t];
    }
    // The floors keep the logarithm finite. A hundredth of the mix's energy left over reads -20
    // dB; a silent mix reads 0 dB.
    balance.residualDb = 10 * std::log10(std::max(left, 1e-30) / std::max(total, 1e-30));

    // Each part at its level in the file, K-weighted, as running sums of its squares.
    std::vector<std::vector<double>> loudness(parts.size());
    for (size_t p = 0; p < parts.size(); ++p) {
        std::vector<float> scaled = parts[p];
        for (float& s : scaled) s *= float(gains[p]);
        parts[p] = scaled;
        const std::vector<double> weighted = KWeighted(scaled);
        // One entry more than there are samples: entry 0 is the empty sum that Energy subtracts
        // for a note at the very start.
        loudness[p].assign(weighted.size() + 1, 0);
        for (size_t t = 0; t < weighted.size(); ++t)
            loudness[p][t + 1] = loudness[p][t] + weighted[t] * weighted[t];
    }

    const size_t window = SampleAt(kVoiceWindowMs);
    // The band filter starts with an empty memory, so it runs for up to 50 ms (1103 samples)
    // before the note to settle; that stretch is not counted.
    const size_t settle = SampleAt(50);
    for (const NoteEvent& note : piece.notes) {
        const auto voice = std::find(voiceChannels.begin(), voiceChannels.end(), note.channel);
        if (voice == voiceChannels.end()) continue;
        // A channel's place in `channels` is also its index in `parts`, `gains` and `loudness`.
        const size_t own =
            size_t(std::find(channels.begin(), channels.end(), note.channel) - channels.begin());
        const size_t from = size_t(SampleAt(note.startMs)), to = from + window;
        // Equal temperament from key 69 at 440 Hz: key 60 gives about 261.6 Hz.
        const double hz = 440.0 * std::pow(2.0, (note.key - 69) / 12.0);
        auto inBand = [&](size_t p) {
            Biquad band = BandPass(hz);
            double energy = 0;
            // The indices are unsigned, so a note within the first 50 ms starts the filter at 0
            // instead of subtracting below it.
            for (size_t t = from > settle ? from - settle : 0; t < std::min(to, mix.size()); ++t) {
                const double y = band(parts[p][t]);
                if (t >= from) energy += y * y;
            }
            return energy;
        };
        VoiceAtTarget at;
        at.ms = note.startMs;
        at.channel = note.channel;
        const double ownLoudness = Energy(loudness[own], from, to), ownBand = inBand(own);
        // The two maxima are kept apart: the part loudest in the band may not be the one named in
        // loudestOther, which goes by K-weighted energy alone and stays 0 when no other part
        // sounds.
        double loudest = 0, loudestBand = 0;
        for (size_t p = 0; p < parts.size(); ++p) {
            if (p == own) continue;
            const double energy = Energy(loudness[p], from, to);
            if (energy > loudest) {
                loudest = energy;
                at.loudestOther = channels[p];
            }
            loudestBand = std::max(loudestBand, inBand(p));
        }
        // The note's own peak: a short note's window would hold the next note's start.
        const size_t end =
            std::min({to, mix.size(), from + size_t(std::max(1L, SampleAt(note.lengthMs)))});
        float peak = 0;
        for (size_t t = from; t < end; ++t) peak = std::max(peak, std::abs(parts[own][t]));
        // 3 dB under the peak is about 0.708 of it. For a silent note the level is 0, so the
        // search stops at once and the rise is 0 ms.
        const float level = peak * float(std::pow(10.0, -kVoiceLevelWithinDb / 20));
        size_t reached = from;
        while (reached < end && std::abs(parts[own][reached]) < level) ++reached;
        at.riseMs = double(reached - from) * 1000.0 / kSampleRate;
        // Twice the energy of the loudest other part reads about 3. When the others are silent,
        // the floor stands in for them and the figure becomes very large.
        at.overLu = 10 * std::log10(std::max(ownLoudness, 1e-30) / std::max(loudest, 1e-30));
        at.bandOverDb = 10 * std::log10(std::max(ownBand, 1e-30) / std::max(loudestBand, 1e-30));
        balance.targets.push_back(at);
    }
    // Notes were taken in the piece's own order; those that start together may end up in either
    // order.
    std::sort(balance.targets.begin(), balance.targets.end(),
              [](const VoiceAtTarget& a, const VoiceAtTarget& b) { return a.ms < b.ms; });
    return balance;
}

}  // namespace datagen::music
