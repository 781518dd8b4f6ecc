#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Reads chart text one line at a time, a byte at a time, the way the chart files were made:
// 8-bit text in the Korean code page, lines ending in CR, LF or CR LF.
class ChartLineReader {
  public:
    explicit ChartLineReader(std::string_view text) : text_(text) {}

    // The next non-empty line without its terminator; nullopt at the end of the text.
    std::optional<std::string> ReadLine();
    // The next line that is not a comment ('#' as its first character).
    std::optional<std::string> ReadDataLine();

    size_t Position() const { return pos_; }
    void Seek(size_t position) { pos_ = position < text_.size() ? position : text_.size(); }

  private:
    std::string_view text_;
    size_t pos_ = 0;
};

// One chart row: for the left and the right side, a beat and three stage-1 cues.
class CNote {
  public:
    // The beat value a hit note is marked with while it scrolls on.
    static constexpr uint8_t kHitMark = 27;

    CNote() = default;
    CNote(uint8_t beatL, uint8_t beatR, uint8_t cue1L, uint8_t cue1R, uint8_t cue2L, uint8_t cue2R,
          uint8_t cue3L, uint8_t cue3R)
        : beatL(beatL),
          beatR(beatR),
          cue1L(cue1L),
          cue1R(cue1R),
          cue2L(cue2L),
          cue2R(cue2R),
          cue3L(cue3L),
          cue3R(cue3R) {}

    // Reads the next row line ("cccb,cccb"); false when the text has no more lines.
    bool Read(ChartLineReader& reader);
    // Appends the row as one line, "%d%d%d%d,%d%d%d%d\r\n".
    void Write(std::string& out) const;

    uint8_t GetBeatL() const { return beatL; }
    uint8_t GetBeatR() const { return beatR; }
    void SetBeatL(uint8_t value) { beatL = value; }
    void SetBeatR(uint8_t value) { beatR = value; }
    bool HasBeat() const { return beatL != 0 || beatR != 0; }

    uint8_t GetCue1L() const { return cue1L; }
    uint8_t GetCue1R() const { return cue1R; }
    void SetCue1LOne() { cue1L = 1; }
    void SetCue1ROne() { cue1R = 1; }
    void SetCue1LTwo() { cue1L = 2; }
    void SetCue1RTwo() { cue1R = 2; }
    bool IsCue1One() const { return cue1L == 1 || cue1R == 1; }
    bool IsCue1Two() const { return cue1L == 2 || cue1R == 2; }

    uint8_t GetCue2L() const { return cue2L; }
    uint8_t GetCue2R() const { return cue2R; }
    void SetCue2LOne() { cue2L = 1; }
    void SetCue2ROne() { cue2R = 1; }
    bool HasCue2() const { return cue2L != 0 || cue2R != 0; }

    uint8_t GetCue3L() const { return cue3L; }
    uint8_t GetCue3R() const { return cue3R; }
    bool HasCue3() const { return cue3L != 0 || cue3R != 0; }

    bool operator==(const CNote&) const = default;

  private:
    uint8_t beatL = 0;
    uint8_t beatR = 0;
    uint8_t cue1L = 0;
    uint8_t cue1R = 0;
    uint8_t cue2L = 0;
    uint8_t cue2R = 0;
    uint8_t cue3L = 0;
    uint8_t cue3R = 0;
};
