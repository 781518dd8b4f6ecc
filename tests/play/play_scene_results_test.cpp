/*
 * Checks the trace lines and user records a play scene writes for a result, and the random numbers
 * of the play code. The result tests act on the scene and read the outcome back from the
 * application's trace and user list. The random tests seed the generator before they draw, since
 * its state is shared by all callers.
 */
#include <string>

#include "play/random.h"
#include "play_scene_fixture.h"

namespace {

using playtest::PlaySceneTest;

// The trace's last line without its time.
std::string LastEvent(const TestApp& t) {
    // Cuts after the first space, so "4321 result 4 5 83 41230 1" gives "result 4 5 83 41230 1". A
    // line without a space comes back whole, because npos + 1 wraps to 0.
    std::vector<std::string> lines = t.TraceLines();
    if (lines.empty()) return {};
    return lines.back().substr(lines.back().find(' ') + 1);
}

TEST_F(PlaySceneTest, ResultsAreTracedWithTheStageAndWhatItShows) {
    EnterStage(4);
    t.clock.now = 4321;
    scene.TraceResult(5, 83, 41230, 1);
    EXPECT_EQ(t.TraceLines().back(), "4321 result 4 5 83 41230 1");
    scene.stageNumber = 2;
    scene.TraceResult(-1, -1, 0, 1);
    EXPECT_EQ(LastEvent(t), "result 2 -1 -1 0 1");
}

TEST_F(PlaySceneTest, RecordingForTheCurrentUserRaisesItsPointsAndIsTraced) {
    EnterStage(3);
    t.app->m_currentUser = 2;
    t.app->m_users[2].m_name = "kid";
    EXPECT_EQ(scene.RecordResult(30500), 1);
    // The points of stage 3 are read at index 2. A later, lower result leaves them as they are.
    EXPECT_EQ(t.app->m_users[2].GetPoint(2), 30500);
    EXPECT_EQ(t.app->m_users[2].GetScene(), 3);
    EXPECT_EQ(LastEvent(t), "record 3 30500");
    scene.RecordResult(100);
    EXPECT_EQ(LastEvent(t), "record 3 100") << "traced with the points given, not the best";
    EXPECT_EQ(t.app->m_users[2].GetPoint(2), 30500);
}

TEST_F(PlaySceneTest, WithoutACurrentUserNothingIsRecordedOrTraced) {
    EnterStage(1);
    size_t before = t.TraceLines().size();
    EXPECT_EQ(scene.RecordResult(9000), 0);
    EXPECT_EQ(t.TraceLines().size(), before);
    EXPECT_EQ(t.app->m_usersDirty, 0);
}

std::vector<int> Draws(int n) {
    std::vector<int> out;
    for (int i = 0; i < n; ++i) out.push_back(play::Random());
    return out;
}

TEST_F(PlaySceneTest, RandomNumbersSeededWithTheClockRepeatForTheSameTime) {
    t.clock.now = 60120;
    play::SeedRandomWithTime();
    std::vector<int> first = Draws(50);
    // Seeding with the time equals seeding with the clock's value, so 60120 given directly must
    // repeat the same draws.
    play::SeedRandom(60120);
    EXPECT_EQ(Draws(50), first);
    t.clock.now = 60121;
    play::SeedRandomWithTime();
    EXPECT_NE(Draws(50), first);
    for (int value : first) {
        EXPECT_GE(value, 0);
        EXPECT_LE(value, play::kRandomMax);
    }
}

TEST(PlayRandomTest, EvenOddsComeOutRoughlyEven) {
    play::SeedRandom(7);
    int odd = 0;
    // About 5000 are expected with a standard deviation of 50, so the limits lie ten deviations
    // out; the fixed seed also makes each run count the same.
    for (int i = 0; i < 10000; ++i) odd += play::Random() % 2;
    EXPECT_GT(odd, 4500);
    EXPECT_LT(odd, 5500);
}

}  // namespace
