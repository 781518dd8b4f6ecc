#include "play/note.h"

#include <cstdio>

namespace {

// Double-byte characters of the Korean code page: a lead byte, then a trail byte. Neither is
// ever CR or LF, but a trail byte is never taken for the start of another character.
bool IsLeadByte(uint8_t b) {
    return b >= 0x81 && b <= 0xFE;
}
bool IsTrailByte(uint8_t b) {
    return (b >= 0x41 && b <= 0x5A) || (b >= 0x61 && b <= 0x7A) || (b >= 0x81 && b <= 0xFE);
}

// One group of four digits; missing characters read as 0, extra ones are ignored.
void ReadGroup(std::string_view group, uint8_t& cue1, uint8_t& cue2, uint8_t& cue3, uint8_t& beat) {
    uint8_t* fields[4] = {&cue1, &cue2, &cue3, &beat};
    for (size_t i = 0; i < 4; ++i) {
        *fields[i] = i < group.size() ? static_cast<uint8_t>(group[i] - '0') : 0;
    }
}

}  // namespace

std::optional<std::string> ChartLineReader::ReadLine() {
    std::string line;
    bool afterLead = false;
    while (pos_ < text_.size()) {
        const auto byte = static_cast<uint8_t>(text_[pos_++]);
        bool isTrail = false;
        if (afterLead) {
            afterLead = false;
            isTrail = IsTrailByte(byte);
        } else {
            afterLead = IsLeadByte(byte);
        }
        if (!afterLead && !isTrail && (byte == '\r' || byte == '\n')) {
            if (line.empty()) continue;  // blank lines and the LF of CR LF
            return line;
        }
        line.push_back(static_cast<char>(byte));
    }
    if (line.empty()) return std::nullopt;
    return line;
}

std::optional<std::string> ChartLineReader::ReadDataLine() {
    std::optional<std::string> line;
    do {
        line = ReadLine();
    } while (line && (*line)[0] == '#');
    return line;
}

bool CNote::Read(ChartLineReader& reader) {
    const std::optional<std::string> line = reader.ReadDataLine();
    if (!line) return false;
    *this = CNote();
    const size_t comma = line->find(',');
    if (comma == std::string::npos) return true;  // an empty row
    const std::string_view text(*line);
    ReadGroup(text.substr(0, comma), cue1L, cue2L, cue3L, beatL);
    ReadGroup(text.substr(comma + 1), cue1R, cue2R, cue3R, beatR);
    return true;
}

void CNote::Write(std::string& out) const {
    char row[48];
    std::snprintf(row, sizeof row, "%d%d%d%d,%d%d%d%d\r\n", cue1L, cue2L, cue3L, beatL, cue1R,
                  cue2R, cue3R, beatR);
    out += row;
}
