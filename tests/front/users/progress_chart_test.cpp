/*
 * Checks the progress chart in two ways. PlotPoint, RoundedUp and ScaleFor are tested by their
 * numbers alone. The drawing tests paint into a small paletted picture and count the pixels of
 * each ink, using the same functions and ChartPlotArea to find where the marks should be. Since
 * the counting goes by palette index, it depends on ChartPicture giving each ink an index of its
 * own.
 */
#include "front/users/progress_chart.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

#include "image/dib.h"
#include "image/dib_painter.h"
#include "image/scene_palette.h"

namespace {

// A palette of a 6 x 6 x 6 colour cube and greys, in which every ink of the chart has an entry
// of its own.
class ChartPicture {
  public:
    ChartPicture() {
        std::vector<PaletteEntry> entries;
        for (int r = 0; r < 6; ++r)
            for (int g = 0; g < 6; ++g)
                for (int b = 0; b < 6; ++b)
                    entries.push_back({static_cast<uint8_t>(r * 51), static_cast<uint8_t>(g * 51),
                                       static_cast<uint8_t>(b * 51), 0});
        // The cube takes 216 entries, which leaves 40 greys, from 8 up to 8 + 39 * 6 = 242.
        for (int i = 0; entries.size() < 256; ++i) {
            const auto grey = static_cast<uint8_t>(8 + i * 6);
            entries.push_back({grey, grey, grey, 0});
        }
        palette.CreatePalette(entries.data(), 256);
        picture.Create(260, 140);
        CDibPainter painter(picture, palette);
        ground = painter.Color(240, 230, 200);
        painter.FillRect(picture.Bounds(), ground);
        // The braces fill ChartInk in the order its members are declared, so a new ink has to be
        // put at its own place here as well.
        ink = {painter.Color(40, 36, 64),    painter.Color(108, 100, 128),
               painter.Color(255, 255, 255), painter.Color(92, 88, 112),
               painter.Color(196, 196, 210), painter.Color(70, 140, 220),
               painter.Color(56, 168, 72),   painter.Color(240, 128, 40)};
    }

    void Draw(const std::vector<profile::StagePlay>& plays, const profile::ChildHistory& child) {
        CDibPainter painter(picture, palette);
        DrawProgressChart(painter, cell, 3, plays, child, ink);
    }
    uint8_t At(int x, int y) const { return *picture.PixelAddress(x, y); }
    // The pixels of one colour, and whether any of them lies outside area.
    int Count(uint8_t index, const platform::Rect& area, bool* outside) const {
        // Looks at the whole picture, not just area. It sets *outside but never clears it, so the
        // caller starts it at false and can gather several counts in one flag.
        int count = 0;
        for (int y = 0; y < picture.GetHeight(); ++y) {
            for (int x = 0; x < picture.GetWidth(); ++x) {
                if (At(x, y) != index) continue;
                ++count;
                if (!area.Contains(x, y)) *outside = true;
            }
        }
        return count;
    }

    CScenePalette palette;
    CDIB picture;
    uint8_t ground = 0;
    ChartInk ink{};
    // Lies inside the 260 x 140 picture with at least 20 pixels of ground on every side, where
    // drawing that leaves the cell shows up.
    const platform::Rect cell{30, 20, 226, 116};
};

profile::HistoryTime Day(int day, int hour = 17) {
    // Always December 2026. The last value is the offset from UTC in minutes, 540 for nine hours.
    return {2026, 12, day, hour, 0, 0, 9 * 60};
}

profile::StagePlay Play(const profile::HistoryTime& when, int points, int passed) {
    return {"", when, points, passed};
}

profile::ChildHistory Spanning(const profile::HistoryTime& first,
                               const profile::HistoryTime& last) {
    // Only the span is set; the other members keep their defaults.
    profile::ChildHistory child;
    child.first = first;
    child.last = last;
    return child;
}

TEST(ProgressChart, PlaysMapOntoThePlotByTimeAndPoints) {
    const platform::Rect plot{10, 20, 110, 70};
    // First and last time, then lowest and highest points. The plot's right and bottom edges are
    // exclusive, so places run from x 10 to 109 and from y 20 to 69.
    const ChartScale week{1000, 2000, 0, 100};
    struct Case {
        ChartScale scale;
        int64_t when;
        int points;
        platform::Point at;
    };
    // The middle case: 500 of 1000 along 99 steps is 49.5, cut to 49, so x is 59; 50 of 100 up 49
    // steps is 24, so y is 45. With a bottom of -50, 0 points lie 50 of 150 up, 16 steps, at y 53.
    // The last case spans the whole int range, whose width does not fit in an int.
    for (const Case& c : {
             Case{week, 1000, 0, {10, 69}},     // first play, no points: bottom left
             Case{week, 2000, 100, {109, 20}},  // last play at the top: top right
             Case{week, 1500, 50, {59, 45}},
             Case{week, 3000, 500, {109, 20}},  // beyond both ranges: on the edges
             Case{week, 0, -10, {10, 69}},
             Case{{1000, 1000, 0, 100}, 1000, 100, {59, 20}},  // one instant: the middle
             Case{{0, 10, -50, 100}, 0, 0, {10, 53}},          // 0 above a negative bottom
             Case{{0, 10, INT_MIN, INT_MAX}, 10, INT_MAX, {109, 20}},
         }) {
        const platform::Point p = PlotPoint(plot, c.scale, c.when, c.points);
        EXPECT_EQ(p.x, c.at.x) << c.when << " " << c.points;
        EXPECT_EQ(p.y, c.at.y) << c.when << " " << c.points;
    }
}

TEST(ProgressChart, ThePointsAxisEndsOnARoundFigure) {
    // Values that are already round stay, others go up to the next round figure: 101 to 120, 2300
    // to 2500. With no points above zero the axis still needs a height and gets 100. INT_MAX comes
    // back unchanged, since the next figure would not fit in an int.
    for (const auto& [value, round] : std::vector<std::pair<int, int>>{{0, 100},
                                                                       {-5, 100},
                                                                       {1, 1},
                                                                       {3, 3},
                                                                       {7, 8},
                                                                       {9, 10},
                                                                       {100, 100},
                                                                       {101, 120},
                                                                       {1180, 1200},
                                                                       {2300, 2500},
                                                                       {8001, 10000},
                                                                       {INT_MAX, INT_MAX}}) {
        EXPECT_EQ(RoundedUp(value), round) << value;
    }
    // The top is rounded, 730 to 800, while the bottom is the lowest play as it is, -30.
    const ChartScale scale = ScaleFor({Play(Day(13), 730, 1), Play(Day(14), -30, 0)}, 5, 9);
    EXPECT_EQ(scale.high, 800);
    EXPECT_EQ(scale.low, -30);
    EXPECT_EQ(ScaleFor({}, 5, 9).high, 100);
}

TEST(ProgressChart, AStageNotPlayedShowsItsEmptyPlotAndNoDots) {
    ChartPicture c;
    c.Draw({}, Spanning(Day(13), Day(19)));
    bool outside = false;
    EXPECT_GT(c.Count(c.ink.paper, c.cell, &outside), 0) << "the plot's ground";
    EXPECT_GT(c.Count(c.ink.faint, c.cell, &outside), 0) << "the note that nothing was played";
    // Passed dots, failed dots and the joining line together: a sum of zero means none of them was
    // drawn.
    EXPECT_EQ(c.Count(c.ink.passed, c.cell, &outside) + c.Count(c.ink.failed, c.cell, &outside) +
                  c.Count(c.ink.line, c.cell, &outside),
              0);
    EXPECT_FALSE(outside);
}

TEST(ProgressChart, OnePlayIsOneDotInTheMiddleAtItsPoints) {
    ChartPicture c;
    c.Draw({Play(Day(19), 700, 1)}, Spanning(Day(19), Day(19)));
    // The top is 800 because 700 rounds up to it. The times can be 0, as any span of a single
    // instant puts the play in the middle.
    const ChartScale scale{0, 0, 0, 800};
    const platform::Rect plot = ChartPlotArea(c.cell, scale);
    const platform::Point at = PlotPoint(plot, scale, 0, 700);
    ASSERT_EQ(at.x, plot.left + (plot.Width() - 1) / 2);
    bool outside = false;
    // The dot is a 5 x 5 square without its four corners: 25 - 4 = 21 pixels.
    EXPECT_EQ(c.Count(c.ink.passed, {at.x - 2, at.y - 2, at.x + 3, at.y + 3}, &outside), 21);
    EXPECT_FALSE(outside) << "the dot alone, at 700 of 800 points";
    EXPECT_EQ(c.Count(c.ink.line, c.cell, &outside), 0) << "nothing to join";
}

TEST(ProgressChart, TwentyThousandPlaysStayInsideThePlotAndTheCell) {
    ChartPicture c;
    std::vector<profile::StagePlay> plays;
    for (int i = 0; i < 20000; ++i) {
        // The day moves from 13 to 19 over the loop while the hour runs through 8 to 19 again and
        // again, so the plays do not come in order of time.
        profile::HistoryTime when = Day(13 + i * 7 / 20000, 8 + i % 12);
        // Points run from 0 to 1499, and every third play is a failed one.
        plays.push_back(Play(when, (i * 37) % 1500, i % 3 != 0));
    }
    plays.push_back({"not a time", std::nullopt, 99999, 1});  // counted, not placed
    c.Draw(plays, Spanning(Day(13, 8), Day(19, 19)));
    // The points must be those that were drawn, but the span of 0 to 1 is not the drawn one: the
    // check relies on the plot's area not depending on time.
    const platform::Rect plot = ChartPlotArea(c.cell, ScaleFor(plays, 0, 1));
    // The dots reach two pixels beyond the plays' places.
    const platform::Rect dots{plot.left - 2, plot.top - 2, plot.right + 2, plot.bottom + 2};
    bool outside = false;
    EXPECT_GT(c.Count(c.ink.passed, dots, &outside), 0);
    EXPECT_GT(c.Count(c.ink.failed, dots, &outside), 0);
    // Called only for its outside flag; the number of line pixels does not matter.
    c.Count(c.ink.line, dots, &outside);
    EXPECT_FALSE(outside);
    for (int y = 0; y < c.picture.GetHeight(); ++y) {
        for (int x = 0; x < c.picture.GetWidth(); ++x) {
            if (!c.cell.Contains(x, y)) {
                // Compares with the ground and not with the inks, so a stray pixel of whatever
                // colour is caught.
                ASSERT_EQ(c.At(x, y), c.ground) << x << "," << y;
            }
        }
    }
}

}  // namespace
