/*
 * Grows a chart row by row, counts its target rows and turns the finished chart into text, header
 * first and rows in order.
 */
#include "music/chart.h"

#include "play/score.h"

namespace datagen::music {

int Chart::TargetCount() const {
    int count = 0;
    for (const CNote& row : rows) count += (row.HasBeat() || row.HasCue3()) ? 1 : 0;
    return count;
}

// row must not be negative, and the returned reference lasts only until a later call grows the
// vector.
CNote& Chart::Row(int row) {
    if (size_t(row) >= rows.size()) rows.resize(size_t(row) + 1);
    return rows[size_t(row)];
}

CNote BeatRow(bool right, int picture) {
    const uint8_t value = uint8_t(picture);
    return right ? CNote(0, value, 0, 0, 0, 0, 0, 0) : CNote(value, 0, 0, 0, 0, 0, 0, 0);
}

std::string WriteChart(const Chart& chart) {
    // An empty chart writes the "Elapse=" line; each row then writes itself.
    std::string text = CScore(chart.elapse).WriteText();
    for (const CNote& row : chart.rows) row.Write(text);
    return text;
}

}  // namespace datagen::music
