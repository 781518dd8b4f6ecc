#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The layout of PCM samples as the "fmt " chunk gives it.
struct PcmFormatRecord {
    uint16_t formatTag = 0;  // 1 = PCM, the only kind the game plays
    uint16_t channels = 0;
    uint32_t samplesPerSecond = 0;
    uint32_t averageBytesPerSecond = 0;
    uint16_t blockAlign = 0;
    uint16_t bitsPerSample = 0;
    uint16_t extraSize = 0;  // always 0: extra format bytes are dropped
};

// One WAV file read whole: its format and the body of its "data" chunk.
struct WavSound {
    PcmFormatRecord format;
    std::vector<uint8_t> samples;
    uint32_t sampleBytes = 0;
};

// Reads the PCM WAV file at a real file-system path. Fails (nullopt) when the file cannot be
// read, is not RIFF/WAVE, is not PCM, or ends before its "fmt " and "data" chunks are whole.
std::optional<WavSound> ReadWavFile(const std::string& path);

// The same reading over bytes already in memory.
std::optional<WavSound> ParseWav(const uint8_t* bytes, size_t size);
