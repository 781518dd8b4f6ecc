/*
 * Keeps the stage 1 score: a catch or a miss updates its own streak first, then earns or costs
 * points by the new value.
 */
#include "stages/stage1/tally.h"

#include <algorithm>

namespace stage1 {

void Tally::Catch() {
    hitCount += 1;
    missStreak = 0;
    hitStreak = std::min(hitStreak + 1, kMaxStreak);
    // The streak has already grown here, so a first catch earns 10 and the tenth in a row 100.
    points += 10 * static_cast<int>(hitStreak);
}

void Tally::BiteGrolla() {
    points -= kGrollaCost;
    hitStreak = 0;
}

void Tally::BiteTree() {
    points -= kTreeCost;
    hitStreak = 0;
}

void Tally::PressAtNothing() {
    missCount += 1;
    hitStreak = 0;
    missStreak = std::min(missStreak + 1, kMaxStreak);
    points -= 10 * static_cast<int>(missStreak);
}

int CatchPercent(unsigned hitCount, int targetTotal) {
    if (targetTotal <= 0) return 100;
    return static_cast<int>(hitCount * 100u / static_cast<unsigned>(targetTotal));
}

int StagePoints(int points, bool easyMode) {
    return easyMode ? points / 2 : points;
}

}  // namespace stage1
