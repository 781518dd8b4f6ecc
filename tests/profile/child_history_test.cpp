/*
 * Checks how history times are parsed and how one child's plays are picked out of a history shared
 * by several children. The first test turns text with a UTC offset into seconds since 1970 and
 * refuses malformed text. The second filters a mixed list by slot, record number, name and stage,
 * then looks at the groups per stage and at the earliest and latest times.
 */
#include "profile/child_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(ChildHistory, HistoryTimesReadBackAsInstants) {
    struct Case {
        const char* text;
        bool reads;
        int64_t seconds;
    };
    // An offset is subtracted to reach UTC: 20:01:02+09:00 and 06:01:02-05:00 both become
    // 11:01:02Z, hence the shared 1797678062.
    for (const Case& c : {
             Case{"1970-01-01T00:00:00Z", true, 0},
             Case{"2026-12-19T20:01:02+09:00", true, 1797678062},
             Case{"2026-12-19T11:01:02Z", true, 1797678062},  // the same instant
             Case{"2026-12-19T06:01:02-05:00", true, 1797678062},
             Case{"2024-02-29T12:00:00+00:00", true, 1709208000},  // a leap day
             Case{"2026-12-19T20:01:02", false, 0},                // no offset
             Case{"2026-13-01T00:00:00Z", false, 0},
             Case{"2026-12-19 20:01:02+09:00", false, 0},
             Case{"2026-12-19T20:01:02+9:00", false, 0},
             Case{"yesterday", false, 0},
             Case{"", false, 0},
         }) {
        const auto time = profile::ReadHistoryTime(c.text);
        ASSERT_EQ(time.has_value(), c.reads) << c.text;
        if (time) {
            EXPECT_EQ(time->Seconds(), c.seconds) << c.text;
        }
    }
    const auto local = profile::ReadHistoryTime("2026-12-19T20:01:02+09:00");
    // Month and day are packed into one number: 12 * 100 + 19 = 1219.
    EXPECT_EQ(local->month * 100 + local->day, 1219) << "the date stays the local one";
}

TEST(ChildHistory, TheChildsPlaysPerStageAndItsFirstAndLastTimes) {
    CUserInfo mina;
    mina.m_name = "Mina";
    mina.m_record = 2;
    const auto line = [](const char* time, int slot, int record, const char* name, int stage,
                         int points) {
        profile::HistoryEntry e;
        e.time = time;
        e.slot = slot;
        e.record = record;
        e.name = name;
        e.stage = stage;
        e.points = points;
        return e;
    };
    const std::vector<profile::HistoryEntry> history = {
        line("2026-12-14T09:00:00+09:00", 3, 2, "Mina", 1, 100),
        line("2026-12-13T09:00:00+09:00", 3, 1, "Mina", 1, 999),  // the slot's earlier Mina
        line("2026-12-15T09:00:00+09:00", 2, 2, "Mina", 1, 999),  // another slot
        line("2026-12-20T09:00:00+09:00", 3, 2, "Bo", 1, 999),
        line("garbled", 3, 2, "Mina", 3, 300),
        line("2026-12-19T21:30:00+09:00", 3, 2, "Mina", 3, 350),
        line("2026-12-16T09:00:00+09:00", 3, 2, "Mina", 6, 999),  // no such stage
    };
    // The index counts from 0 and the slots in the history from 1, so 2 selects slot 3. Three of
    // the seven lines match, with 100, 300 and 350 points.
    const profile::ChildHistory child = profile::ChildHistoryOf(history, 2, mina);
    EXPECT_EQ(child.Plays(), 3u);
    ASSERT_EQ(child.stages[0].size(), 1u);
    EXPECT_EQ(child.stages[0][0].points, 100);
    ASSERT_EQ(child.stages[2].size(), 2u);
    // Entries keep the order of the history, so the garbled line comes before the 350-point play.
    EXPECT_FALSE(child.stages[2][0].when) << "counted, with no place in time";
    ASSERT_TRUE(child.first && child.last);
    // The first and last times come from the plays whose time could be read, here the 14th and the
    // 19th.
    EXPECT_EQ(child.first->day, 14);
    EXPECT_EQ(child.last->day, 19);
    EXPECT_TRUE(profile::ChildHistoryOf(history, 0, mina).stages[0].empty());
}

}  // namespace
