/*
 * Counts idle ticks and toggles the result picture and the digits at the end of play.
 * StartResultBlink zeroes the count that StepResultBlink raises on each blink tick;
 * scoreBlinkCount is not reset here, so it must be 0 before the first StepScoreBlink.
 */
#include "app/game_app.h"
#include "play/play_scene.h"

// The idle time-out and the end-of-play blinking, as every stage runs them from its tick.

int CPlayScene::CountIdleTick(double msPerTick, bool counting) {
    if (counting) ++idleTicks;
    if (GameApp()->m_unlockAll != 0) idleTicks = 0;
    // The limit has to be passed, not just reached: at 100 ms a tick, tick 200 still gives 0 and
    // tick 201 gives 1.
    if (idleTicks * msPerTick <= kIdleTimeoutMs) return 0;
    idleTicks = 0;
    return 1;
}

void CPlayScene::StartResultBlink() {
    StopClock();
    ShowToneDown(true);
    Flush();
    resultBlinking = 1;
    resultBlinkCount = 0;
    StartClock(kBlinkInterval);
}

int CPlayScene::StepResultBlink(CPhasedSprite* picture) {
    if (picture != nullptr) picture->SetVisible(picture->IsVisible() ? 0 : 1);
    Flush();
    ++resultBlinkCount;
    return resultBlinkCount >= kBlinkTicks ? 1 : 0;
}

int CPlayScene::StepScoreBlink(bool withPercent) {
    CPhasedSprite* reference = withPercent ? percentMark : pointDigits[0];
    bool show = reference == nullptr || !reference->IsVisible();
    ShowPoints(show);
    if (withPercent) ShowPercent(show);
    Flush();
    ++scoreBlinkCount;
    return scoreBlinkCount >= kBlinkTicks ? 1 : 0;
}
