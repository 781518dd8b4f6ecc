/*
 * Turns a course chart into timed key presses and plays the game with them. The press builders
 * work from the chart and the music's start time alone, while DriveGame finds such times by
 * running the game. It starts again from the beginning for each step, so it relies on the same
 * script giving the same event times in every run.
 */
#include "course_bot.h"

#include <cmath>

#include "play/score.h"

int CourseChart::Targets() const {
    int n = 0;
    for (int side : sides) n += side != 0 ? 1 : 0;
    return n;
}

CourseChart ReadCourseChart(const std::string& name) {
    CScore score;
    score.Load(std::string(DODOREE_BUILD_DIR "/Data/Score/") + name);
    CourseChart chart;
    chart.elapse = score.GetElapse();
    CScore::Position at = score.GetHeadPosition();
    while (at) {
        const CNote* row = score.GetNext(at);
        // A row with both beats reads as left, so it counts as one target and gets one press.
        chart.sides.push_back(row->GetBeatL() != 0 ? 1 : row->GetBeatR() != 0 ? 2 : 0);
    }
    return chart;
}

uint32_t PressTime(const CourseChart& chart, uint32_t t0, int row, int late) {
    // With an elapse of 120, row 0 gives t0 + 1950, midway between its judging ticks at 1920 and
    // 1980. Rounding once, on the whole product, keeps errors from adding up along the chart.
    return t0 + static_cast<uint32_t>(std::lround((row + late + 16.25) * chart.elapse));
}

std::string PressEveryTarget(const CourseChart& chart, uint32_t t0, int late) {
    std::string script;
    for (size_t r = 0; r < chart.sides.size(); ++r) {
        if (chart.sides[r] == 0) continue;
        script += At(PressTime(chart, t0, static_cast<int>(r), late),
                     chart.sides[r] == 1 ? "key Left" : "key Right");
    }
    return script;
}

std::string KeepEveryBar(const CourseChart& chart, uint32_t t0, int perBar) {
    std::string script;
    // With four presses a bar the last stays inside the chart: 125 rows make 8 bars, ending on row
    // 124.
    for (int bar = 0; bar < chart.Bars(); ++bar) {
        for (int k = 0; k < perBar; ++k)
            script += At(PressTime(chart, t0, 16 * bar + 4 * k), "key Left");
    }
    return script;
}

int StreakPoints(int n) {
    int points = 0;
    // For n = 12 the first ten hits give 550 and the next two 100 each, 750 in all.
    for (int i = 1; i <= n; ++i) points += 10 * std::min(i, 10);
    return points;
}

namespace {

constexpr uint32_t kNever = UINT32_MAX;

// Occurrences count from 1 over the whole run, not from the previous step's event.
uint32_t EventTime(const GameRun& run, const std::string& prefix, int occurrence) {
    const std::vector<std::string> found = run.Events(prefix);
    if (static_cast<int>(found.size()) < occurrence) return kNever;
    return GameRun::TimeOf(found[occurrence - 1]);
}

constexpr uint32_t kLongest = 600000;  // no step waits longer than ten minutes

}  // namespace

Drive DriveGame(const std::string& args, const std::string& environment, const std::string& first,
                const std::vector<Step>& steps, uint32_t tailMs) {
    Drive drive;
    std::string script = first;
    uint32_t last = 0;
    for (const Step& step : steps) {
        GameRun probe =
            GameRun::Start(DODOREE_GAME, script + "end " + std::to_string(last + kLongest) + "\n",
                           args, "", environment);
        const uint32_t at = EventTime(probe, step.event, step.occurrence);
        if (at == kNever) {
            // The probe is handed back as the run, and times holds fewer entries than there are
            // steps, which shows how far the game came.
            drive.run = probe;
            return drive;
        }
        drive.times.push_back(at);
        script += step.commands(at);
        last = at;
    }
    drive.run = GameRun::Start(DODOREE_GAME, script + "end " + std::to_string(last + tailMs) + "\n",
                               args, "", environment);
    return drive;
}
