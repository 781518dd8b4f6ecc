#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// One code point read from UTF-8 and how many bytes it took; length 0 for a bad sequence
// (overlong forms, surrogates and values past Unicode among them).
struct Utf8Decoded {
    uint32_t code = 0;
    size_t length = 0;
};

Utf8Decoded DecodeUtf8At(const std::string& s, size_t at);
void AppendUtf8(std::string* out, uint32_t code);
