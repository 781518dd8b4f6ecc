/*
 * Lets the child listen to the parts of a course before playing it. Enter turns the course number
 * into a page, builds that page's buttons and loads its sounds. A click on a play button stops the
 * part that sounds, starts the new one and starts a clock; OnTick polls until the sound has ended
 * and then puts the buttons back. playingButton and playingSoundId describe the part in progress,
 * and SetButtonState uses them to leave its button alone.
 */
#include "front/accounts/session_account_scene.h"

#include "app/game_app.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

#define SA "Data\\SessionAccount\\"

// Indexed by course number minus kFirstCourse: the first four rows are courses 3 to 6 of stage 4,
// the last four courses 7 to 10 of stage 5. IsStageFourPage relies on this split.
constexpr CSessionRecord kPages[8] = {
    {SA "S4S1_Bkgnd.bmp", SA "S4S1_Btn.bmp", SA "S4S1_Lumo.wav", SA "S4S1_Rival.wav",
     SA "S4S1_Session.wav"},
    {SA "S4S2_Bkgnd.bmp", SA "S4S2_Btn.bmp", SA "S4S2_Lumo.wav", SA "S4S2_Rival.wav",
     SA "S4S2_Session.wav"},
    {SA "S4S3_Bkgnd.bmp", SA "S4S3_Btn.bmp", SA "S4S3_Lumo.wav", SA "S4S3_Rival.wav",
     SA "S4S3_Session.wav"},
    {SA "S4S4_Bkgnd.bmp", SA "S4S4_Btn.bmp", SA "S4S4_Lumo.wav", SA "S4S4_Rival.wav",
     SA "S4S4_Session.wav"},
    {SA "S5S1_Bkgnd.bmp", SA "S5S1_Btn.bmp", nullptr, SA "S5S1_Rival.wav", nullptr},
    {SA "S5S2_Bkgnd.bmp", SA "S5S2_Btn.bmp", nullptr, SA "S5S2_Rival.wav", nullptr},
    {SA "S5S3_Bkgnd.bmp", SA "S5S3_Btn.bmp", nullptr, SA "S5S3_Rival.wav", nullptr},
    {SA "S5S4_Bkgnd.bmp", SA "S5S4_Btn.bmp", nullptr, SA "S5S4_Rival.wav", nullptr},
};

constexpr const char* kLumoButton = SA "LumoPlayBtn1.bmp";
constexpr const char* kSessionButton = SA "SessionPlayBtn.bmp";
constexpr const char* kRunButton = SA "RunBtn.bmp";

#undef SA

constexpr platform::Point kLumoPlace{390, 67};
constexpr platform::Point kRivalPlaceStage4{424, 155};
constexpr platform::Point kRivalPlaceStage5{516, 205};
constexpr platform::Point kSessionPlace{353, 233};
constexpr platform::Point kRunPlace{558, 13};
// A highlighted or sounding play button sits this far from its resting place.
constexpr platform::Point kPressedShift{-2, 4};

}  // namespace

int CSessionAccountScene::Enter(int param) {
    if (!CMenuScene::Enter(param)) return 0;
    // Stage 5's pages never set the Lumo and session buttons, so these must be null here and not
    // left over from a stage 4 page.
    lumoButton = rivalButton = sessionButton = runButton = playingButton = nullptr;
    if (param < kFirstCourse || param > kLastCourse) return 0;
    courseIndex = param;
    // Course 7 gives index 4, the first page of stage 5. This is set before any button is made,
    // because IsStageFourPage reads it to choose the buttons and their places.
    sessionIndex = param - kFirstCourse;
    const CSessionRecord& page = kPages[sessionIndex];
    GameApp()->m_pView->FillBlack();
    if (!LoadBackground(page.background)) return 0;
    auto add = [this](const char* picture, platform::Point at, int cells) {
        CPhasedSprite* button = AddSprite(picture, 1, at, 1, cells, 0);
        if (button != nullptr) button->SetVisible(1);
        return button;
    };
    if (IsStageFourPage() && (lumoButton = add(kLumoButton, kLumoPlace, 3)) == nullptr) return 0;
    rivalButton =
        add(page.rivalButtonPicture, IsStageFourPage() ? kRivalPlaceStage4 : kRivalPlaceStage5, 3);
    if (rivalButton == nullptr) return 0;
    if (IsStageFourPage() && (sessionButton = add(kSessionButton, kSessionPlace, 3)) == nullptr)
        return 0;
    if ((runButton = add(kRunButton, kRunPlace, 2)) == nullptr) return 0;
    MakeButton(runButton);
    // The part buttons are pressed in by a look of their own.
    for (CPhasedSprite* part : {lumoButton, rivalButton, sessionButton}) MakeButton(part, false);
    RedrawAll();
    if (!SetSessionSounds(page.lumoPart, page.rivalPart, page.sessionPart)) return 0;
    playingButton = nullptr;
    return 1;
}

int CSessionAccountScene::Leave() {
    StopClock();
    // Null paths take the place of the three sounds and no part counts as playing any more.
    SetSessionSounds(nullptr, nullptr, nullptr);
    GameApp()->m_pView->FillBlack();
    lumoButton = rivalButton = sessionButton = runButton = playingButton = nullptr;
    return CMenuScene::Leave();
}

int CSessionAccountScene::SetSessionSounds(const char* lumo, const char* rival,
                                           const char* session) {
    playingSoundId = -1;
    // Stops at the first sound that fails, and Enter then fails too. Stage 5 passes null for two
    // parts, so its pages open only if SetSound reports success for null.
    return SetSound(lumoSoundId, lumo) && SetSound(rivalSoundId, rival) &&
           SetSound(sessionSoundId, session);
}

int CSessionAccountScene::PlayPart(int handle) {
    playingSoundId = handle;
    StopSound(handle);
    GameApp()->ApplyVolume();
    return PlaySound(handle);
}

void CSessionAccountScene::StopPart() {
    StopSound(playingSoundId);
    playingSoundId = -1;
}

int CSessionAccountScene::IsPartPlaying() {
    return IsSoundPlaying(playingSoundId);
}

bool CSessionAccountScene::IsPlayButton(const CSprite* sprite) const {
    return sprite != nullptr &&
           (sprite == lumoButton || sprite == rivalButton || sprite == sessionButton);
}

int CSessionAccountScene::HandleOf(const CSprite* button) const {
    if (button == lumoButton) return lumoSoundId;
    if (button == sessionButton) return sessionSoundId;
    // Any other button counts as the rival's, so callers check IsPlayButton first.
    return rivalSoundId;
}

platform::Point CSessionAccountScene::RestingPlace(const CPhasedSprite* button) const {
    if (button == lumoButton) return kLumoPlace;
    if (button == sessionButton) return kSessionPlace;
    return IsStageFourPage() ? kRivalPlaceStage4 : kRivalPlaceStage5;
}

void CSessionAccountScene::PlaceButton(CPhasedSprite* button, bool shifted) {
    // Starts from the resting place and not from where the button is now, so repeated calls do not
    // make it drift. The stage 4 rival button rests at 424,155 and moves to 422,159 when shifted.
    platform::Point at = RestingPlace(button);
    if (shifted) at = {at.x + kPressedShift.x, at.y + kPressedShift.y};
    button->SetPosition(at);
}

void CSessionAccountScene::SetButtonState(CPhasedSprite* sprite, int state) {
    // State 0 is resting, 1 highlighted and 2 pressed or sounding; the last two share the shifted
    // place and differ only in phase.
    const bool moved = state == 1 || state == 2;
    // Stage 5 has only the rival button, and the other two pointers are null, so the loop below
    // must not run for it. A null sprite here means the rival button goes back to rest.
    if (!IsStageFourPage()) {
        const bool given = sprite == rivalButton;
        PlaceButton(rivalButton, given && moved);
        rivalButton->SetPhase(given ? state : 0);
        return;
    }
    for (CPhasedSprite* button : {lumoButton, rivalButton, sessionButton}) {
        // The button of the part still sounding keeps its look.
        if (button == playingButton && IsPartPlaying()) continue;
        PlaceButton(button, button == sprite && moved);
        button->SetPhase(0);
    }
    // Comes after the loop, which has just set the phases to 0. With null, the call only puts
    // buttons back to rest.
    if (sprite != nullptr) sprite->SetPhase(state);
}

int CSessionAccountScene::OnClick(CSprite* sprite) {
    if (sprite == nullptr) return 0;
    if (sprite == runButton) {
        StopClock();
        // Courses 3 to 6 belong to stage 4 and 7 to 10 to stage 5; the course number goes along as
        // the parameter.
        SendScene(courseIndex >= 7 ? ID_STAGE5 : ID_STAGE4, courseIndex);
        return 1;
    }
    // A click on the button whose part is sounding is ignored, so the part is not started again
    // from the beginning.
    if (!IsPlayButton(sprite) || sprite == playingButton) return 0;
    auto* button = static_cast<CPhasedSprite*>(sprite);
    StopClock();
    // The old part stops before the buttons are reset, since SetButtonState passes over the
    // playing button while its sound goes on.
    StopPart();
    SetButtonState(nullptr, 0);
    if (PlayPart(HandleOf(button))) {
        SetButtonState(button, 2);
        // Set only once the part has started, together with the clock that will later clear it.
        playingButton = button;
        StartClock(kPartWatchMs);
    }
    Flush();
    return 0;
}

void CSessionAccountScene::OnTick() {
    // Runs about every 100 ms, so the button returns to rest shortly after the part ends, not at
    // the exact moment.
    if (IsPartPlaying()) return;
    StopClock();
    StopPart();
    playingButton = nullptr;
    SetButtonState(nullptr, 0);
    Flush();
}

void CSessionAccountScene::OnLButtonDown(int x, int y) {
    CMenuScene::OnLButtonDown(x, y);
    // Gives the pressed look as soon as the mouse goes down; the sound waits for OnClick.
    if (IsPlayButton(m_pPressed)) {
        SetButtonState(static_cast<CPhasedSprite*>(m_pPressed), 2);
        Flush();
    }
}

int CSessionAccountScene::OnHover(CSprite* sprite, int over) {
    if (sprite == nullptr) return 0;
    if (sprite == runButton) {
        if (runButton->GetPhase() != (over ? 1 : 0)) {
            runButton->SetPhase(over ? 1 : 0);
            Flush();
        }
        return 1;
    }
    if (!IsPlayButton(sprite)) return 0;
    auto* button = static_cast<CPhasedSprite*>(sprite);
    // A button in phase 2 is pressed or sounding, and moving the mouse over it or away must not
    // take that look from it.
    if (button->GetPhase() != 2) SetButtonState(button, over ? 1 : 0);
    Flush();
    return 1;
}

int CSessionAccountScene::OnKeyDown(int key) {
    if (key != platform::VK_ESCAPE) return CMenuScene::OnKeyDown(key);
    StopClock();
    SendScene(ID_SCENE_SELECT);
    return 1;
}
