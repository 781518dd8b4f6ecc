#pragma once

// Little-endian bytes and exact-length stream reads, for the image and palette readers.

#include <cstddef>
#include <cstdint>
#include <istream>
#include <ostream>

namespace byteio {

inline uint16_t GetU16(const uint8_t* p) {
    return static_cast<uint16_t>(p[0] | (p[1] << 8));
}
inline uint32_t GetU32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
inline int32_t GetS32(const uint8_t* p) {
    return static_cast<int32_t>(GetU32(p));
}

inline void PutU16(uint8_t* p, uint16_t v) {
    p[0] = static_cast<uint8_t>(v);
    p[1] = static_cast<uint8_t>(v >> 8);
}
inline void PutU32(uint8_t* p, uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(v >> (8 * i));
}

// Reads exactly n bytes; false on a short read.
inline bool ReadExact(std::istream& in, void* out, size_t n) {
    if (n == 0) return true;
    in.read(static_cast<char*>(out), static_cast<std::streamsize>(n));
    return static_cast<size_t>(in.gcount()) == n;
}

inline bool WriteAll(std::ostream& out, const void* data, size_t n) {
    if (n == 0) return static_cast<bool>(out);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(n));
    return static_cast<bool>(out);
}

// The stream's current position and how many bytes follow it; false when it cannot seek.
inline bool Remaining(std::istream& in, int64_t* position, int64_t* remaining) {
    std::streampos start = in.tellg();
    if (start == std::streampos(-1)) return false;
    if (!in.seekg(0, std::ios::end)) return false;
    std::streampos end = in.tellg();
    if (end == std::streampos(-1) || !in.seekg(start)) return false;
    *position = static_cast<int64_t>(start);
    *remaining = static_cast<int64_t>(end) - *position;
    return *remaining >= 0;
}

inline bool SeekTo(std::istream& in, int64_t position) {
    in.clear();
    return static_cast<bool>(in.seekg(static_cast<std::streamoff>(position)));
}

}  // namespace byteio
