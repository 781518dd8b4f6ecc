// `info` for sounds: what the game's WAV reader makes of the file.
#include <cstdint>
#include <cstring>
#include <fstream>

#include "describers.h"
#include "media/wav_file.h"

namespace {

// Why the reader refused the file: tells a file that is no WAV at all from one refused inside.
const char* WhyRefused(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return "cannot open file";
    char head[12] = {};
    file.read(head, sizeof head);
    if (file.gcount() != sizeof head || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0) {
        return "not a WAV file (no RIFF/WAVE header)";
    }
    return "refused by the game's WAV reader (not PCM, or cut short)";
}

}  // namespace

bool DescribeWav(const std::string& path, JsonObject& out) {
    const std::optional<WavSound> sound = ReadWavFile(path);
    if (!sound) {
        out.Add("error", WhyRefused(path));
        return false;
    }
    const PcmFormatRecord& f = sound->format;
    const int64_t frameBytes = int64_t{f.channels} * (f.bitsPerSample / 8);
    const int64_t ms = frameBytes > 0 && f.samplesPerSecond > 0
                           ? sound->sampleBytes / frameBytes * 1000 / f.samplesPerSecond
                           : 0;
    out.Add("channels", static_cast<int>(f.channels));
    out.Add("rate", static_cast<int64_t>(f.samplesPerSecond));
    out.Add("bits", static_cast<int>(f.bitsPerSample));
    out.Add("bytes", static_cast<int64_t>(sound->sampleBytes));
    out.Add("ms", ms);
    return true;
}
