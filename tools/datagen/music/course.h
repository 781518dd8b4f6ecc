#pragma once

#include <vector>

#include "cast/cast_table.h"
#include "music/chart.h"
#include "music/composer.h"
#include "music/piece.h"

// What stages 3 to 5 share: a course's music with the parts in it, the charts written from those
// parts, and the parts alone for the listening pages.
namespace datagen::music {

inline constexpr int kXylophone = cast::kLumoCast.program;  // Lumo's instrument on every course

struct Course {
    Piece music;
    Chart chart;         // the child's chart
    Chart partnerChart;  // the partner's or rival's chart
    std::vector<Note> lumoNotes;
    std::vector<Note> partnerNotes;
    Instrument lumo;
    Instrument partner;
    // How much earlier than their rows the partner's notes are issued: an instrument slow to
    // speak then sounds on the row.
    double partnerLeadMs = 0;
};

// A chart with one beat for each note, high notes on the right, as long as rowCount.
Chart ChartFromNotes(const std::vector<Note>& notes, const Key& key, double elapse, int rowCount);
// Rows of a course chart that ends once the closing chord has rung for a while.
int CourseRowCount(const Tune& tune);
// Points of hitting every one of so many targets in a row: 10 x the streak, at most 100 a hit.
int StreakPoints(int hits);
// Drops notes from the chart's part, the off-beat ones first and spread over the course, until
// a flawless run earns no more than `points`.
std::vector<Note> ThinToPoints(const std::vector<Note>& notes, int points);
// Adds Lumo's part, or the partner's, as the course plays it.
void AddPart(Piece& piece, const Course& course, bool partner, const std::vector<Note>& notes);
// A part alone, with a soft shaker keeping the beat, as long as the course's music.
Piece PartPiece(const Course& course, bool lumo, bool partner);

}  // namespace datagen::music
