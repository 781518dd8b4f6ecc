#pragma once

#include "image/phased_sprite.h"
#include "platform/geometry.h"
#include "play/score.h"
#include "scene/scene.h"

// The common base of the three play scenes: the song meter with its judgement slot, the
// percentage and points displays, the cup tree, the tone-down, the overlay panels and result
// pictures, the wallpaper reward, and the fields through which every stage runs its idle
// time-out and its end-of-play blinking. It has no tick of its own: each stage drives these
// pieces from its OnTick, its keys and its clicks.
//
// A derived scene sets stageNumber before any loader, loads the tone-down before the panels and
// result pictures (later sprites are drawn in front), and initialises idleTicks and the four
// blinking fields before play. Every Show operation sets visibility only; the caller flushes.
class CPlayScene : public CScene {
  public:
    static constexpr int kMeterSlots = 16;
    static constexpr int kJudgementSlot = 12;
    static constexpr int kBlankNotePhase = 7;
    static constexpr int kBlankDigitPhase = 10;
    static constexpr int kBlinkTicks = 10;  // a result or the score blinks ten ticks
    static constexpr double kBlinkInterval = 500.0;
    static constexpr int kIdleTimeoutMs = 20000;

    CPlayScene();
    ~CPlayScene() override;

    // Leaving deletes every sprite: the pointers here are cleared with them, so that a loader
    // the next Enter skips leaves null rather than a dangling pointer. Derived scenes call
    // CPlayScene::Leave.
    int Leave() override;
    bool AnswersKeysWithSound() const override { return true; }
    // Buttons light up under the pointer; 1 when the sprite is one of the panel buttons.
    int OnHover(CSprite* sprite, int over) override;

    // Song meter.
    int LoadSongMeter();
    void HideSongMeter();
    int LoadChart(const char* name);
    void ClearCharts();
    void RewindChart(int clearMeter);
    int AdvanceSongMeter();
    // 0 while the chart's last row has yet to leave the judgement slot, 1 for the three rows
    // after, -1 once it is at the bottom (then nothing changes any more).
    int AdvanceSongMeterEmpty();
    void RefreshSongMeter();
    int IsBottomNoteMissed();
    int GetJudgedNote(CNote* out = nullptr);
    int MarkJudgedNoteHit();
    void FlashArrow();
    void FadeArrow();

    // Percentage and points.
    int LoadPercent();
    void SetPercent(int value);
    void ShowPercent(bool show);
    int LoadPoints();
    void SetPoints(int value);
    void ShowPoints(bool show);

    // Cup tree (none on stage 2).
    int LoadCupTree();
    void ResetCupTree();
    void SetCupTreeByPercent(unsigned percent);
    void ShowCupTree(bool show);

    // Tone-down.
    int LoadToneDown();
    void ShowToneDown(bool show);

    // Idle time-out and end-of-play blinking, the parts every stage shares.
    // One tick of the idle count (counting is false in replay; m_unlockAll keeps it at 0).
    // 1 when the ticks, at msPerTick each, pass 20 s: the count restarts and the stage then
    // stops its sound and clock and shows the key reminder.
    int CountIdleTick(double msPerTick, bool counting);
    // Stops the clock, dims the field, sets resultBlinking and starts the 500 ms blink clock.
    void StartResultBlink();
    // One blink tick of picture: toggled and flushed. 1 after the tenth tick; the stage then
    // stops the clock and hides the picture itself (resultBlinking stays set).
    int StepResultBlink(CPhasedSprite* picture);
    // One blink tick of the points (and of the percentage with withPercent): all take the
    // opposite of the points' (or the percent sign's) visibility. 1 after the tenth tick.
    int StepScoreBlink(bool withPercent);

    // Overlay panels and result pictures.
    int LoadKeyDownPanel();
    void ShowKeyDownPanel(bool show);
    int LoadResultPictures();
    int LoadReplayBox();
    void ShowReplayBox(bool show);
    int LoadAccountPanel();
    void ShowAccountPanel(bool show);
    int LoadWallpaperPanel();
    void ShowWallpaperPanel(bool show);
    // The answers every stage takes alike; each is true when the click was one (the panel is
    // then hidden and flushed) and the stage goes on from there. The key reminder's yes button;
    // either button of the wallpaper offer (yes installs it; the clock stops); while the replay
    // question shows, any click, yes telling which answer.
    bool TakeKeyDownYes(CSprite* sprite);
    bool TakeWallpaperAnswer(CSprite* sprite);
    bool TakeReplayAnswer(CSprite* sprite, bool* yes);

    // Wallpaper reward.
    int IsWallpaperInstalled();
    int InstallWallpaper();
    // Whether the stage offers its wallpaper after a Finish with points as the stage counts
    // them (already halved where easy mode halves them).
    int IsWallpaperOffered(int points);

    // Results. Traces "result STAGE COURSE PERCENT POINTS PASSED" as the stage evaluates a
    // result (course -1 where there is none; percent -1 and passed 1 without a pass mark), and
    // appends it to the current child's play history.
    void TraceResult(int course, int percent, int points, int passed);
    // Records the points of stageNumber for the current user and traces "record STAGE POINTS"
    // when there is one. Returns what the application's RecordStageResult returns.
    int RecordResult(int points);

    int keyDownPanelLoaded = 0;
    CPhasedSprite* keyDownPanel = nullptr;
    CPhasedSprite* keyDownYes = nullptr;
    int idleTicks = 0;
    int resultLoaded = 0;
    CPhasedSprite* finishPicture = nullptr;
    int resultBlinking = 0;
    int resultBlinkCount = 0;
    CPhasedSprite* retryPicture = nullptr;
    CPhasedSprite* restPicture = nullptr;
    CPhasedSprite* nextPicture = nullptr;
    CPhasedSprite* allClearPicture = nullptr;
    CPhasedSprite* songMeterFrame = nullptr;
    CPhasedSprite* leftNotes[kMeterSlots] = {};
    CPhasedSprite* rightNotes[kMeterSlots] = {};
    platform::Point noteStep;
    CPhasedSprite* hitsL = nullptr;
    CPhasedSprite* hitsR = nullptr;
    int hitsLTimer = 0;
    int hitsRTimer = 0;
    CPhasedSprite* arrow = nullptr;
    int arrowLevel = 0;
    CScore chart;
    CScore::Position chartPos;
    CScore meterNotes;
    int emptyRowsAdded = 0;
    int scoreBlinking = 0;
    int scoreBlinkCount = 0;
    CPhasedSprite* percentUnits = nullptr;
    CPhasedSprite* percentTens = nullptr;
    CPhasedSprite* percentHundreds = nullptr;
    CPhasedSprite* percentMark = nullptr;
    CPhasedSprite* toneDown = nullptr;
    CPhasedSprite* wallpaperPanel = nullptr;
    CPhasedSprite* wallpaperYes = nullptr;
    CPhasedSprite* wallpaperNo = nullptr;
    int stageNumber = -1;
    CPhasedSprite* replayPanel = nullptr;
    CPhasedSprite* replayYes = nullptr;
    CPhasedSprite* replayNo = nullptr;
    CPhasedSprite* replayBadge = nullptr;
    CPhasedSprite* accountPanel = nullptr;
    CPhasedSprite* accountYes = nullptr;
    CPhasedSprite* pointDigits[6] = {};  // units first
    CPhasedSprite* cupTree = nullptr;

  protected:
    static bool IsShown(const CPhasedSprite* sprite) {
        return sprite != nullptr && sprite->IsVisible();
    }
    enum class SpriteClicks { kIgnored, kTaken };
    enum class SpriteShown { kHidden, kShown };
    // A one-column sprite at depth 50; null when the picture cannot be used.
    CPhasedSprite* AddPlaySprite(const char* name, platform::Point position, int cells,
                                 SpriteClicks clicks, SpriteShown shown = SpriteShown::kHidden);

  private:
    void ForgetSprites();
    void AddMeterRow(const CNote* beats);
    void StepHitTimers();
};
