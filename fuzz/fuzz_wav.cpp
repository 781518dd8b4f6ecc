// Any bytes through the WAV reader: it must never read out of bounds nor trust a size field.
#include <cstdlib>

#include "media/wav_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<WavSound> sound = ParseWav(data, size);
    if (!sound) return 0;
    // A sound read is PCM, and its samples came from the file itself.
    if (sound->format.formatTag != 1 || sound->format.extraSize != 0) std::abort();
    if (sound->samples.size() != sound->sampleBytes || sound->sampleBytes > size) std::abort();
    return 0;
}
