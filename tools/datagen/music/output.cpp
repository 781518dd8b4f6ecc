#include "music/output.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "music/loudness_plan.h"
#include "music/synth.h"
#include "music/wav_writer.h"

namespace datagen::music {
namespace {

// Room under the ceiling for what rounding to 16 bits and another meter's reading may add.
constexpr double kPeakMarginDb = 0.3;

enum class Figure { kIntegrated, kMomentaryMax };

double FigureOf(const Loudness& loudness, Figure figure) {
    return figure == Figure::kIntegrated ? loudness.integrated : loudness.momentaryMax;
}

// Scales the samples by the gain asked for their loudness, reading them again after each step:
// the meter's silence gate does not scale with the sound, so a second reading corrects the first.
template <class GainFor>
void ScaleByReading(std::vector<float>& samples, GainFor gainDbFor) {
    for (int reading = 0; reading < 3; ++reading) {
        const double gainDb = gainDbFor(MeasureLoudness(samples, kSampleRate));
        if (std::abs(gainDb) < 0.01) return;
        const float gain = float(DecibelsToGain(gainDb));
        for (float& s : samples) s *= gain;
    }
}

// Until the figure reads `targetLufs`, or the true peak the ceiling.
void LevelTo(std::vector<float>& samples, Figure figure, double targetLufs) {
    ScaleByReading(samples, [&](const Loudness& loudness) {
        return GainToward(FigureOf(loudness, figure), targetLufs, loudness);
    });
}

// One rendered stem to `lufs`, however quiet it was rendered; the whole mix is levelled later.
void StemTo(std::vector<float>& samples, double lufs) {
    ScaleByReading(samples, [&](const Loudness& loudness) { return lufs - loudness.integrated; });
}

std::vector<int16_t> AtGain(const std::vector<float>& samples, double gainDb) {
    const double gain = DecibelsToGain(gainDb) * 32767.0;
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        out[i] = int16_t(std::clamp(std::lround(samples[i] * gain), -32767L, 32767L));
    }
    return out;
}

}  // namespace

std::vector<float> RenderAtMusicLoudness(Synthesizer& synthesizer, const Piece& piece) {
    std::vector<float> samples = RenderMix(synthesizer, piece);
    LevelTo(samples, Figure::kIntegrated, plan::kMusicLufs);
    return samples;
}

std::vector<float> RenderMix(Synthesizer& synthesizer, const Piece& piece) {
    if (piece.voices.empty()) return synthesizer.Render(piece);
    std::vector<int> rest;
    for (const Instrument& instrument : piece.instruments) {
        const bool voiced = std::any_of(piece.voices.begin(), piece.voices.end(), [&](auto& v) {
            return std::find(v.channels.begin(), v.channels.end(), instrument.channel) !=
                   v.channels.end();
        });
        if (!voiced) rest.push_back(instrument.channel);
    }
    // The rest at the music's loudness, each voice its own margin over it.
    std::vector<float> mix = synthesizer.Render(piece.OnlyChannels(rest));
    if (rest.empty()) {
        std::fill(mix.begin(), mix.end(), 0.0f);
    } else {
        StemTo(mix, plan::kMusicLufs);
    }
    for (const Voice& voice : piece.voices) {
        std::vector<float> alone = synthesizer.Render(piece.OnlyChannels(voice.channels));
        StemTo(alone, plan::kMusicLufs + voice.luOverRest);
        for (size_t i = 0; i < mix.size(); ++i) mix[i] += alone[i];
    }
    return mix;
}

double GainToward(double measuredLufs, double targetLufs, const Loudness& loudness) {
    const double wanted = targetLufs - measuredLufs;
    return std::min(wanted, plan::kTruePeakCeilingDb - kPeakMarginDb - loudness.truePeak);
}

Bytes MusicFile(const Piece& piece) {
    Synthesizer synthesizer;
    return EncodeWav(AtGain(RenderAtMusicLoudness(synthesizer, piece), 0));
}

Bytes MusicSequenceFile(const std::vector<Piece>& pieces) {
    Synthesizer synthesizer;
    std::vector<float> samples;
    for (const Piece& piece : pieces) {
        const std::vector<float> part = RenderAtMusicLoudness(synthesizer, piece);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return EncodeWav(AtGain(samples, 0));
}

Bytes EffectFile(const Piece& piece) {
    Synthesizer synthesizer;
    std::vector<float> samples = RenderMix(synthesizer, piece);
    LevelTo(samples, Figure::kMomentaryMax, plan::kMusicLufs + plan::kEffectOverMusicLu);
    return EncodeWav(AtGain(samples, 0));
}

Bytes SoundFileAtGain(const Piece& piece, double gainDb) {
    Synthesizer synthesizer;
    return EncodeWav(AtGain(RenderMix(synthesizer, piece), gainDb));
}

Bytes ChartFile(const Chart& chart) {
    const std::string text = WriteChart(chart);
    return Bytes(text.begin(), text.end());
}

std::string FileNameOf(const std::string& path) {
    std::string name = path.substr(path.find_last_of('\\') + 1);
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace datagen::music
