/*
 * Finds forms and chunks in a seekable RIFF stream, and writes a form that holds one chunk. The
 * constructor notes where the stream stands and where it ends; FindRiff scans from there,
 * FindChunk searches the form it returned, and ReadChunk fetches a body. Chunks are located by
 * absolute 64-bit offsets, so the calls don't depend on where an earlier one left the stream, and
 * a size near 4 GB can't wrap a limit check.
 */
#include "image/riff_reader.h"

#include <istream>
#include <ostream>

#include "image/byte_io.h"

namespace {
constexpr uint32_t kRiff = FourCC('R', 'I', 'F', 'F');
constexpr uint32_t kList = FourCC('L', 'I', 'S', 'T');

// Chunks are padded to an even length.
int64_t NextChunk(const RiffChunk& c) {
    // Five bytes of data at offset 20 put the next header at 26. The cast keeps the sum in 64
    // bits.
    return c.dataOffset + static_cast<int64_t>(c.size) + (c.size & 1);
}
}  // namespace

RiffReader::RiffReader(std::istream& in) : in_(in) {
    int64_t remaining = 0;
    ok_ = byteio::Remaining(in, &position_, &remaining);
    end_ = position_ + remaining;
}

bool RiffReader::ReadHeader(int64_t position, int64_t limit, RiffChunk* out) {
    // Too few bytes for a header is also how the scans reach their normal end.
    if (position + 8 > limit) return false;
    uint8_t header[12];
    if (!byteio::SeekTo(in_, position) || !byteio::ReadExact(in_, header, 8)) return false;
    out->id = byteio::GetU32(header);
    out->size = byteio::GetU32(header + 4);
    out->dataOffset = position + 8;
    out->formType = 0;
    if (out->id == kRiff || out->id == kList) {
        // The form type counts as data, so dataOffset still points at it and FindChunk has to skip
        // 4 bytes.
        if (position + 12 > limit || !byteio::ReadExact(in_, header + 8, 4)) return false;
        out->formType = byteio::GetU32(header + 8);
    }
    return true;
}

bool RiffReader::FindRiff(uint32_t formType, RiffChunk* out) {
    if (!ok_) return false;
    RiffChunk chunk;
    while (ReadHeader(position_, end_, &chunk)) {
        // Moved on before the test, so a further call continues after the form just found.
        position_ = NextChunk(chunk);
        if (chunk.id == kRiff && chunk.formType == formType) {
            *out = chunk;
            return true;
        }
    }
    return false;
}

bool RiffReader::FindChunk(const RiffChunk& parent, uint32_t id, RiffChunk* out) {
    if (!ok_) return false;
    int64_t limit = parent.dataOffset + static_cast<int64_t>(parent.size);
    // The parent's size field may claim more than the stream holds.
    if (limit > end_) limit = end_;
    int64_t position = parent.dataOffset + 4;  // after the form type
    RiffChunk chunk;
    while (ReadHeader(position, limit, &chunk)) {
        if (chunk.id == id) {
            *out = chunk;
            return true;
        }
        // Steps over a nested LIST as a whole; its contents are not searched.
        position = NextChunk(chunk);
    }
    return false;
}

bool RiffReader::ReadChunk(const RiffChunk& chunk, std::vector<uint8_t>* out) {
    if (!ok_) return false;
    // Decide from the stream's length before allocating: a size field may lie.
    if (chunk.dataOffset + static_cast<int64_t>(chunk.size) > end_) return false;
    // The size is now known to fit in the stream, which bounds this allocation.
    out->assign(chunk.size, 0);
    return byteio::SeekTo(in_, chunk.dataOffset) && byteio::ReadExact(in_, out->data(), chunk.size);
}

bool WriteRiffForm(std::ostream& out, uint32_t formType, uint32_t chunkId,
                   const std::vector<uint8_t>& body) {
    // Leaves room for the sizes added below: the largest body let through, 0xFFFFFFE4 bytes, gives
    // a RIFF size of 0xFFFFFFF0.
    if (body.size() > 0xFFFFFFF0u - 12) return false;
    uint32_t bodySize = static_cast<uint32_t>(body.size());
    uint32_t padded = bodySize + (bodySize & 1);
    uint8_t header[20];
    byteio::PutU32(header, kRiff);
    // Counts the form type, the chunk header and the padded body, but not the RIFF header's own 8
    // bytes. A 5-byte body gives 4 + 8 + 6 = 18, while the chunk's own size stays 5.
    byteio::PutU32(header + 4, 4 + 8 + padded);
    byteio::PutU32(header + 8, formType);
    byteio::PutU32(header + 12, chunkId);
    byteio::PutU32(header + 16, bodySize);
    if (!byteio::WriteAll(out, header, sizeof header)) return false;
    if (!byteio::WriteAll(out, body.data(), body.size())) return false;
    if (bodySize & 1) {
        uint8_t zero = 0;
        if (!byteio::WriteAll(out, &zero, 1)) return false;
    }
    return true;
}
