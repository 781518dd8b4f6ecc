#pragma once

#include <cstdint>
#include <iosfwd>
#include <vector>

// Our stand-in for the platform's RIFF reader (descend to a RIFF form, descend to a chunk, read
// the chunk): it walks a seekable stream and never reads beyond its end.

constexpr uint32_t FourCC(char a, char b, char c, char d) {
    return static_cast<uint32_t>(static_cast<uint8_t>(a)) |
           (static_cast<uint32_t>(static_cast<uint8_t>(b)) << 8) |
           (static_cast<uint32_t>(static_cast<uint8_t>(c)) << 16) |
           (static_cast<uint32_t>(static_cast<uint8_t>(d)) << 24);
}

struct RiffChunk {
    uint32_t id = 0;
    uint32_t size = 0;       // the size field: bytes of data after the 8-byte header
    uint32_t formType = 0;   // RIFF and LIST only: the first four data bytes
    int64_t dataOffset = 0;  // stream position of the data (after the size field)
};

class RiffReader {
  public:
    // Reads from the stream's current position to its end.
    explicit RiffReader(std::istream& in);

    bool ok() const { return ok_; }
    // Scans top-level chunks from the current position for a "RIFF" chunk of this form type;
    // on success the reader stands inside it.
    bool FindRiff(uint32_t formType, RiffChunk* out);
    // Scans the sub-chunks of parent (a RIFF or LIST chunk) for id.
    bool FindChunk(const RiffChunk& parent, uint32_t id, RiffChunk* out);
    // The whole body of chunk; false when the stream ends first.
    bool ReadChunk(const RiffChunk& chunk, std::vector<uint8_t>* out);

  private:
    // The chunk header at position, if it lies before limit.
    bool ReadHeader(int64_t position, int64_t limit, RiffChunk* out);

    std::istream& in_;
    bool ok_ = false;
    int64_t position_ = 0;  // where the next top-level scan starts
    int64_t end_ = 0;
};

// Writes a RIFF form with one chunk of body bytes: "RIFF" size form id size body (padded to even).
bool WriteRiffForm(std::ostream& out, uint32_t formType, uint32_t chunkId,
                   const std::vector<uint8_t>& body);
