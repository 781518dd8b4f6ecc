#pragma once

#include <cstdint>

namespace platform {

// The first and last place where two byte rows of count bytes differ; false when they are
// equal.
bool DifferingSpan(const uint8_t* a, const uint8_t* b, int count, int* first, int* last);

}  // namespace platform
