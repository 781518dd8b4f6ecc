/*
 * Checks the tick-driven parts of a play scene: the idle time-out and the blinking of results and
 * score. The tests call the step functions directly, one call per tick, so no real time passes. A
 * step returns 0 until the tick on which its run is complete.
 */
#include "play_scene_fixture.h"
#include "view/vw.h"

namespace {

class BlinkingTest : public playtest::PlaySceneTest {
  protected:
    void SetUp() override {
        PlaySceneTest::SetUp();
        EnterStage(3);
        ASSERT_TRUE(scene.LoadToneDown() && scene.LoadResultPictures() && scene.LoadPercent() &&
                    scene.LoadPoints());
    }
    // The tick on which the idle count first reports the time-out.
    int TimeoutTick(double msPerTick, bool counting = true) {
        // Each measurement starts from zero, so several can follow one another in one test.
        scene.idleTicks = 0;
        for (int tick = 1; tick <= 1000; ++tick) {
            if (scene.CountIdleTick(msPerTick, counting)) return tick;
        }
        // Reached when 1000 ticks bring no time-out, which is how a test sees that none comes.
        return -1;
    }
};

TEST_F(BlinkingTest, IdleTimeOutComesOnceTwentySecondsHavePassed) {
    EXPECT_EQ(TimeoutTick(67), 299) << "298 x 67 = 19966 ms is not yet over 20 s";
    EXPECT_EQ(scene.idleTicks, 0) << "the count starts again";
    // 333 ticks of 60 ms make 19980 ms, and the 334th brings 20040, the first sum above 20000.
    EXPECT_EQ(TimeoutTick(60), 334);
    EXPECT_EQ(TimeoutTick(100), 201) << "exactly 20 s is not over it";
}

TEST_F(BlinkingTest, NoIdleTimeOutInReplayOrWithEverythingOpen) {
    // 1000 ticks of 67 ms are 67 seconds, more than three times the limit.
    EXPECT_EQ(TimeoutTick(67, false), -1);
    t.app->m_unlockAll = 1;
    scene.idleTicks = 250;
    EXPECT_EQ(TimeoutTick(67), -1);
    EXPECT_EQ(scene.idleTicks, 0);
}

TEST_F(BlinkingTest, AResultBlinksTenTicksAtHalfASecondOverTheToneDown) {
    scene.StartResultBlink();
    EXPECT_TRUE(scene.toneDown->IsVisible());
    EXPECT_EQ(scene.resultBlinking, 1);
    EXPECT_EQ(scene.resultBlinkCount, 0);
    EXPECT_TRUE(t.app->m_pView->IsClockRunning());

    // Odd steps show the picture and even steps hide it. The tenth step hides it and returns 1, so
    // a finished blink leaves nothing on the screen.
    std::vector<int> done, shown;
    for (int i = 0; i < 10; ++i) {
        done.push_back(scene.StepResultBlink(scene.finishPicture));
        shown.push_back(scene.finishPicture->IsVisible());
    }
    EXPECT_EQ(done, std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
    EXPECT_EQ(shown, std::vector<int>({1, 0, 1, 0, 1, 0, 1, 0, 1, 0}));
    EXPECT_EQ(scene.resultBlinking, 1) << "the stage decides what comes next";
    EXPECT_TRUE(t.app->m_pView->DirtyRects().empty()) << "every blink is flushed";
}

TEST_F(BlinkingTest, ScoreBlinkingTogglesPercentageAndPointsTogether) {
    scene.SetPercent(85);
    // A four-digit number, so that pointDigits[3] has a digit to show.
    scene.SetPoints(1234);
    std::vector<int> done;
    for (int i = 0; i < 10; ++i) {
        done.push_back(scene.StepScoreBlink(true));
        bool shown = i % 2 == 0;
        EXPECT_EQ(scene.percentMark->IsVisible(), shown) << i;
        EXPECT_EQ(scene.percentUnits->IsVisible(), shown) << i;
        EXPECT_EQ(scene.pointDigits[3]->IsVisible(), shown) << i;
    }
    EXPECT_EQ(done, std::vector<int>({0, 0, 0, 0, 0, 0, 0, 0, 0, 1}));
}

TEST_F(BlinkingTest, PointsAloneBlinkWithoutThePercentage) {
    // With false the percentage is left alone and stays hidden, while the points still go on with
    // the first step and off with the second.
    scene.StepScoreBlink(false);
    EXPECT_TRUE(scene.pointDigits[0]->IsVisible());
    EXPECT_FALSE(scene.percentMark->IsVisible());
    scene.StepScoreBlink(false);
    EXPECT_FALSE(scene.pointDigits[0]->IsVisible());
}

}  // namespace
