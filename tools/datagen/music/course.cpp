/*
 * Derives a course's charts and separate parts from composed notes. CourseRowCount gives the chart
 * length that ChartFromNotes takes, and ThinToPoints cuts a part down to a score limit using
 * StreakPoints. AddPart places notes on the channel of the course's instrument, and PartPiece
 * builds a stand-alone piece from it; both take the row length from the chart's elapse, so that
 * must be set first.
 */
#include "music/course.h"

#include <algorithm>

#include "music/general_midi.h"
#include "music/timing.h"

namespace datagen::music {

Chart ChartFromNotes(const std::vector<Note>& notes, const Key& key, double elapse, int rowCount) {
    Chart chart;
    chart.elapse = elapse;
    chart.Row(rowCount - 1);
    for (const Note& note : notes) {
        // A note's row must be at least kTargetRowOffset. Of two notes on one row the later wins,
        // and a note past rowCount lengthens the chart.
        chart.Row(note.row - timing::kTargetRowOffset) = BeatRow(note.key >= key.Degree(4));
    }
    return chart;
}

// With endRow 144 and 16 rows a bar this gives 149; play then ends at row 168, 24 rows into the
// chord.
int CourseRowCount(const Tune& tune) {
    // Play ends (rowCount + 19) rows after the music starts; the closing chord starts at the
    // tune's end. Let it ring a bar and a half.
    return tune.endRow + tune.rowsPerBar * 3 / 2 - 19;
}

// Three hits give 10 + 20 + 30 = 60; twelve give 550 + 200 = 750.
int StreakPoints(int hits) {
    int points = 0;
    for (int hit = 1; hit <= hits; ++hit) points += 10 * std::min(hit, 10);
    return points;
}

std::vector<Note> ThinToPoints(const std::vector<Note>& notes, int points) {
    std::vector<size_t> order(notes.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    auto weight = [&](size_t i) {
        return notes[i].row % 4 != 0 ? 0 : (notes[i].row % 8 != 0 ? 1 : 2);
    };
    // Scatters neighbouring rows, so the dropped notes don't cluster, yet gives the same order on
    // every run.
    auto spread = [&](size_t i) { return (unsigned(notes[i].row) * 2654435761u) % 1024u; };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        return weight(a) != weight(b) ? weight(a) < weight(b) : spread(a) < spread(b);
    });
    std::vector<bool> dropped(notes.size(), false);
    size_t kept = notes.size();
    for (size_t i : order) {
        // For 500 points, ten notes would earn 550, so one more goes; nine earn 450 and the loop
        // stops.
        if (StreakPoints(int(kept)) <= points) break;
        dropped[i] = true;
        --kept;
    }
    std::vector<Note> result;
    for (size_t i = 0; i < notes.size(); ++i) {
        if (!dropped[i]) result.push_back(notes[i]);
    }
    return result;
}

void AddPart(Piece& piece, const Course& course, bool partner, const std::vector<Note>& notes) {
    const size_t first = piece.notes.size();
    AddNotes(piece, notes, partner ? course.partner.channel : course.lumo.channel,
             course.chart.elapse);
    if (!partner) return;
    // Starting at first moves only the notes added by this call; those already in the piece keep
    // their times.
    for (size_t i = first; i < piece.notes.size(); ++i) {
        piece.notes[i].startMs = std::max(0.0, piece.notes[i].startMs - course.partnerLeadMs);
    }
}

Piece PartPiece(const Course& course, bool lumo, bool partner) {
    Piece piece;
    piece.lengthMs = course.music.lengthMs;
    piece.tailMs = course.music.tailMs;
    const double rowMs = course.chart.elapse;
    // Heard alone, a part is played evenly.
    if (lumo) {
        piece.instruments.push_back(course.lumo);
        AddPart(piece, course, false, Evenly(course.lumoNotes));
    }
    if (partner) {
        piece.instruments.push_back(course.partner);
        AddPart(piece, course, true, Evenly(course.partnerNotes));
    }
    // Two parts together: the partner's as loud as Lumo's with the shaker.
    if (lumo && partner) piece.voices = {{{course.partner.channel}, 0}};
    piece.instruments.push_back(MakeInstrument(kDrumChannel, 0, 70));
    for (double at = 0; at < piece.lengthMs - 4 * rowMs; at += 4 * rowMs) {
        piece.Add({at, rowMs, kDrumChannel, drum::kShaker, 40});
    }
    return piece;
}

}  // namespace datagen::music
