#include "music/output.h"

#include <cctype>

#include "music/synth.h"
#include "music/wav_writer.h"

namespace datagen::music {

Bytes RenderWavFile(const Piece& piece) {
    Synthesizer synthesizer;
    return EncodeWav(synthesizer.Render(piece));
}

Bytes RenderWavSequence(const std::vector<Piece>& pieces) {
    Synthesizer synthesizer;
    std::vector<int16_t> samples;
    for (const Piece& piece : pieces) {
        const std::vector<int16_t> part = synthesizer.Render(piece);
        samples.insert(samples.end(), part.begin(), part.end());
    }
    return EncodeWav(samples);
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
