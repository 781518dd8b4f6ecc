/*
 * Creates and drops the sprites the play scenes share, lights the panel buttons under the pointer,
 * picks the cup tree's look from a percentage and passes results on to the application. Loaders
 * store what AddPlaySprite returns in the scene's fields, and the Show and Set methods check those
 * fields for null, so they can be called when a picture was not loaded. Leave ends the cycle by
 * clearing the fields again.
 */
#include "play/play_scene.h"

#include <string>

#include "app/game_app.h"
#include "platform/platform.h"

CPlayScene::CPlayScene() : noteStep{0, 0} {}

CPlayScene::~CPlayScene() = default;

int CPlayScene::Leave() {
    int result = CScene::Leave();
    ForgetSprites();
    return result;
}

// Clears the sprite pointers and the two loaded flags only; charts, counters and timers keep their
// values. A sprite field added to the class has to be added here too, or it would dangle after
// Leave.
void CPlayScene::ForgetSprites() {
    keyDownPanelLoaded = 0;
    resultLoaded = 0;
    CPhasedSprite** groups[] = {
        &keyDownPanel, &keyDownYes,      &finishPicture,  &retryPicture,    &restPicture,
        &nextPicture,  &allClearPicture, &songMeterFrame, &hitsL,           &hitsR,
        &arrow,        &percentUnits,    &percentTens,    &percentHundreds, &percentMark,
        &toneDown,     &wallpaperPanel,  &wallpaperYes,   &wallpaperNo,     &replayPanel,
        &replayYes,    &replayNo,        &replayBadge,    &accountPanel,    &accountYes,
        &cupTree};
    for (CPhasedSprite** field : groups) *field = nullptr;
    for (CPhasedSprite*& slot : leftNotes) slot = nullptr;
    for (CPhasedSprite*& slot : rightNotes) slot = nullptr;
    for (CPhasedSprite*& digit : pointDigits) digit = nullptr;
}

CPhasedSprite* CPlayScene::AddPlaySprite(const char* name, platform::Point position, int cells,
                                         SpriteClicks clicks, SpriteShown shown) {
    CPhasedSprite* sprite =
        AddSprite(name, clicks == SpriteClicks::kTaken ? 1 : 0, position, 1, cells, cells);
    if (sprite != nullptr && shown == SpriteShown::kHidden) sprite->SetVisible(0);
    return sprite;
}

int CPlayScene::OnHover(CSprite* sprite, int over) {
    if (sprite == nullptr) return 0;
    // Buttons that are not loaded are null here and cannot match, because a null sprite was turned
    // away above.
    CPhasedSprite* buttons[] = {keyDownYes, wallpaperYes, wallpaperNo,
                                replayYes,  replayNo,     accountYes};
    for (CPhasedSprite* button : buttons) {
        if (button != sprite) continue;
        int wanted = over != 0 ? 1 : 0;
        // Phase and screen are touched only on a change, so repeated hover calls over the same
        // button do not flush again. The answer is 1 either way.
        if (button->GetPhase() != wanted) {
            button->SetPhase(wanted);
            Flush();
        }
        return 1;
    }
    return 0;
}

int CPlayScene::LoadCupTree() {
    cupTree = nullptr;
    // A 0 from here can mean that the stage has no tree as well as that the picture failed to
    // load.
    if (stageNumber != 1 && stageNumber != 3 && stageNumber != 4 && stageNumber != 5) return 0;
    cupTree = AddPlaySprite("Data\\Common\\Botany_CupTree.bmp", {545, 385}, 4,
                            SpriteClicks::kIgnored, SpriteShown::kShown);
    if (cupTree == nullptr) return 0;
    // Phase 2 is also what ResetCupTree gives, since 80 percent falls in the 80 to 94 band.
    cupTree->SetPhase(2);
    return 1;
}

void CPlayScene::ResetCupTree() {
    SetCupTreeByPercent(80);
}

void CPlayScene::SetCupTreeByPercent(unsigned percent) {
    // A hidden tree keeps its old phase, so show it before setting the percentage.
    if (cupTree == nullptr || !cupTree->IsVisible()) return;
    int phase = percent >= 95 ? 3 : percent >= 80 ? 2 : percent >= 60 ? 1 : 0;
    cupTree->SetPhase(phase);
}

void CPlayScene::ShowCupTree(bool show) {
    if (cupTree != nullptr) cupTree->SetVisible(show ? 1 : 0);
}

int CPlayScene::LoadToneDown() {
    toneDown = AddPlaySprite("Data\\Common\\ToneDown.bmp", {0, 0}, 1, SpriteClicks::kIgnored);
    return toneDown != nullptr ? 1 : 0;
}

void CPlayScene::ShowToneDown(bool show) {
    if (toneDown != nullptr) toneDown->SetVisible(show ? 1 : 0);
}

void CPlayScene::TraceResult(int course, int percent, int points, int passed) {
    GameApp()->TraceEvent("result " + std::to_string(stageNumber) + " " + std::to_string(course) +
                          " " + std::to_string(percent) + " " + std::to_string(points) + " " +
                          std::to_string(passed));
    GameApp()->AppendPlayHistory(stageNumber, course, percent, points, passed);
}

int CPlayScene::RecordResult(int points) {
    CGameApp* app = GameApp();
    // Playing without a selected user is not recorded, so there is nothing to trace either.
    bool forUser = app->m_currentUser >= 0 && app->m_currentUser < 10;
    // Called with or without a selected user; only the trace depends on m_currentUser being 0 to
    // 9.
    int recorded = app->RecordStageResult(points, stageNumber);
    if (forUser) {
        app->TraceEvent("record " + std::to_string(stageNumber) + " " + std::to_string(points));
    }
    return recorded;
}
