/*
 * Runs the hub, where a child picks a stage or opens the user, replay, settings, help and exit
 * functions. Enter creates the sprites from one table, boxes and panels included, and hides those
 * that are not needed yet. From then on a box is opened by showing its sprites and switching the
 * main buttons off, and closed by the reverse. OnClick holds the whole flow: the save and exit
 * boxes are handled first, then the other sprites by index. Settings live in the application
 * object, and the looks of the buttons are worked out from them.
 */
#include "front/hub/scene.h"

#include <initializer_list>
#include <string>

#include "app/game_app.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

struct SpriteRow {
    const char* picture;
    platform::Point at;
    // How many looks the picture holds, one for each phase: 2 for normal and under, 3 where a
    // greyed look is needed, 7 for the volume gauge.
    int cells;
    // Whether the sprite starts enabled; stages 2 to 5 start closed and are opened by rule in
    // Enter.
    int enabled;
};

// In the order of CSceneSelectScene::Sprite.
constexpr SpriteRow kSprites[CSceneSelectScene::kSpriteCount] = {
    {"data\\SceneSel\\S1Button.bmp", {60, 100}, 2, 1},
    {"data\\SceneSel\\S2Button.bmp", {195, 135}, 3, 0},
    {"data\\SceneSel\\S3Button.bmp", {295, 160}, 3, 0},
    {"data\\SceneSel\\S4Button.bmp", {415, 160}, 3, 0},
    {"data\\SceneSel\\S5Button.bmp", {520, 180}, 3, 0},
    {"data\\SceneSel\\UserSelBtn.bmp", {401, 415}, 2, 1},
    {"data\\SceneSel\\ReplayBtn.bmp", {345, 415}, 2, 1},
    {"data\\SceneSel\\FuncSetBtn.bmp", {457, 415}, 2, 1},
    {"data\\SceneSel\\HelpBtn.bmp", {513, 415}, 2, 1},
    {"data\\SceneSel\\ExitBtn.bmp", {569, 415}, 2, 1},
    {"data\\SceneSel\\Easy.bmp", {510, 0}, 1, 0},
    {"Data\\Common\\MB_Save.bmp", {140, 140}, 1, 0},
    {"Data\\Common\\MB_YesBtn.bmp", {222, 251}, 2, 1},
    {"Data\\Common\\MB_NoBtn.bmp", {310, 251}, 2, 1},
    {"data\\SceneSel\\MB_FuncSet.bmp", {105, 0}, 1, 0},
    {"data\\SceneSel\\MB_LookBtn.bmp", {250, 115}, 3, 1},
    {"data\\SceneSel\\MB_NolookBtn.bmp", {348, 115}, 3, 1},
    {"data\\SceneSel\\MB_EasyBtn.bmp", {250, 185}, 3, 1},
    {"data\\SceneSel\\MB_NormalBtn.bmp", {348, 185}, 3, 1},
    {"data\\SceneSel\\MB_LookBtn.bmp", {250, 255}, 3, 1},
    {"data\\SceneSel\\MB_NolookBtn.bmp", {348, 255}, 3, 1},
    {"data\\SceneSel\\MB_Play1.bmp", {356, 351}, 2, 1},
    {"data\\SceneSel\\MB_Play2.bmp", {273, 351}, 2, 1},
    {"data\\SceneSel\\MB_VolumeNo.bmp", {300, 335}, 7, 1},
    {"data\\SceneSel\\MB_ReturnBtn.bmp", {394, 368}, 2, 1},
    {"data\\SceneSel\\MB_EasyMode.bmp", {140, 135}, 1, 0},
    {"Data\\Common\\MB_YesBtn.bmp", {265, 251}, 2, 1},
    {"Data\\Common\\MB_END.bmp", {140, 135}, 1, 0},
    {"Data\\Common\\MB_YesBtn.bmp", {222, 251}, 2, 1},
    {"Data\\Common\\MB_NoBtn.bmp", {310, 251}, 2, 1},
    {"data\\SceneSel\\Help.bmp", {0, 0}, 1, 0},
    {"data\\SceneSel\\HelpReturn.bmp", {590, 0}, 2, 1},
};

constexpr const char* kBackground = "data\\SceneSel\\Bkgnd.bmp";
constexpr const char* kMusic = "data\\SceneSel\\Bgm.wav";

using S = CSceneSelectScene;
// Everything that appears and disappears with the settings panel, the gauge included.
constexpr S::Sprite kSettingsSprites[] = {S::kSettingsPanel, S::kMovieOn,       S::kMovieOff,
                                          S::kEasyPlay,      S::kNormalPlay,    S::kReplayOn,
                                          S::kReplayOff,     S::kVolumeUp,      S::kVolumeDown,
                                          S::kVolumeGauge,   S::kSettingsReturn};
// The sprites that are buttons (hover looks); boxes, panel, badge, gauge and help are not.
constexpr S::Sprite kButtons[] = {
    S::kStage1,         S::kStage2,        S::kStage3,    S::kStage4,   S::kStage5,
    S::kUserSelect,     S::kReplay,        S::kSettings,  S::kHelp,     S::kExit,
    S::kSaveYes,        S::kSaveNo,        S::kMovieOn,   S::kMovieOff, S::kEasyPlay,
    S::kNormalPlay,     S::kReplayOn,      S::kReplayOff, S::kVolumeUp, S::kVolumeDown,
    S::kSettingsReturn, S::kEasyCourseYes, S::kExitYes,   S::kExitNo,   S::kHelpReturn};

// These are phase numbers, and so choose a cell of the sprite's picture.
constexpr int kNormal = 0;
constexpr int kUnder = 1;
constexpr int kGreyed = 2;  // a closed stage, or the option matching the setting

}  // namespace

int CSceneSelectScene::Enter(int param) {
    CMenuScene::Enter(param);
    CGameApp* app = GameApp();
    app->m_pView->FillBlack();
    // Enter can stop halfway through the loading, and null then marks the sprites that were not
    // made; AnyBoxShown checks for it.
    sprites.fill(nullptr);
    if (!LoadBackground(kBackground)) return 0;
    for (int i = 0; i < kSpriteCount; ++i) {
        const SpriteRow& row = kSprites[i];
        sprites[i] = AddSprite(row.picture, row.enabled, row.at, 1, row.cells, 0);
        if (sprites[i] == nullptr) return 0;
    }
    for (Sprite button : kButtons) MakeButton(sprites[button]);
    sprites[kHelpPicture]->UseFixedTransparency();
    sprites[kHelpReturn]->UseFixedTransparency();
    sprites[kStage1]->SetPhase(kNormal);
    for (int stage = kStage2; stage <= kStage5; ++stage) sprites[stage]->SetPhase(kGreyed);
    OpenStagesByRule(2, 5);
    sprites[kEasyBadge]->SetVisible(app->m_playEasy ? 1 : 0);
    // Hides every box, panel and help sprite in one go, which works only while they all come after
    // the badge in the enum and the table.
    for (int i = kSaveBox; i < kSpriteCount; ++i) sprites[i]->SetVisible(0);

    if (app->m_playEasy && app->m_easyCourseDone) {
        // The flag is cleared as the box goes up, so the message appears once for a finished easy
        // course and not on each return to the hub.
        app->m_easyCourseDone = 0;
        ShowEasyCourseBox(1);
        EnableMainButtons(0);
    }
    if (!SetBgm(kMusic)) return 0;
    PlayBgmLoop();
    RedrawAll();
    DiscardKeyMessages();
    return 1;
}

int CSceneSelectScene::Leave() {
    StopBgm();
    GameApp()->m_pView->FillBlack();
    int left = CMenuScene::Leave();
    sprites.fill(nullptr);
    return left;
}

// Stage n opens once progress is above n - 2: with progress 2, stages 2 and 3 are open and stage 4
// is not. Easy play keeps 4 and 5 closed whatever the progress, but m_unlockAll is tested first
// and overrides both rules.
bool CSceneSelectScene::IsStageOpen(int stage) const {
    const CGameApp* app = GameApp();
    if (app->m_unlockAll || stage == 1) return true;
    const int progress = app->GetCurrentProgress();
    const bool easy = app->m_playEasy != 0;
    switch (stage) {
        case 2:
            return progress > 0;
        case 3:
            return progress > 1;
        case 4:
            return progress > 2 && !easy;
        case 5:
            return progress > 3 && !easy;
        default:
            return false;
    }
}

void CSceneSelectScene::OpenStagesByRule(int first, int last) {
    for (int stage = first; stage <= last; ++stage) {
        // Counts on the five stage buttons being consecutive in the enum: stage 4 is kStage1 + 3.
        CPhasedSprite* button = sprites[kStage1 + stage - 1];
        const bool open = IsStageOpen(stage);
        // Look and enabled state are set from the same answer, so a grey stage is never clickable
        // after this call.
        button->SetPhase(open ? kNormal : kGreyed);
        button->SetEnabled(open ? 1 : 0);
    }
}

void CSceneSelectScene::EnableMainButtons(int on) {
    for (Sprite button : {kStage1, kUserSelect, kReplay, kSettings, kHelp, kExit})
        sprites[button]->SetEnabled(on);
    if (on) {
        // The phases follow too: after the all-open chord a stage must not stay grey.
        OpenStagesByRule(2, 5);
    } else {
        // Only disabled, not greyed: behind a box the open stages keep their normal look.
        for (int stage = kStage2; stage <= kStage5; ++stage) sprites[stage]->SetEnabled(0);
    }
}

namespace {

void SetShown(const std::array<CPhasedSprite*, S::kSpriteCount>& sprites,
              std::initializer_list<S::Sprite> which, int show) {
    for (S::Sprite s : which) sprites[s]->SetVisible(show);
}

}  // namespace

// Like the other Show methods for boxes and help, this changes visibility only. The caller
// switches the main buttons and calls Flush, so that several changes appear together.
void CSceneSelectScene::ShowSaveBox(int show) {
    SetShown(sprites, {kSaveBox, kSaveYes, kSaveNo}, show);
    TracePanel("save", show);
}

void CSceneSelectScene::ShowEasyCourseBox(int show) {
    SetShown(sprites, {kEasyCourseBox, kEasyCourseYes}, show);
    TracePanel("easy", show);
}

void CSceneSelectScene::ShowExitBox(int show) {
    SetShown(sprites, {kExitBox, kExitYes, kExitNo}, show);
    TracePanel("end", show);
}

void CSceneSelectScene::ShowHelp(int show) {
    SetShown(sprites, {kHelpPicture, kHelpReturn}, show);
    TracePanel("help", show);
}

void CSceneSelectScene::ShowSettings(int show) {
    for (Sprite s : kSettingsSprites) sprites[s]->SetVisible(show);
    TracePanel("settings", show);
    // The options may have changed since the panel was last up, so their looks are set again each
    // time it is shown.
    if (show) RefreshSettings();
}

// The phase an option has when the mouse is not on it. The option that matches the current setting
// is greyed: with movies on, kMovieOn gives kGreyed and kMovieOff kNormal. Other sprites have no
// such phase and give -1.
int CSceneSelectScene::RestingPhase(int index) const {
    const CGameApp* app = GameApp();
    switch (index) {
        case kMovieOn:
            return app->m_movieOn ? kGreyed : kNormal;
        case kMovieOff:
            return app->m_movieOn ? kNormal : kGreyed;
        case kEasyPlay:
            return app->m_playEasy ? kGreyed : kNormal;
        case kNormalPlay:
            return app->m_playEasy ? kNormal : kGreyed;
        case kReplayOn:
            return app->m_replayOn ? kGreyed : kNormal;
        case kReplayOff:
            return app->m_replayOn ? kNormal : kGreyed;
        default:
            return -1;
    }
}

void CSceneSelectScene::RefreshSettings() {
    CGameApp* app = GameApp();
    // Needs the six options to be consecutive in the enum; a sprite of another kind among them
    // would be given phase -1.
    for (int option = kMovieOn; option <= kReplayOff; ++option)
        sprites[option]->SetPhase(RestingPhase(option));
    // Volume runs from 1 to 7 and the gauge's seven looks from 0 to 6, so volume 4 shows phase 3.
    sprites[kVolumeGauge]->SetPhase(app->m_volume - 1);
    // Applied on every refresh, so a click on the volume buttons takes effect at once.
    app->ApplyVolume();
    Flush();
}

int CSceneSelectScene::IndexOf(const CSprite* sprite) const {
    for (int i = 0; i < kSpriteCount; ++i) {
        if (sprites[i] == sprite) return i;
    }
    return -1;
}

bool CSceneSelectScene::ClickActs(CSprite* sprite) {
    const CGameApp* app = GameApp();
    const int index = IndexOf(sprite);
    // The volume at its end changes nothing.
    if (index == kVolumeUp) return app->m_volume < 7;
    if (index == kVolumeDown) return app->m_volume > 1;
    return true;
}

int CSceneSelectScene::OnHover(CSprite* sprite, int over) {
    const int index = IndexOf(sprite);
    bool button = false;
    // Also turns away index -1, so a sprite the hub does not know never reaches the array below.
    for (Sprite b : kButtons) button = button || b == index;
    if (!button) return 0;
    const int resting = RestingPhase(index);
    // When the mouse leaves, an option goes back to the look of its setting: the chosen one turns
    // grey again and not normal. Buttons without a resting phase go back to normal.
    const int wanted = over ? kUnder : (resting >= 0 ? resting : kNormal);
    if (sprites[index]->GetPhase() != wanted) {
        sprites[index]->SetPhase(wanted);
        Flush();
    }
    return 1;
}

bool CSceneSelectScene::AnyBoxShown() const {
    for (Sprite box : {kSaveBox, kSettingsPanel, kHelpPicture, kExitBox, kEasyCourseBox}) {
        // The null test covers the time before Enter has made the sprites, and an Enter that
        // stopped early.
        if (sprites[box] != nullptr && sprites[box]->IsVisible()) return true;
    }
    return false;
}

int CSceneSelectScene::OnKeyDown(int key) {
    // While a box is up the keyboard does nothing here, so Escape cannot open the exit question on
    // top of another box.
    if (AnyBoxShown()) return 0;
    // Escape takes the same path as a click on the exit button, so unsaved records are asked about
    // in both cases.
    if (key == platform::VK_ESCAPE) return OnClick(sprites[kExit]);
    return CMenuScene::OnKeyDown(key);
}

int CSceneSelectScene::SwitchTo(uint32_t id) {
    StopClock();
    SendScene(id);
    return 1;
}

int CSceneSelectScene::OnClick(CSprite* sprite) {
    CGameApp* app = GameApp();
    const int index = IndexOf(sprite);
    if (index < 0) return 0;

    // The two questions come before the switch, so while one is showing a click cannot reach the
    // hub's other actions.
    if (sprites[kSaveBox]->IsVisible()) {
        if (index == kSaveYes) {
            app->SaveUsers();
            // Not saved after all (the file could not be replaced): the question stays up.
            if (app->m_usersDirty) return 0;
        }
        // kSaveNo needs no branch of its own: it arrives here directly, without saving. The main
        // buttons stay off while one box gives way to the other.
        ShowSaveBox(0);
        ShowExitBox(1);
        Flush();
        return 0;
    }
    if (sprites[kExitBox]->IsVisible()) {
        // Only this answer ends the game; No closes the box and hands the hub back.
        if (index == kExitYes) return SwitchTo(ID_QUIT);
        if (index == kExitNo) {
            ShowExitBox(0);
            EnableMainButtons(1);
            Flush();
        }
        return 0;
    }

    switch (index) {
        case kStage1:
            // With movies on, the stage's movie scene is entered instead of the stage.
            return SwitchTo(app->m_movieOn ? ID_MOVIE1 : ID_STAGE1);
        case kStage2:
            return SwitchTo(app->m_movieOn ? ID_MOVIE2 : ID_STAGE2);
        case kStage3:
            return SwitchTo(app->m_movieOn ? ID_MOVIE3 : ID_STAGE3);
        case kStage4:
            // Stage 4 has its still page where stages 1 to 3 go straight to play; stage 5 goes to
            // its still page whether movies are on or off.
            return SwitchTo(app->m_movieOn ? ID_MOVIE4 : ID_SCORE_ACCOUNT4);
        case kStage5:
            return SwitchTo(ID_SCORE_ACCOUNT5);
        case kUserSelect:
            return SwitchTo(ID_USER_SELECT);
        case kReplay:
            return SwitchTo(ID_REPLAY);
        case kSettings:
            ShowSettings(1);
            EnableMainButtons(0);
            Flush();
            return 0;
        case kSettingsReturn:
            ShowSettings(0);
            EnableMainButtons(1);
            // Easy play may have been changed in the panel. The result agrees with IsStageOpen:
            // easy play closes 4 and 5 unless m_unlockAll is set.
            if (app->m_playEasy && !app->m_unlockAll) {
                for (Sprite stage : {kStage4, kStage5}) {
                    sprites[stage]->SetPhase(kGreyed);
                    sprites[stage]->SetEnabled(0);
                }
            } else {
                OpenStagesByRule(4, 5);
            }
            // The badge follows the setting when the panel closes, not while options are being
            // clicked.
            sprites[kEasyBadge]->SetVisible(app->m_playEasy ? 1 : 0);
            Flush();
            return 0;
        case kMovieOn:
        case kMovieOff:
            // Each pair of options shares one flag, so choosing one clears the other; clicking the
            // one already chosen leaves the setting as it was.
            app->m_movieOn = index == kMovieOn;
            RefreshSettings();
            return 0;
        case kEasyPlay:
        case kNormalPlay:
            app->m_playEasy = index == kEasyPlay;
            RefreshSettings();
            return 0;
        case kReplayOn:
        case kReplayOff:
            app->m_replayOn = index == kReplayOn;
            RefreshSettings();
            return 0;
        case kVolumeUp:
            // Keeps the volume within 1 to 7; a step further would ask the gauge for a look it
            // does not have.
            if (app->m_volume < 7) {
                ++app->m_volume;
                RefreshSettings();
            }
            return 0;
        case kVolumeDown:
            if (app->m_volume > 1) {
                --app->m_volume;
                RefreshSettings();
            }
            return 0;
        case kHelp:
            EnableMainButtons(0);
            ShowHelp(1);
            Flush();
            return 0;
        case kHelpReturn:
            EnableMainButtons(1);
            ShowHelp(0);
            Flush();
            return 0;
        case kExit:
            EnableMainButtons(0);
            // With unsaved records the save question comes first and leads on to the exit
            // question; otherwise the exit question opens directly.
            if (app->m_usersDirty) {
                ShowSaveBox(1);
            } else {
                ShowExitBox(1);
            }
            Flush();
            return 0;
        case kEasyCourseYes:
            // Easy play ends before the buttons are enabled, because the opening rule reads this
            // flag. With progress 3, stage 4 now opens (3 > 2) while stage 5 stays closed (3 > 3
            // fails).
            app->m_playEasy = 0;
            sprites[kEasyBadge]->SetVisible(0);
            ShowEasyCourseBox(0);
            EnableMainButtons(1);
            for (Sprite stage : {kStage4, kStage5}) {
                sprites[stage]->SetPhase(kGreyed);
                sprites[stage]->SetEnabled(0);
            }
            OpenStagesByRule(4, 5);
            // The panel is hidden, but its options must show easy play as off the next time; this
            // call also does the Flush for the changes above.
            RefreshSettings();
            return 0;
        default:
            return 0;
    }
}
