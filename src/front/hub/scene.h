#pragma once

#include <array>

#include "scene/scene.h"

// The hub: five stage buttons opened by the current user's progress, the user select, replay
// gallery, settings, help and exit buttons, and the boxes laid over them (settings, help, the
// save and exit questions, the easy-course notice). While a box is up the buttons beneath do
// not react.
class CSceneSelectScene : public CMenuScene {
  public:
    // Every sprite of the scene, in the order it is made (later ones lie in front).
    enum Sprite {
        kStage1,
        kStage2,
        kStage3,
        kStage4,
        kStage5,
        kUserSelect,
        kReplay,
        kSettings,
        kHelp,
        kExit,
        kEasyBadge,
        kSaveBox,
        kSaveYes,
        kSaveNo,
        kSettingsPanel,
        kMovieOn,
        kMovieOff,
        kEasyPlay,
        kNormalPlay,
        kReplayOn,
        kReplayOff,
        kVolumeUp,
        kVolumeDown,
        kVolumeGauge,
        kSettingsReturn,
        kEasyCourseBox,
        kEasyCourseYes,
        kExitBox,
        kExitYes,
        kExitNo,
        kHelpPicture,
        kHelpReturn,
        kSpriteCount
    };

    int Enter(int param) override;
    int Leave() override;
    int OnKeyDown(int key) override;
    int OnClick(CSprite* sprite) override;
    int OnHover(CSprite* sprite, int over) override;

    void EnableMainButtons(int on);
    void ShowSaveBox(int show);
    void ShowSettings(int show);
    void ShowEasyCourseBox(int show);
    void ShowExitBox(int show);
    void ShowHelp(int show);
    void RefreshSettings();

    // Whether the stage-button rule opens stage n (1..5) now.
    bool IsStageOpen(int stage) const;
    CPhasedSprite* SpriteAt(Sprite which) const { return sprites[which]; }

  protected:
    bool ClickActs(CSprite* sprite) override;

  private:
    void OpenStagesByRule(int first, int last);
    bool AnyBoxShown() const;
    int IndexOf(const CSprite* sprite) const;
    // The phase an option button shows when the pointer is not over it: 2 when it matches the
    // setting, else 0; -1 for a sprite that is no option button.
    int RestingPhase(int index) const;
    int SwitchTo(uint32_t id);

    std::array<CPhasedSprite*, kSpriteCount> sprites{};
};
