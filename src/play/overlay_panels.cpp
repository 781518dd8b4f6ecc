/*
 * Holds the layout of the play scene's message boxes for each stage, creates their sprites and
 * handles the answers given to them. The Load methods look up the stage's entry, add its sprites
 * and return 1, or 0 as soon as a needed sprite cannot be made. The Show methods switch the
 * sprites of a box together. The Take methods act only while the box's panel is shown, then hide
 * the box and flush.
 */
#include "play/overlay_panels.h"

#include "play/play_scene.h"

namespace overlay {

namespace {

// One picture for each of stages 1 to 3; kStages keeps pointers into this array.
constexpr Picture kAccount[3] = {
    {"Data\\Common\\MB_Account_S1.bmp", {0, 0}},
    {"Data\\Common\\MB_Account_S2.bmp", {0, 0}},
    {"Data\\Common\\MB_Account_S3.bmp", {0, 0}},
};

// Button positions go to AddPlaySprite as they are, not relative to the panel: here the panel is
// at (170, 150) and Yes at (285, 251). Moving a panel therefore means moving its buttons too. The
// empty last field is the No position, which these boxes do not use.
constexpr Panel kKeyDownS1{{"Data\\Common\\MB_KeyDown_S1.bmp", {170, 150}}, {285, 251}, {}};
constexpr Panel kKeyDownS2{{"Data\\Common\\MB_KeyDown_S2.bmp", {0, 0}}, {277, 316}, {}};
constexpr Panel kKeyDownS3{{"Data\\Common\\MB_KeyDown_S3.bmp", {80, 70}}, {277, 269}, {}};

constexpr Panel kReplay{{"Data\\Common\\MB_Replay.bmp", {140, 135}}, {222, 251}, {310, 251}};
constexpr Panel kReplayS2{{"Data\\Common\\MB_Replay2.bmp", {170, 150}}, {240, 251}, {328, 251}};

constexpr Panel Wallpaper(const char* picture) {
    return {{picture, {110, 80}}, {243, 281}, {331, 281}};
}

constexpr platform::Point kAccountYes{261, 355};

// Row 0 is stage 1. Stages 4 and 5 have no account picture, so their null pointer makes the empty
// Yes position beside it unused.
constexpr StagePanels kStages[5] = {
    {kKeyDownS1, &kAccount[0], kAccountYes, kReplay,
     Wallpaper("Data\\Common\\MB_KabeGet_Corra.bmp"), "corra"},
    {kKeyDownS2, &kAccount[1], kAccountYes, kReplayS2,
     Wallpaper("Data\\Common\\MB_KabeGet_Senna.bmp"), "senna"},
    {kKeyDownS3, &kAccount[2], kAccountYes, kReplay, Wallpaper("Data\\Common\\MB_KabeGet_Tavi.bmp"),
     "tavi"},
    {kKeyDownS1, nullptr, {}, kReplay, Wallpaper("Data\\Common\\MB_KabeGet_Zibbi.bmp"), "zibbi"},
    {kKeyDownS1, nullptr, {}, kReplay, Wallpaper("Data\\Common\\MB_KabeGet_Mimsi.bmp"), "mimsi"},
};

}  // namespace

// Null for a stage outside 1 to 5. The result points into the static table, so it stays valid and
// is not to be freed.
const StagePanels* PanelsForStage(int stage) {
    if (stage < 1 || stage > 5) return nullptr;
    return &kStages[stage - 1];
}

}  // namespace overlay

namespace {

constexpr int kButtonCells = 2;

// Null entries are skipped, so a box that the stage does not have can be shown or hidden without a
// check by the caller.
void SetVisibility(std::initializer_list<CPhasedSprite*> sprites, bool show) {
    for (CPhasedSprite* sprite : sprites) {
        if (sprite != nullptr) sprite->SetVisible(show ? 1 : 0);
    }
}

// Stages without their own key reminder use the first stage's.
const overlay::StagePanels& KeyDownStagePanels(int stage) {
    // Every other stage number maps to 1, so PanelsForStage cannot return null here.
    return *overlay::PanelsForStage(stage >= 1 && stage <= 3 ? stage : 1);
}

}  // namespace

int CPlayScene::LoadKeyDownPanel() {
    const overlay::Panel& panel = KeyDownStagePanels(stageNumber).keyDown;
    keyDownPanel = AddPlaySprite(panel.panel.name, panel.panel.at, 1, SpriteClicks::kIgnored);
    if (keyDownPanel == nullptr) return 0;
    keyDownYes = AddPlaySprite(overlay::kYesButton, panel.yes, kButtonCells, SpriteClicks::kTaken);
    if (keyDownYes == nullptr) return 0;
    // Set only once both sprites exist; a failed load leaves the flag as it was.
    keyDownPanelLoaded = 1;
    return 1;
}

void CPlayScene::ShowKeyDownPanel(bool show) {
    SetVisibility({keyDownPanel, keyDownYes}, show);
}

int CPlayScene::LoadAccountPanel() {
    // Cleared first because a stage without an account panel, such as 4, returns 1 with both
    // pointers null, and ShowAccountPanel then does nothing.
    accountPanel = accountYes = nullptr;
    const overlay::StagePanels* panels = overlay::PanelsForStage(stageNumber);
    if (panels == nullptr || panels->account == nullptr) return 1;
    accountPanel =
        AddPlaySprite(panels->account->name, panels->account->at, 1, SpriteClicks::kIgnored);
    if (accountPanel == nullptr) return 0;
    accountYes =
        AddPlaySprite(overlay::kYesButton, panels->accountYes, kButtonCells, SpriteClicks::kTaken);
    return accountYes != nullptr ? 1 : 0;
}

void CPlayScene::ShowAccountPanel(bool show) {
    SetVisibility({accountPanel, accountYes}, show);
}

int CPlayScene::LoadResultPictures() {
    // These three depend on the stage, so null after a successful load means that the stage has no
    // such picture. The finish and retry pictures are required in every stage.
    restPicture = nextPicture = allClearPicture = nullptr;
    auto add = [this](const overlay::Picture& picture) {
        return AddPlaySprite(picture.name, picture.at, 1, SpriteClicks::kIgnored);
    };
    if ((finishPicture = add(overlay::kFinish)) == nullptr) return 0;
    if ((retryPicture = add(overlay::kRetry)) == nullptr) return 0;
    // The && order matters: the picture is added only when the stage has one, and only then does
    // null count as a failure.
    if (overlay::HasRestPicture(stageNumber) && (restPicture = add(overlay::kRest)) == nullptr) {
        return 0;
    }
    if (overlay::HasNextPicture(stageNumber) && (nextPicture = add(overlay::kNext)) == nullptr) {
        return 0;
    }
    if (overlay::HasAllClearPicture(stageNumber) &&
        (allClearPicture = add(overlay::kAllClear)) == nullptr) {
        return 0;
    }
    resultLoaded = 1;
    return 1;
}

int CPlayScene::LoadReplayBox() {
    // Only stage 2 has its own box. The table rows for stages 3 to 5 hold the same replay box as
    // stage 1.
    const overlay::Panel& panel =
        stageNumber == 2 ? overlay::PanelsForStage(2)->replay : overlay::PanelsForStage(1)->replay;
    replayPanel = AddPlaySprite(panel.panel.name, panel.panel.at, 1, SpriteClicks::kIgnored);
    if (replayPanel == nullptr) return 0;
    replayYes = AddPlaySprite(overlay::kYesButton, panel.yes, kButtonCells, SpriteClicks::kTaken);
    if (replayYes == nullptr) return 0;
    replayNo = AddPlaySprite(overlay::kNoButton, panel.no, kButtonCells, SpriteClicks::kTaken);
    if (replayNo == nullptr) return 0;
    // The badge is loaded with the box but is not part of it: ShowReplayBox leaves its visibility
    // alone.
    replayBadge =
        AddPlaySprite(overlay::kReplayBadge, overlay::kReplayBadgeAt, 1, SpriteClicks::kTaken);
    return replayBadge != nullptr ? 1 : 0;
}

void CPlayScene::ShowReplayBox(bool show) {
    SetVisibility({replayPanel, replayYes, replayNo}, show);
}

int CPlayScene::LoadWallpaperPanel() {
    const overlay::StagePanels* panels = overlay::PanelsForStage(stageNumber);
    // Unlike a missing account panel, a stage without a table row is a failure here.
    if (panels == nullptr) return 0;
    const overlay::Panel& panel = panels->wallpaper;
    wallpaperPanel = AddPlaySprite(panel.panel.name, panel.panel.at, 1, SpriteClicks::kIgnored);
    if (wallpaperPanel == nullptr) return 0;
    wallpaperYes =
        AddPlaySprite(overlay::kYesButton, panel.yes, kButtonCells, SpriteClicks::kTaken);
    if (wallpaperYes == nullptr) return 0;
    wallpaperNo = AddPlaySprite(overlay::kNoButton, panel.no, kButtonCells, SpriteClicks::kTaken);
    return wallpaperNo != nullptr ? 1 : 0;
}

void CPlayScene::ShowWallpaperPanel(bool show) {
    SetVisibility({wallpaperPanel, wallpaperYes, wallpaperNo}, show);
}

bool CPlayScene::TakeKeyDownYes(CSprite* sprite) {
    // The null test comes first because keyDownYes may itself be null, and two nulls would compare
    // equal. Any sprite other than Yes leaves the box open.
    if (sprite == nullptr || sprite != keyDownYes || !IsShown(keyDownPanel)) return false;
    keyDownYes->SetPressed(0);
    ShowKeyDownPanel(false);
    Flush();
    return true;
}

// While the box is shown, whatever sprite is passed closes it, null included; only Yes installs
// the wallpaper first. The clock is stopped in either case.
bool CPlayScene::TakeWallpaperAnswer(CSprite* sprite) {
    if (!IsShown(wallpaperPanel)) return false;
    if (sprite != nullptr && sprite == wallpaperYes) InstallWallpaper();
    ShowWallpaperPanel(false);
    Flush();
    StopClock();
    return true;
}

// Anything but the Yes button counts as no. yes is written only when the result is true, so the
// caller must not read it after false.
bool CPlayScene::TakeReplayAnswer(CSprite* sprite, bool* yes) {
    if (!IsShown(replayPanel)) return false;
    ShowReplayBox(false);
    Flush();
    *yes = sprite != nullptr && sprite == replayYes;
    return true;
}
