#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Small WAV files made in the test, chunk by chunk.
namespace wav_bytes {

using Bytes = std::vector<uint8_t>;

// A chunk: identifier, little-endian size, body, and the pad byte after an odd body.
Bytes Chunk(const std::string& id, const Bytes& body);
// A chunk whose size field says declaredSize whatever the body holds (no pad).
Bytes ChunkClaiming(const std::string& id, uint32_t declaredSize, const Bytes& body);
// The body of a "fmt " chunk; extra bytes follow the 16 standard ones.
Bytes FmtBody(uint16_t formatTag, uint16_t channels, uint32_t rate, uint16_t bits,
              size_t extraBytes = 0);
// "RIFF", a size, "WAVE", then the chunks back to back.
Bytes Riff(const std::vector<Bytes>& chunks);
// A complete PCM file of the given format and samples.
Bytes PcmWav(uint16_t channels, uint32_t rate, uint16_t bits, const Bytes& samples);
// Writes bytes to a fresh file under the test temporary folder; returns its path.
std::string WriteTempFile(const std::string& name, const Bytes& bytes);

}  // namespace wav_bytes
