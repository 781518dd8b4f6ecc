/*
 * Checks when the view's clock lets a tick through to the scene. The tests set the time by hand
 * and deliver one timer message at a time, so each expectation says whether a message at that
 * millisecond ticks. They cover the grid of due times, catching up after a stall, pausing,
 * stopping and deactivation. The last test follows the view's own forecast of the next tick over
 * many intervals and starting times.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "app/frm.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "support/recording_scene.h"
#include "support/test_app.h"
#include "view/vw.h"

namespace {

class FrameClockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->SwitchScene(&scene, 0);
        view = t.app->m_pView;
        ASSERT_NE(view, nullptr);
    }
    // Delivers one clock message at ms and tells whether the scene ticked.
    bool TickedAt(uint32_t ms) {
        // Compares the count before and after, so earlier ticks do not matter. Calls may repeat a
        // time or even set it back.
        int before = scene.ticks;
        t.TickAt(ms);
        return scene.ticks > before;
    }

    TestApp t;
    RecordingScene scene;
    CVw* view = nullptr;
};

// The test clock starts at 0, so the ticks are due at 100 and 200; a message 1 ms early is too
// early.
TEST_F(FrameClockTest, TicksFallOnTheGridUpToHalfAMillisecondEarly) {
    ASSERT_TRUE(view->StartClock(100));
    EXPECT_FALSE(TickedAt(99));
    EXPECT_TRUE(TickedAt(100));
    EXPECT_FALSE(TickedAt(199));
    EXPECT_TRUE(TickedAt(200));
}

TEST_F(FrameClockTest, AFractionalIntervalTicksHalfAMillisecondEarly) {
    ASSERT_TRUE(view->StartClock(100.5));
    EXPECT_TRUE(TickedAt(100));  // due at 100.5, and up to 0.5 ms early counts
    // The second tick is due at 201.0, so 200 is a whole millisecond early. Had the grid restarted
    // from the message at 100, it would be due at 200.5 and tick here.
    EXPECT_FALSE(TickedAt(200));
    EXPECT_TRUE(TickedAt(201));  // the grid stays at 201.0, not at the late message
}

TEST_F(FrameClockTest, AStallIsCaughtUpOneTickPerMessageWithoutShiftingTheGrid) {
    view->StartClock(100);
    t.clock.now = 450;
    // At 450 the ticks of 100, 200, 300 and 400 are overdue, and each message delivers one. The
    // next stays due at 500, not 550.
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(TickedAt(450)) << "catch-up tick " << i;
    EXPECT_FALSE(TickedAt(450));
    EXPECT_FALSE(TickedAt(499));
    EXPECT_TRUE(TickedAt(500));
}

TEST_F(FrameClockTest, PauseKeepsThePhaseOfTheGrid) {
    view->StartClock(100);
    EXPECT_TRUE(TickedAt(100));
    // Paused at 130, the clock has 70 ms left until the tick of 200. Resumed at 1130, it still has
    // those 70 ms, so the tick comes at 1200.
    t.clock.now = 130;
    view->PauseClock(1);
    EXPECT_FALSE(view->IsClockRunning());
    EXPECT_FALSE(TickedAt(700));
    t.clock.now = 1130;
    view->PauseClock(0);
    EXPECT_TRUE(view->IsClockRunning());
    EXPECT_FALSE(TickedAt(1199));
    EXPECT_TRUE(TickedAt(1200));
}

TEST_F(FrameClockTest, ClockRefusesASecondStartAndDropsMessagesAfterItStopped) {
    EXPECT_TRUE(view->StartClock(100));
    // The refused start must leave the running clock in place, which is why the first StopClock
    // still succeeds and the second finds nothing to stop.
    EXPECT_FALSE(view->StartClock(50));
    EXPECT_TRUE(view->StopClock());
    EXPECT_FALSE(view->StopClock());
    EXPECT_FALSE(TickedAt(1000));
}

TEST_F(FrameClockTest, NoTickReachesAnInactiveApplicationOrNoScene) {
    view->StartClock(100);
    // The clock itself keeps running here; only the application's flag holds the tick back.
    t.app->m_ticking = 0;
    EXPECT_FALSE(TickedAt(100));
    t.app->m_ticking = 1;
    t.app->SwitchScene(nullptr, 0);
    EXPECT_FALSE(TickedAt(200));
}

TEST_F(FrameClockTest, DeactivationPausesAndReactivationResumesTheClock) {
    view->StartClock(100);
    CFrm* frame = t.app->MainWindow();
    ASSERT_NE(frame, nullptr);
    t.clock.now = 130;
    platform::Queue().Send(frame, platform::WM_ACTIVATEAPP, 0);
    EXPECT_EQ(t.app->m_ticking, 0);
    EXPECT_FALSE(view->IsClockRunning());
    // The same state again changes nothing.
    platform::Queue().Send(frame, platform::WM_ACTIVATEAPP, 0);
    // 1000 ms after the deactivation at 130, so the due times move by 1000 and the tick of 100
    // falls at 1100. The checks below set the time back to just before that.
    t.clock.now = 1130;
    platform::Queue().Send(frame, platform::WM_ACTIVATEAPP, 1);
    EXPECT_EQ(t.app->m_ticking, 1);
    // The tick of 100 ms, missed while inactive, comes 1000 ms later.
    EXPECT_FALSE(TickedAt(1099));
    EXPECT_TRUE(TickedAt(1100));
}

}  // namespace

// The idle loop waits until NextTickDue and then posts a clock message; that message must tick,
// or the loop would post again at the same millisecond for ever.
TEST_F(FrameClockTest, AMessagePostedWhenTheLoopSaysATickIsDueAlwaysTicks) {
    const double intervals[] = {71.422, 59.524, 100.5, 33.333, 41.667, 62.5};
    for (double interval : intervals) {
        // Different starting times move the whole grid against the whole milliseconds of the
        // clock.
        for (uint32_t start = 0; start < 400; start += 7) {
            t.clock.now = start;
            // A running clock refuses a second start, so the one from the round before must be
            // stopped. In the first round there is none, hence the unchecked result.
            view->StopClock();
            ASSERT_TRUE(view->StartClock(interval));
            for (int tick = 1; tick <= 300; ++tick) {
                const double due = view->NextTickDue();
                // The clock knows whole milliseconds only, so the wait is rounded up: a due time
                // of 71.422 gives 72. A due time already reached leaves the clock alone.
                if (t.clock.now < due) t.clock.now = static_cast<uint32_t>(std::ceil(due));
                ASSERT_TRUE(TickedAt(t.clock.now)) << interval << " ms from " << start << ", tick "
                                                   << tick << " at " << t.clock.now;
            }
        }
    }
}
