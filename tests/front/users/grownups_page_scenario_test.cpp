// The grown-ups' page, played headless: held open from the user select, a child chosen, and
// closed again.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "profile/play_history.h"
#include "support/game_run.h"

namespace {

namespace fs = std::filesystem;

// Three named children in slots 1, 2 and 4, with slot 3 left out. 지우's Record=2 is the record
// number that WeekOfPlays writes on 지우's lines; 민지 has no Record, and those lines carry 0.
constexpr char kProfile[] =
    "[UsersInfo\\UserInfo01]\nName=민지\nScene=3\nPoint1=1180\nPoint2=640\nPoint3=2300\n"
    "[UsersInfo\\UserInfo02]\nName=지우\nScene=1\nPoint1=900\nRecord=2\n"
    "[UsersInfo\\UserInfo04]\nName=Bo\n";

// A week of plays, 13 to 19 December: 민지 plays stages 1 to 3 every day and gets better, 지우
// plays stage 1 on four of the days.
std::string WeekOfPlays() {
    std::string text = profile::kHistoryHeader;
    // Each play goes through profile::FormatHistoryLine, so the lines have the program's own
    // format. The time is put together without zero padding, which works because the days (13 to
    // 19) and hours (15 to 18) used below all have two digits.
    const auto add = [&text](int day, int hour, int slot, int record, const char* name, int stage,
                             int course, int points, int passed) {
        profile::HistoryEntry e;
        e.time = "2026-12-" + std::to_string(day) + "T" + std::to_string(hour) + ":15:00+09:00";
        e.slot = slot;
        e.record = record;
        e.name = name;
        e.stage = stage;
        e.course = course;
        e.percent = points / 20;
        e.points = points;
        e.passed = passed;
        text += profile::FormatHistoryLine(e);
    };
    for (int day = 13; day <= 19; ++day) {
        // Rises from 0 on the 13th to 540 on the 19th. The second daily play of stage 1 thus ends
        // at 640 + 540 = 1180, the Point1 of 민지 in kProfile.
        const int better = (day - 13) * 90;
        // Fails on the 13th and 14th and passes from the 15th, while the later play of the same
        // day fails on the 13th only, so the history holds both results.
        add(day, 16, 1, 0, "민지", 1, -1, 600 + better, day >= 15);
        add(day, 17, 1, 0, "민지", 1, -1, 640 + better, day >= 14);
        add(day, 17, 1, 0, "민지", 2, -1, 300 + better / 2, 1);
        // The course goes round with the day: 1 on the 13th, 2 on the 14th, 0 on the 15th. The
        // other stages pass -1.
        add(day, 18, 1, 0, "민지", 3, day % 3, 1200 + 2 * better, day >= 16);
        // Odd days only: the 13th, 15th, 17th and 19th. This 15:15 play is added after 민지's plays
        // of the same day, so the lines are not strictly in order of time.
        if (day % 2 == 1) add(day, 15, 2, 2, "지우", 1, -1, 500 + better, day >= 17);
    }
    return text;
}

// Owns a data folder for as long as the test runs. The process id in its name keeps test processes
// running side by side apart.
struct WeekOfPlaysFolder {
    WeekOfPlaysFolder()
        : folder((fs::temp_directory_path() / ("dodoree-grownups-" + std::to_string(::getpid())))
                     .string()) {
        // An earlier process with the same id may have left a folder behind; the test must start
        // from exactly one history file.
        fs::remove_all(folder);
        fs::create_directories(folder + "/Meridak/Dodoree");
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before the game starts.
        std::ofstream(folder + "/Meridak/Dodoree/history.tsv") << WeekOfPlays();
    }
    ~WeekOfPlaysFolder() { fs::remove_all(folder); }
    std::string folder;
};

bool SamePicture(const Picture& a, const Picture& b) {
    // Asking for a width of 640 keeps two equally empty pictures from counting as the same.
    return a.width == 640 && a.width == b.width && a.height == b.height && a.pixels == b.pixels;
}

// The pictures differ somewhere inside area only.
bool DifferOnlyWithin(const Picture& a, const Picture& b, int top, int bottom) {
    // Stays false when no pixel differs, so identical pictures fail the check too. Rows count from
    // top up to but not including bottom, over the full width.
    bool inside = false;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            if (a.At(x, y) == b.At(x, y)) continue;
            if (y < top || y >= bottom) return false;
            inside = true;
        }
    }
    return inside;
}

TEST(GrownUpsPageScenario, OpensOnlyWhenHeldShowsAChildAndEscapeReturns) {
    const WeekOfPlaysFolder data;
    // The corner button at (562, 0), 74 x 30; 지우's row of the page at y 103 to 119.
    const std::string script = At(500, "click 599 14") +  // a child's quick click
                               At(900, "move 100 110") + At(1000, "shot select.png") +
                               At(1500, "press 599 14") + At(3000, "shot held.png") +
                               At(4000, "release 599 14") + At(4200, "shot page.png") +
                               At(4500, "click 100 110") + At(4800, "shot chosen.png") +
                               At(5000, "key Escape") + At(5300, "shot back.png") + "end 6000\n";
    GameRun run = GameRun::Start(DODOREE_GAME, script, "--enter ID_USER_SELECT", "",
                                 SettingsEnvironment("dodoree-grownups-config", kProfile) +
                                     " XDG_DATA_HOME='" + data.folder + "'");
    ASSERT_EQ(run.exitCode, 0);

    const std::vector<std::string> opened = run.Events("panel grownups 1");
    ASSERT_EQ(opened.size(), 1u) << "the quick click opened nothing";
    const uint32_t openedAt = GameRun::TimeOf(opened[0]);
    // The press comes at 1500, so two seconds of holding end at 3500; the release comes only at
    // 4000. The picture held.png, taken at 3000, therefore still shows the user select.
    EXPECT_GE(openedAt, 3500u) << "held for two seconds";
    EXPECT_LT(openedAt, 4000u) << "while still held";
    const std::vector<std::string> closed = run.Events("panel grownups 0");
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_GE(GameRun::TimeOf(closed[0]), 5000u);
    // Clicks: the page opening and 지우 chosen; the quick click made none.
    std::vector<uint32_t> clicks;
    for (const std::string& line : run.Events("sound play Data\\Common\\Click.wav"))
        clicks.push_back(GameRun::TimeOf(line));
    ASSERT_EQ(clicks.size(), 2u);
    // The sound belongs to the moment the page opens, not to the release at 4000.
    EXPECT_EQ(clicks[0], openedAt);
    EXPECT_GE(clicks[1], 4500u);

    const std::string shots = run.folder + "/shots/";
    const Picture select = Picture::Load(shots + "select.png");
    const Picture held = Picture::Load(shots + "held.png");
    const Picture page = Picture::Load(shots + "page.png");
    const Picture chosen = Picture::Load(shots + "chosen.png");
    const Picture back = Picture::Load(shots + "back.png");
    // The button is 30 high from y 0 and drops a little while held, so the rows that change end
    // above 32.
    EXPECT_TRUE(DifferOnlyWithin(select, held, 0, 32)) << "only the held button sits lower";
    EXPECT_FALSE(SamePicture(select, page));
    // Choosing 지우 moves the row's mark and draws other charts; the list stays.
    EXPECT_TRUE(DifferOnlyWithin(page, chosen, 87, 480));
    EXPECT_TRUE(SamePicture(select, back)) << "the user select as it was";
}

}  // namespace
