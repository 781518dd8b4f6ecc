#pragma once

#include "scene/scene.h"

// One page of the session before a course of stage 4 or 5.
struct CSessionRecord {
    const char* background;
    const char* rivalButtonPicture;
    const char* lumoPart;  // null on stage 5's pages
    const char* rivalPart;
    const char* sessionPart;  // null on stage 5's pages
};

// The listening page before each course of stages 4 and 5: play buttons sound Lumo's part, the
// rival's part and both together (stage 5: the rival's only), the run button starts the course.
class CSessionAccountScene : public CMenuScene {
  public:
    static constexpr int kFirstCourse = 3;
    static constexpr int kLastCourse = 10;
    static constexpr double kPartWatchMs = 100;

    int Enter(int param) override;
    int Leave() override;
    void OnLButtonDown(int x, int y) override;
    int OnKeyDown(int key) override;
    void OnTick() override;
    int OnClick(CSprite* sprite) override;
    int OnHover(CSprite* sprite, int over) override;

    int SetSessionSounds(const char* lumo, const char* rival, const char* session);
    int PlayPart(int handle);
    void StopPart();
    int IsPartPlaying();
    bool IsPlayButton(const CSprite* sprite) const;
    void SetButtonState(CPhasedSprite* sprite, int state);

    CPhasedSprite* lumoButton = nullptr;
    CPhasedSprite* rivalButton = nullptr;
    CPhasedSprite* sessionButton = nullptr;
    CPhasedSprite* runButton = nullptr;
    CPhasedSprite* playingButton = nullptr;
    int courseIndex = 0;
    int sessionIndex = 0;
    int lumoSoundId = -1;
    int rivalSoundId = -1;
    int sessionSoundId = -1;
    int playingSoundId = -1;

  private:
    bool IsStageFourPage() const { return sessionIndex < 4; }
    // Where a play button rests, and its place while highlighted or sounding.
    platform::Point RestingPlace(const CPhasedSprite* button) const;
    void PlaceButton(CPhasedSprite* button, bool shifted);
    int HandleOf(const CSprite* button) const;
};
