#pragma once

#include <memory>

#include "play/play_scene.h"
#include "play/score.h"
#include "stages/stage2/songs.h"

// Stage 2, song making: six songs play one after another, each repeating its music; every letter
// key plays its phrase in step with the music, and a song is made when one of its own letters is
// the last one pressed at the end of a pass. The sooner the right letter, the more points; the
// made song can be heard again afterwards.
class CStage2Scene : public CPlayScene {
  public:
    static constexpr double kTickMs = 67;
    static constexpr int kLoopsNeeded = 1;

    CStage2Scene();
    ~CStage2Scene() override;

    int Enter(int param) override;
    int Leave() override;
    void OnLButtonDown(int x, int y) override;
    int OnKeyDown(int key) override;
    void OnTick() override;
    int OnClick(CSprite* sprite) override;

    void NextSong();
    void PlayPhraseRow();
    void ShowSingerClip();
    void UpdateSongMarks();
    void UpdateProgressMeter();
    void ShowFinishPicture();
    void LeaveStage2();

    std::unique_ptr<CScore> letterCharts[stage2::kLetterCount];
    CScore* letterChart = nullptr;
    CScore::Position letterPos;
    int letterIndex = 0;
    int songRight = 0;
    int songIndex = -1;
    int rowPhase = 0;
    uint32_t loopStart = 0;
    int loopsDone = 0;
    int loopsNeeded = kLoopsNeeded;
    int points = 0;
    int pressCount = 0;
    int firstRightPress = 0;
    int chosenLetters[stage2::kSongCount] = {-1, -1, -1, -1, -1, -1};
    int replayMode = 0;
    CPhasedSprite* singerSprites[stage2::kSingerPictures] = {};
    CPhasedSprite* singerSprite = nullptr;
    int clipIndex = 0;
    CPhasedSprite* nublaSprites[stage2::kNublaCount] = {};
    CPhasedSprite* bagHouse = nullptr;
    CPhasedSprite* wobbet = nullptr;
    CPhasedSprite* spiral = nullptr;
    CPhasedSprite* songFrame = nullptr;
    CPhasedSprite* songMarks[stage2::kSongCount] = {};
    CPhasedSprite* progressMeter = nullptr;
    int songSoundIds[stage2::kSongCount] = {-1, -1, -1, -1, -1, -1};
    int sourceSoundIds[stage2::kLetterCount][stage2::kMaxSounds];

  private:
    int LoadSprites();
    int LoadPhrases();
    int LoadSounds();
    void PressLetter(int letter);
    // The music and phrase step on a row's first tick; true when the song ended there.
    bool RowTick();
    void AnimateFigures();
    void StopSongMusic();
    uint32_t Now() const;
    void ForgetSprites();
};
