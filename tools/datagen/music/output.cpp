/*
 * Pieces become file bytes here in three steps: rendered to float samples, brought to a level,
 * then rounded to 16 bits and encoded. RenderMix balances a piece's voices against its other
 * instruments, and its callers decide the level of the whole: music by integrated loudness,
 * effects by their loudest moment, or a fixed gain. Levelling comes after mixing because summing
 * the voices changes the loudness.
 */
#include "music/output.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "music/level_search.h"
#include "music/loudness_plan.h"
#include "music/made_once.h"
#include "music/synth.h"
#include "music/wav_writer.h"

namespace datagen::music {
namespace {

std::vector<int16_t> AtGain(const std::vector<float>& samples, double gainDb) {
    const double gain = DecibelsToGain(gainDb) * 32767.0;
    std::vector<int16_t> out(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        // The clamp keeps sums beyond full scale from wrapping around in the 16-bit cast. At 0 dB
        // a sample of 0.5 gives 16383.5, rounded to 16384.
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
    // Without voices there is nothing to balance, and the render comes back at its own level.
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
    // When every instrument belongs to a voice, this render only supplies the length of the mix.
    if (rest.empty()) {
        std::fill(mix.begin(), mix.end(), 0.0f);
    } else {
        StemTo(mix, plan::kMusicLufs);
    }
    // A voice with luOverRest of 3 is set to -23 + 3 = -20 LUFS on its own before it is added.
    // Adding by index needs each voice's render to be at least as long as the mix.
    for (const Voice& voice : piece.voices) {
        std::vector<float> alone = synthesizer.Render(piece.OnlyChannels(voice.channels));
        StemTo(alone, plan::kMusicLufs + voice.luOverRest);
        for (size_t i = 0; i < mix.size(); ++i) mix[i] += alone[i];
    }
    return mix;
}

Bytes MusicFile(const Piece& piece) {
    Synthesizer synthesizer;
    return MusicFileOf(RenderAtMusicLoudness(synthesizer, piece));
}

Bytes MusicFileOf(const std::vector<float>& samples) {
    return EncodeWav(AtGain(samples, 0));
}

// Pieces with equal keys get the bytes of the first one made, so Key must tell apart any two
// pieces that sound different.
Bytes SharedMusicFile(const Piece& piece) {
    static MadeOnce<Bytes> files;
    return files.Get(piece.Key(), [&] { return MusicFile(piece); });
}

// Each piece is levelled alone before joining, so a quiet one is not left behind by a loud
// neighbour.
Bytes MusicSequenceFile(const std::vector<Piece>& pieces) {
    Synthesizer synthesizer;
    std::vector<float> samples;
    for (const Piece& piece : pieces) {
        const std::vector<float> part = RenderAtMusicLoudness(synthesizer, piece);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return EncodeWav(AtGain(samples, 0));
}

// The target is -23 + 3 = -20 LUFS for the loudest 400 ms.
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
    // A path without a backslash is kept whole, since npos + 1 wraps to 0.
    std::string name = path.substr(path.find_last_of('\\') + 1);
    for (char& c : name) c = char(std::toupper(static_cast<unsigned char>(c)));
    return name;
}

}  // namespace datagen::music
