#pragma once

#include "play/play_scene.h"
#include "play/score.h"
#include "stages/stage1/lumo.h"
#include "stages/stage1/meter.h"
#include "stages/stage1/pools.h"
#include "stages/stage1/tally.h"

// Stage 1, the catching game: fish fly to the two catch points beside Lumo and the child
// presses left or right as one arrives. Three songs, each with its chart and its music; trio
// fish, Grolla, trees and hidden notes come between the fish. 80 % of the targets caught pass
// the stage.
class CStage1Scene : public CPlayScene {
  public:
    static constexpr int kSongs = 3;
    static constexpr int kPassPercent = 80;

    CStage1Scene();

    int Enter(int param) override;
    int Leave() override;
    void OnLButtonDown(int x, int y) override;
    int OnKeyDown(int key) override;
    void OnTick() override;
    int OnClick(CSprite* sprite) override;

    void StartSong();
    // A press of the left or the right side (VK_CONTROL and VK_RETURN count as left and right),
    // from a key or from the replay. 0 when no song is being played.
    int Press(int key);
    void EndStage();
    void ShowResult(bool finish);
    void GoNext();
    void PlaySongMusic(int song);
    void StopSongMusic();
    void UpdateStageMeter(int k);
    void ShowStageMeter(bool show);

    int songIndex = 0;
    CScore songCharts[kSongs];
    CScore::Position songChartPos[kSongs];
    int targetTotal = 0;
    int savedPoints = 0;
    int rowsSinceStart = 0;
    double tickMs = 0;
    int replayMode = 0;
    CScore answers[kSongs];  // the child's presses of each song, one row per play tick
    CScore::Position answerPos[kSongs];
    int targetsPassed = 0;
    stage1::Lumo lumo;
    stage1::Pools pools;
    int rowTick = 0;
    stage1::Tally tally;  // hitCount, missCount, hitStreak, missStreak and points
    CPhasedSprite* catchMarks[4] = {};
    CPhasedSprite* resultPicture = nullptr;
    stage1::StageMeter meter;
    int rowInSong = 0;
    int bgm[kSongs] = {-1, -1, -1};
    int hitSoundL = -1;
    int hitSoundR = -1;
    int grollaSound = -1;
    int treeSound = -1;

  private:
    int LoadSounds();
    int LoadPictures();
    int LoadCharts();
    stage1::SpriteMaker Maker();
    void PlayTick();
    // Returns true when the tick ends there: the song is over.
    bool RowTick(const CNote* answer, CNote& cues);
    void AnimationTick();
    void FinishSong();
    void AfterResult();
    void ShowCatchMarks(bool show);
    void EraseAnswers();
};
