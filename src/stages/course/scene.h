#pragma once

#include "play/play_scene.h"
#include "play/score.h"
#include "stages/course/courses.h"

// Stages 3 to 5 in one scene, a course at a time: the song chart scrolls through the meter,
// the partner (stage 3) or the rival (stages 4 and 5) strikes from its own chart, and the child
// presses left or right in time. On stage 5 the meter is hidden and points come per bar.
class CPartnerStageScene : public CPlayScene {
  public:
    static constexpr int kCountInTicks = 7;
    static constexpr int kPassPercent = 80;

    CPartnerStageScene();
    ~CPartnerStageScene() override;

    int Enter(int param) override;
    int Leave() override;
    void OnLButtonDown(int x, int y) override;
    int OnKeyDown(int key) override;
    void OnTick() override;
    int OnClick(CSprite* sprite) override;

    void StartCourse(int number);
    void StopPlay();
    void EvaluateCourse();
    void ShowCoursePanel(bool passed);
    void FinishCourse();
    void AdvanceCourse();
    void JudgePress(const CNote* judged);
    void AnimateCharacter(int& state, CPhasedSprite* sprite);

    CPhasedSprite* playerSpriteL = nullptr;
    CPhasedSprite* playerSpriteR = nullptr;
    CPhasedSprite* partnerSpriteL = nullptr;
    CPhasedSprite* partnerSpriteR = nullptr;
    CScore partnerScore;
    CScore::Position partnerPos;
    int playerAnimL = 0;
    int playerAnimR = 0;
    int partnerAnimL = 0;
    int partnerAnimR = 0;
    int rowTick = 0;
    int courseIndex = 0;
    int targetTotal = 0;
    int hitCount = 0;
    int points = 0;
    int savedPoints = 0;
    int hitStreak = 0;
    int missStreak = 0;
    int carriedPoints = 0;
    CPhasedSprite* coursePanel = nullptr;
    int countInDone = 0;
    int countInTicks = 0;
    int beatCounter = 0;
    int replayMode = 0;
    CScore answers;
    CScore::Position answerPos;
    int sessionRow = 0;
    int onGridPresses = 0;
    int offGridPresses = 0;
    int barCount = 0;
    int goodBars = 0;
    int targetsPassed = 0;
    // The stage's last course is passed and its result not yet recorded.
    int stageResultDue = 0;
    int playerSoundIdL = -1;
    int playerSoundIdR = -1;
    int partnerSoundIdL = -1;
    int partnerSoundIdR = -1;

  private:
    int LoadCharacters(const CStageCourse& c);
    int LoadCharts(const CStageCourse& c);
    int LoadSounds(const CStageCourse& c);
    void Press(int& state);
    void PlayStep();
    void PartnerStrike();
    void JudgeRow(const CNote* judged);
    void EndOfChart();
    // The course's percentage: hits of the targets on stages 3 and 4, good bars on stage 5.
    int CoursePercent() const;
    // The points as shown: halved in easy mode.
    int ShownPoints() const;
    // What a stage records of its points: halved in easy mode, never below 0.
    static int StagePoints(int raw);
    void RecordStageIfDue();
    // Escape's way out: the scene select, after recording a passed stage.
    int BackToHub();
    void ForgetSprites();
};
