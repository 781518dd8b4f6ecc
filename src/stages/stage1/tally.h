#pragma once

namespace stage1 {

// The catches, the presses at nothing, both streaks and the points of stage 1. A catch earns
// 10 x the hit streak, a press at nothing costs 10 x the miss streak; both streaks stop at 10.
struct Tally {
    static constexpr unsigned kMaxStreak = 10;
    static constexpr int kTrioBonus = 1000;
    static constexpr int kHiddenNoteBonus = 500;
    static constexpr int kGrollaCost = 100;
    static constexpr int kTreeCost = 50;

    void Catch();
    void CompleteTrio() { points += kTrioBonus; }
    void BiteGrolla();
    void BiteTree();
    void FindHiddenNote() { points += kHiddenNoteBonus; }
    void PressAtNothing();
    void LoseHitStreak() { hitStreak = 0; }

    unsigned hitCount = 0;
    unsigned missCount = 0;
    unsigned hitStreak = 0;
    unsigned missStreak = 0;
    int points = 0;  // may go below 0 during play
};

// Catches as a share of the stage's targets, truncated; a stage without targets counts as
// fully caught.
int CatchPercent(unsigned hitCount, int targetTotal);
// Points as shown and recorded: halved in easy mode.
int StagePoints(int points, bool easyMode);

}  // namespace stage1
