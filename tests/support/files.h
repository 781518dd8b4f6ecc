#pragma once

// Small helpers the tests share for the files and texts they make.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The whole content of a file, bytes as they are; "" when it cannot be read.
inline std::string ReadWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// text n times over.
inline std::string Repeat(const std::string& text, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += text;
    return out;
}
