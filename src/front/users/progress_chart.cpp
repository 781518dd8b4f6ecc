/*
 * Draws one stage's plays as a small chart of points over time. DrawProgressChart sets the order:
 * ScaleFor finds the ranges, ChartPlotArea uses that scale to leave room for the figures, and
 * PlotPoint turns each play into a pixel inside the result. Ground, figures and grid go down
 * first, then the joining line and the dots. Plays without a time count in the caption but get no
 * dot.
 */
#include "front/users/progress_chart.h"

#include <algorithm>
#include <climits>

#include "image/dib_painter.h"
#include "image/name_label.h"

namespace {

constexpr int kCaptionPixels = 13;
constexpr int kFigurePixels = 11;
constexpr int kCaptionHeight = 16;
constexpr int kDatesHeight = 14;
constexpr int kDotRadius = 2;
// The dots sit inside the plot's frame, clear of its edges and of the axes.
constexpr int kFrameMargin = 4;

std::string PointsText(int points) {
    return std::to_string(points) + "점";
}

// The newest readable time of the stage's plays, or none.
const profile::HistoryTime* LastTime(const std::vector<profile::StagePlay>& plays) {
    // Searched from the back, as the plays stand in the order of play. The pointer returned leads
    // into the vector and is good only while that stays unchanged.
    for (auto it = plays.rbegin(); it != plays.rend(); ++it) {
        if (it->when) return &*it->when;
    }
    return nullptr;
}

// A dotted line across the plot at row y.
void GridLine(CDibPainter& painter, const platform::Rect& plot, int y, uint8_t index) {
    // One pixel in every three is set.
    for (int x = plot.left; x < plot.right; x += 3) painter.FillRect({x, y, x + 1, y + 1}, index);
}

void DrawPlays(CDibPainter& painter, const platform::Rect& plot, const ChartScale& scale,
               const std::vector<profile::StagePlay>& plays, const ChartInk& ink) {
    struct Placed {
        platform::Point at;
        uint8_t ink;
    };
    std::vector<Placed> placed;
    placed.reserve(plays.size());
    for (const profile::StagePlay& play : plays) {
        // The line then joins the neighbours of a skipped play directly.
        if (!play.when) continue;
        placed.push_back({PlotPoint(plot, scale, play.when->Seconds(), play.points),
                          play.passed ? ink.passed : ink.failed});
    }
    // The line first, so that every dot shows whole over it.
    for (size_t i = 1; i < placed.size(); ++i)
        painter.Line(placed[i - 1].at, placed[i].at, ink.line);
    for (const Placed& p : placed) painter.Dot(p.at, kDotRadius, p.ink);
}

}  // namespace

// Tries the steps in rising order and takes the first that reaches value: 7 gives 8, 9 gives 10
// and 35 gives 40. The work is done in 64 bits because the step above a large int may not fit one;
// the result is then held at INT_MAX.
int RoundedUp(int value) {
    if (value <= 0) return 100;
    // Steps of a tenth of the power of ten, so that 1180 ends at 1200 and not at 2000.
    for (int64_t power = 1;; power *= 10) {
        for (int tenths : {10, 12, 15, 20, 25, 30, 40, 50, 60, 80}) {
            const int64_t round = std::max<int64_t>(1, tenths * power / 10);
            if (round >= value) return static_cast<int>(std::min<int64_t>(round, INT_MAX));
        }
    }
}

ChartScale ScaleFor(const std::vector<profile::StagePlay>& plays, int64_t first, int64_t last) {
    // Starting both at 0 keeps zero on the scale, even when all the plays scored above or below
    // it.
    int best = 0;
    int worst = 0;
    for (const profile::StagePlay& play : plays) {
        best = std::max(best, play.points);
        worst = std::min(worst, play.points);
    }
    ChartScale scale{first, std::max(first, last), 0, RoundedUp(best)};
    // INT_MIN has no positive counterpart in an int, so it is kept as it is. A worst of -35 gives
    // a low of -40.
    if (worst < 0) scale.low = worst == INT_MIN ? INT_MIN : -RoundedUp(-worst);
    return scale;
}

// Works in 64 bits, since the products and the span can outgrow an int. With a plot 101 rows high
// and a scale of 0 to 200, 50 points land at row 100 - 50 * 100 / 200 = 75.
platform::Point PlotPoint(const platform::Rect& plot, const ChartScale& scale, int64_t when,
                          int points) {
    const int64_t width = plot.Width() - 1;
    const int64_t height = plot.Height() - 1;
    int64_t x = width / 2;
    // With one moment only there is no range to divide by, and x stays in the middle.
    if (scale.last > scale.first) {
        const int64_t at = std::clamp(when, scale.first, scale.last);
        x = (at - scale.first) * width / (scale.last - scale.first);
    }
    // Must be above 0 for the division below; ScaleFor sees to it with a high of at least 1 and a
    // low of at most 0.
    const int64_t span = int64_t{scale.high} - scale.low;
    const int64_t above = std::clamp<int64_t>(int64_t{points} - scale.low, 0, span);
    const int64_t y = height - above * height / span;
    return {plot.left + static_cast<int>(x), plot.top + static_cast<int>(y)};
}

platform::Rect ChartPlotArea(const platform::Rect& cell, const ChartScale& scale) {
    // The wider of the two figures sets the left margin, so charts with different scales can have
    // plots of different widths.
    const int figures = std::max(LabelTextWidth(PointsText(scale.high), kFigurePixels),
                                 LabelTextWidth(PointsText(scale.low), kFigurePixels)) +
                        4;
    return {cell.left + figures + kFrameMargin, cell.top + kCaptionHeight + 2 + kFrameMargin,
            cell.right - kFrameMargin, cell.bottom - kDatesHeight - kFrameMargin};
}

std::string MonthDay(const profile::HistoryTime& time) {
    return std::to_string(time.month) + "월 " + std::to_string(time.day) + "일";
}

void DrawProgressChart(CDibPainter& painter, const platform::Rect& cell, int stage,
                       const std::vector<profile::StagePlay>& plays,
                       const profile::ChildHistory& child, const ChartInk& ink) {
    const platform::Rect caption{cell.left, cell.top, cell.right, cell.top + kCaptionHeight};
    painter.Text(std::to_string(stage) + "단계 " + std::to_string(plays.size()) + "번", caption,
                 kLabelLeft, kCaptionPixels, ink.text);
    if (const profile::HistoryTime* last = LastTime(plays))
        painter.Text("마지막 " + MonthDay(*last), caption, kLabelRight, kFigurePixels, ink.faint);

    const int64_t first = child.first ? child.first->Seconds() : 0;
    // The time range is the child's and not the stage's, so one child's charts can be compared
    // side by side.
    const int64_t last = child.last ? child.last->Seconds() : first;
    const ChartScale scale = ScaleFor(plays, first, last);
    const platform::Rect plot = ChartPlotArea(cell, scale);
    const platform::Rect frame{plot.left - kFrameMargin, plot.top - kFrameMargin,
                               plot.right + kFrameMargin, plot.bottom + kFrameMargin};
    painter.FillRect(frame, ink.paper);
    // Half of 11 is 5, so the figure's box runs from 5 rows above its line to 5 below.
    const int half = kFigurePixels / 2;
    painter.Text(PointsText(scale.high),
                 {cell.left, plot.top - half, frame.left - 3, plot.top + half + 1}, kLabelRight,
                 kFigurePixels, ink.faint);
    painter.Text(PointsText(scale.low),
                 {cell.left, plot.bottom - 1 - half, frame.left - 3, plot.bottom + half},
                 kLabelRight, kFigurePixels, ink.faint);
    GridLine(painter, plot, plot.top, ink.grid);
    GridLine(painter, plot, (plot.top + plot.bottom - 1) / 2, ink.grid);
    // Without negative points zero is the bottom row, and the frame's axis already marks it.
    if (scale.low < 0) GridLine(painter, plot, PlotPoint(plot, scale, first, 0).y, ink.axis);
    painter.Line({frame.left, frame.top}, {frame.left, frame.bottom - 1}, ink.axis);
    painter.Line({frame.left, frame.bottom - 1}, {frame.right - 1, frame.bottom - 1}, ink.axis);

    if (plays.empty()) {
        painter.Text("아직 안 했어요", plot, kLabelCenter, kCaptionPixels, ink.faint);
        return;
    }
    DrawPlays(painter, plot, scale, plays, ink);

    if (!child.first) return;
    const platform::Rect dates{frame.left, frame.bottom + 1, frame.right, cell.bottom};
    const std::string from = MonthDay(*child.first);
    // Relies on the history having a last time whenever it has a first.
    const std::string to = MonthDay(*child.last);
    // Compared as written, so a single day appears once, in the middle.
    if (from == to) {
        painter.Text(from, dates, kLabelCenter, kFigurePixels, ink.faint);
    } else {
        painter.Text(from, dates, kLabelLeft, kFigurePixels, ink.faint);
        painter.Text(to, dates, kLabelRight, kFigurePixels, ink.faint);
    }
}
