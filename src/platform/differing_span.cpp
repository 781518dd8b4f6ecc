#include "platform/differing_span.h"

#include <cstring>

namespace platform {

namespace {

uint64_t Load8(const uint8_t* p) {
    uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
}

// Whether 32 bytes at a and b are equal: the compiler makes this a few vector compares.
bool Equal32(const uint8_t* a, const uint8_t* b) {
    return std::memcmp(a, b, 32) == 0;
}

}  // namespace

bool DifferingSpan(const uint8_t* a, const uint8_t* b, int count, int* first, int* last) {
    // Most rows are equal: the library's comparison, many bytes a step, says so soonest.
    if (count <= 0 || std::memcmp(a, b, static_cast<size_t>(count)) == 0) return false;
    int from = 0;
    while (from + 32 <= count && Equal32(a + from, b + from)) from += 32;
    while (from + 8 <= count && Load8(a + from) == Load8(b + from)) from += 8;
    while (a[from] == b[from]) ++from;
    int to = count;
    while (to - 32 > from && Equal32(a + to - 32, b + to - 32)) to -= 32;
    while (to - 8 > from && Load8(a + to - 8) == Load8(b + to - 8)) to -= 8;
    while (a[to - 1] == b[to - 1]) --to;
    *first = from;
    *last = to - 1;
    return true;
}

}  // namespace platform
