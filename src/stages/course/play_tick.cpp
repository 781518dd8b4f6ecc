/*
 * Plays a course one clock tick at a time. OnTick deals with the first state that applies (score
 * blink, result blink, idle time-out, count-in) and returns; only when none does it run PlayStep.
 * There a chart row lasts two ticks: the chart advances while rowTick is 1, and presses are judged
 * on both ticks. A strike is an animation state of 1, set by a press, the replay or the partner,
 * which AnimateCharacter then carries on. At the end of the chart EndOfChart starts the score
 * blink, which leads to EvaluateCourse.
 */
#include "app/game_app.h"
#include "stages/course/scene.h"

// The tick of stages 3 to 5: the blinking of the results, the idle time-out, the count-in, then
// the meter, the partner's strikes, the judgement of the child's presses and the characters.

void CPartnerStageScene::OnTick() {
    if (courseIndex == 0 && IsShown(accountPanel)) return;
    if (scoreBlinking) {
        if (!StepScoreBlink(true)) return;
        StopPlay();
        scoreBlinking = scoreBlinkCount = 0;
        EvaluateCourse();
        return;
    }
    if (resultBlinking) {
        if (!StepResultBlink(coursePanel)) return;
        StopPlay();
        coursePanel->SetVisible(0);
        // Which picture blinked decides the way on: the retry picture starts the same course
        // again, another one finishes it.
        if (coursePanel == retryPicture) {
            ShowToneDown(false);
            Flush();
            StartCourse(courseIndex);
        } else {
            FinishCourse();
        }
        return;
    }
    if (CountIdleTick(67, !replayMode)) {
        StopPlay();
        GameApp()->ShowPointer(1);
        ShowKeyDownPanel(true);
        Flush();
        return;
    }
    // The music is already playing while the first ticks count in.
    if (!countInDone) {
        // The tick that completes the count still returns, so play begins on the next one.
        if (++countInTicks >= kCountInTicks) countInDone = 1;
        return;
    }
    PlayStep();
}

void CPartnerStageScene::PlayStep() {
    if (rowTick) {
        // The arrow flashes when the counter reaches 1, 5, 9 and so on, once in four rows, and
        // fades on the other ticks.
        if (++beatCounter % 4 == 1) {
            FlashArrow();
        } else {
            FadeArrow();
        }
    } else {
        FadeArrow();
    }
    if (rowTick) {
        int trailing = 0;
        // Once the chart has no more rows the meter is advanced with empty ones, until -1 reports
        // the end. The partner does not strike during those.
        if (!AdvanceSongMeter()) trailing = AdvanceSongMeterEmpty();
        if (trailing == -1) {
            EndOfChart();
            return;
        }
        if (GetJudgedNote() && trailing == 0) PartnerStrike();
    }
    // One recorded entry is read per tick, matching the one JudgePress writes per tick. State 1
    // makes the replayed strike go through the same judgement as a live press.
    if (replayMode && answerPos) {
        const CNote* answer = answers.GetNext(answerPos);
        if (answer != nullptr && answer->HasBeat()) {
            (answer->GetBeatL() != 0 ? playerAnimL : playerAnimR) = 1;
        }
    }
    // Done before judging, so a hit on this same tick starts a new streak and earns 10.
    if (stageNumber != 5 && IsBottomNoteMissed()) hitStreak = 0;
    CNote judged;
    JudgeRow(GetJudgedNote(&judged) ? &judged : nullptr);
    // Flipped only after JudgeRow, which reads it to tell the row's first tick (1) from its second
    // (0).
    rowTick = 1 - rowTick;
    // Must follow the judgement: this moves the state off 1, so a press is judged on one tick
    // only.
    AnimateCharacter(playerAnimL, playerSpriteL);
    AnimateCharacter(playerAnimR, playerSpriteR);
    AnimateCharacter(partnerAnimL, partnerSpriteL);
    AnimateCharacter(partnerAnimR, partnerSpriteR);
    if (stageNumber != 5 && !replayMode && targetsPassed > 0) {
        SetCupTreeByPercent(static_cast<unsigned>(course::Percent(hitCount, targetsPassed)));
    }
    Flush();
}

// The partner strikes its own chart's row for the row that has reached the judgement slot; its
// chart starts again from the head when it runs out.
void CPartnerStageScene::PartnerStrike() {
    if (!partnerPos) partnerPos = partnerScore.GetHeadPosition();
    const CNote* row = partnerScore.GetNext(partnerPos);
    if (row == nullptr) return;
    auto strike = [](CPhasedSprite* shown, CPhasedSprite* hidden, int& state) {
        shown->SetPhase(0);
        shown->SetVisible(1);
        hidden->SetPhase(0);
        hidden->SetVisible(0);
        state = 1;
    };
    // A row with both beats is struck on the left only.
    if (row->GetBeatL() != 0) {
        strike(partnerSpriteL, partnerSpriteR, partnerAnimL);
    } else if (row->GetBeatR() != 0) {
        strike(partnerSpriteR, partnerSpriteL, partnerAnimR);
    }
}

void CPartnerStageScene::JudgeRow(const CNote* judged) {
    if (judged == nullptr) {
        JudgePress(nullptr);
        return;
    }
    const bool secondTick = rowTick == 0;
    if (stageNumber == 5) {
        // Once, as the course's first judged row arrives: a press judged on that row's first
        // tick must still count on its second.
        if (!replayMode && sessionRow == 0 && !secondTick)
            barCount = onGridPresses = offGridPresses = goodBars = 0;
        JudgePress(judged);
        if (!secondTick) return;
        // Counted on the second tick, so both ticks of a row see the same sessionRow. The 16th row
        // closes the bar, and 3 good bars of 4 then show as 75 percent.
        ++sessionRow;
        if (replayMode || sessionRow % course::kRowsPerBar != 0) return;
        ++barCount;
        if (course::IsGoodBar(onGridPresses, offGridPresses)) {
            ++goodBars;
            points += course::kGoodBarPoints;
        }
        SetCupTreeByPercent(static_cast<unsigned>(course::Percent(goodBars, barCount)));
        onGridPresses = offGridPresses = 0;
        return;
    }
    JudgePress(judged);
    // Only the second tick counts the target, or each row would count twice.
    if (secondTick && judged->HasBeat()) ++targetsPassed;
}

void CPartnerStageScene::JudgePress(const CNote* judged) {
    const bool left = playerAnimL == 1;
    if (!left && playerAnimR != 1) {
        // Silent ticks are recorded too; without them the replay would run ahead of the chart.
        if (!replayMode) answers.AddNoteTail(0, 0);
        return;
    }
    CPhasedSprite* shown = left ? playerSpriteL : playerSpriteR;
    CPhasedSprite* hidden = left ? playerSpriteR : playerSpriteL;
    shown->SetPhase(0);
    shown->SetVisible(1);
    hidden->SetPhase(0);
    hidden->SetVisible(0);
    // Every strike is heard from its start, even while the last one still sounds.
    const int sound = left ? playerSoundIdL : playerSoundIdR;
    StopSound(sound);
    PlaySound(sound);
    if (!replayMode) answers.AddNoteTail(left ? 1 : 0, left ? 0 : 1);
    // With no row to judge, the strike is still shown, heard and recorded, but leaves the score
    // alone.
    if (judged == nullptr) return;
    if (stageNumber == 5) {
        // Rows 0, 4, 8 and 12 of a bar are on the grid, and so is a row where the chart has no
        // beat. A press on row 5 counts as off the grid if the chart has a beat there.
        if (sessionRow % 4 == 0 || !judged->HasBeat()) {
            ++onGridPresses;
        } else {
            ++offGridPresses;
        }
        return;
    }
    // A press on a row without a beat on its side is a wrong press, so striking into an empty row
    // costs points.
    const bool hit = (left ? judged->GetBeatL() : judged->GetBeatR()) != 0;
    if (hit) {
        MarkJudgedNoteHit();
        ++hitCount;
        points += course::ScoreHit(&hitStreak, &missStreak);
    } else {
        points += course::ScoreWrongPress(&hitStreak, &missStreak);
    }
}

void CPartnerStageScene::AnimateCharacter(int& state, CPhasedSprite* sprite) {
    if (state == 0 || sprite == nullptr) return;
    if (sprite->GetPhase() < sprite->GetPhaseCount() - 1) {
        sprite->NextPhase();
        // With four phases the state runs 1, 2, 4, 4 and back to 0 as the phase goes 0, 1, 2, 3,
        // 0. A sprite of one phase ends at once.
        state = sprite->GetPhase() == 1 ? 2 : 4;
    } else {
        sprite->SetPhase(0);
        state = 0;
    }
}

void CPartnerStageScene::EndOfChart() {
    StopPlay();
    if (replayMode) {
        replayMode = 0;
        // The replay was scored like live play, so the points from before it are put back.
        points = savedPoints;
        carriedPoints = points;
        replayBadge->SetVisible(0);
        Flush();
        ShowCoursePanel(true);
        return;
    }
    ShowToneDown(true);
    Flush();
    SetPercent(CoursePercent());
    SetPoints(ShownPoints());
    // With this set, the clock started below drives the score blink in OnTick instead of PlayStep.
    scoreBlinking = 1;
    scoreBlinkCount = 0;
    StartClock(kBlinkInterval);
}
