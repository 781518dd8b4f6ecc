#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <string_view>

#include "play/note.h"

// A chart: an ordered list of rows, one per `elapse` milliseconds. Also used at run time for
// the scrolling song meter and for recordings of the child's presses. The chart owns its rows.
class CScore {
  public:
    // A place in the chart; stays valid while other rows come and go. False when it is past
    // either end.
    class Position {
      public:
        Position() = default;
        explicit operator bool() const { return valid_; }

      private:
        friend class CScore;
        explicit Position(std::list<CNote>::iterator it) : it_(it), valid_(true) {}
        std::list<CNote>::iterator it_;
        bool valid_ = false;
    };

    static constexpr double kDefaultElapse = 120.0;

    CScore() = default;
    explicit CScore(double elapse) : elapse(elapse) {}

    // Reads the chart file at path (already located) and appends its rows; the counts restart
    // from 0. FALSE on any failure, with no message.
    int Load(const std::string& path);
    // Reads chart text and appends its rows: an optional "Elapse=" line, then one row a line.
    // False when the text holds no line at all (empty, or comments only).
    bool ReadText(std::string_view text);
    // The chart as text, in the form ReadText reads.
    std::string WriteText() const;

    double GetElapse() const { return elapse; }
    int GetTargetCount() const { return targetCount; }
    int GetRowCount() const { return rowCount; }

    void AddNoteHead(uint8_t beatL, uint8_t beatR);
    void AddNoteTail(uint8_t beatL, uint8_t beatR);
    // A null position means the head (before) or the tail (after).
    void InsertNoteBefore(Position position, uint8_t beatL, uint8_t beatR);
    void InsertNoteAfter(Position position, uint8_t beatL, uint8_t beatR);
    // Appends the beat pair of every row of other; returns how many rows were appended.
    int AppendBeats(const CScore* other);
    void DeleteAll() { notes.clear(); }
    void DeleteHead() { notes.pop_front(); }  // only on a chart that has rows
    void DeleteTail() { notes.pop_back(); }

    Position GetHeadPosition() { return At(notes.begin()); }
    Position GetTailPosition();
    // The row at position; position moves on to the next (previous) row.
    CNote* GetNext(Position& position);
    CNote* GetPrev(Position& position);
    CNote* GetAt(Position position) { return &*position.it_; }
    CNote* GetHead() { return &notes.front(); }  // only on a chart that has rows
    CNote* GetTail() { return &notes.back(); }
    // The position of row index (0 = head); a null position past the end.
    Position FindIndex(size_t index);
    size_t GetCount() const { return notes.size(); }
    bool IsEmpty() const { return notes.empty(); }

  private:
    Position At(std::list<CNote>::iterator it) {
        return it == notes.end() ? Position() : Position(it);
    }

    std::list<CNote> notes;
    double elapse = kDefaultElapse;
    int targetCount = 0;  // rows read with a beat or a cue 3: the percentage's denominator
    int rowCount = 0;     // rows read
};
