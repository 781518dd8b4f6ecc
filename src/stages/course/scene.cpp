/*
 * Prepares, starts, judges and leaves one course at a time. Enter loads the pictures, charts and
 * sounds for a course number, then StartCourse rewinds the charts, resets the counters and starts
 * music and clock. EvaluateCourse turns the counters into pass or fail, after which a panel or a
 * replay follows. FinishCourse records the stage's points and AdvanceCourse sends the next scene.
 * Points pass between courses through carriedPoints, while replayMode decides whether the stored
 * answers survive a start.
 */
#include "stages/course/scene.h"

#include <algorithm>
#include <string>

#include "app/data_files.h"
#include "app/game_app.h"
#include "app/string_table.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

std::string Chart(const char* name) {
    return std::string("Data\\Score\\") + name;
}

bool EasyMode() {
    return GameApp()->m_playEasy != 0;
}

}  // namespace

CPartnerStageScene::CPartnerStageScene() = default;

CPartnerStageScene::~CPartnerStageScene() = default;

// A loader that fails ends the start with 0. stageNumber is set before the loaders run, because
// the choice of partner chart and the hidden meter depend on it.
int CPartnerStageScene::Enter(int param) {
    if (!CScene::Enter(param)) return 0;
    if (param < 0 || param >= course::kCourseCount) return 0;
    const CStageCourse& c = course::kCourses[param];
    stageNumber = course::StageOfCourse(param);
    CGameApp* app = GameApp();
    // Courses 1 and 2 follow the walk without a black frame.
    if (param != 1 && param != 2) app->m_pView->FillBlack();
    if (!LoadBackground(c.background)) return 0;
    app->ShowPointer(1);
    const bool explanation = param == 0;
    if (explanation) {
        if (!LoadAccountPanel()) return 0;
        ShowAccountPanel(true);
        RedrawAll();
    }
    if (!LoadCharacters(c)) return 0;
    if (!LoadCupTree() || !LoadSongMeter() || !LoadKeyDownPanel()) return 0;
    if (stageNumber == 5) HideSongMeter();
    if (!LoadToneDown() || !LoadResultPictures() || !LoadPercent() || !LoadPoints() ||
        !LoadWallpaperPanel() || !LoadReplayBox())
        return 0;
    if (explanation) {
        accountPanel->SetDepth(0);
        accountYes->SetDepth(0);
    }
    RedrawAll();
    courseIndex = param;
    if (!LoadCharts(c) || !LoadSounds(c)) return 0;
    replayMode = 0;
    stageResultDue = 0;
    // Course 0 waits here: OnClick starts it when the account panel's yes is clicked, and until
    // then OnKeyDown turns every key away.
    if (!explanation) StartCourse(courseIndex);
    return 1;
}

int CPartnerStageScene::LoadCharacters(const CStageCourse& c) {
    auto add = [this](const char* picture, platform::Point at) {
        return AddSprite(picture, 0, at, 1, 4, 0);
    };
    partnerSpriteL = add(c.partnerPictureL, c.partnerPosL);
    partnerSpriteR = add(c.partnerPictureR, c.partnerPosR);
    playerSpriteL = add(c.playerPictureL, c.playerPosL);
    playerSpriteR = add(c.playerPictureR, c.playerPosR);
    return partnerSpriteL != nullptr && partnerSpriteR != nullptr && playerSpriteL != nullptr &&
           playerSpriteR != nullptr;
}

// A chart that cannot be read, a partner chart without rows or a song chart without a row
// length would leave the course nothing to play: the start fails with string 8.
int CPartnerStageScene::LoadCharts(const CStageCourse& c) {
    const bool easy = EasyMode();
    ClearCharts();
    if (!LoadChart(Chart(easy ? c.easyChart : c.chart).c_str())) return 0;
    targetTotal = chart.GetTargetCount();
    partnerScore.DeleteAll();
    // In easy mode on stage 3 the partner strikes from the same chart the child plays; stages 4
    // and 5 keep their separate partner chart.
    const char* partner = stageNumber == 3 && easy ? c.easyChart : c.partnerChart;
    if (!LoadDataChart(partnerScore, Chart(partner).c_str())) return 0;
    // The old position belonged to the rows just deleted, so it stays empty until StartCourse
    // takes the new head.
    partnerPos = CScore::Position();
    if (chart.GetElapse() <= 0 || partnerScore.GetRowCount() == 0) {
        GameApp()->ReportDataError(strings::kDataReadFailed, 0);
        return 0;
    }
    return 1;
}

int CPartnerStageScene::LoadSounds(const CStageCourse& c) {
    return SetBgm(EasyMode() ? c.easyMusic : c.music) && SetSound(playerSoundIdL, c.playerSoundL) &&
           SetSound(playerSoundIdR, c.playerSoundR) && SetSound(partnerSoundIdL, c.partnerSoundL) &&
           SetSound(partnerSoundIdR, c.partnerSoundR);
}

int CPartnerStageScene::Leave() {
    GameApp()->ShowPointer(1);
    StopPlay();
    SetBgm(nullptr);
    for (int* handle : {&playerSoundIdL, &playerSoundIdR, &partnerSoundIdL, &partnerSoundIdR})
        SetSound(*handle, nullptr);
    ClearCharts();
    answers.DeleteAll();
    partnerScore.DeleteAll();
    partnerPos = answerPos = CScore::Position();
    CPlayScene::Leave();
    ForgetSprites();
    return 1;
}

// The sprite list has deleted every picture.
void CPartnerStageScene::ForgetSprites() {
    playerSpriteL = playerSpriteR = partnerSpriteL = partnerSpriteR = nullptr;
    coursePanel = nullptr;
}

void CPartnerStageScene::StartCourse(int number) {
    GameApp()->ShowPointer(0);
    for (CPhasedSprite* s : {playerSpriteL, playerSpriteR, partnerSpriteL, partnerSpriteR})
        s->SetPhase(0);
    RewindChart(1);
    partnerPos = partnerScore.GetHeadPosition();
    answerPos = answers.GetHeadPosition();
    ResetCupTree();
    ShowToneDown(false);
    Flush();
    // A replay needs the answers of the round before, so only a played round wipes them. The head
    // position taken above would then refer to a deleted row, so it is emptied as well.
    if (!replayMode) {
        answers.DeleteAll();
        answerPos = CScore::Position();
    }
    hitCount = 0;
    rowTick = 1;
    // Later courses of a stage begin with the points of those already passed. With 300 carried in
    // and 420 reached, a pass makes the next course begin at 420, while a fail leaves 300 for the
    // next try.
    if (course::IsFirstOfStage(number)) carriedPoints = 0;
    points = carriedPoints;
    hitStreak = missStreak = countInDone = countInTicks = beatCounter = 0;
    resultBlinking = resultBlinkCount = scoreBlinking = scoreBlinkCount = idleTicks = 0;
    playerAnimL = playerAnimR = partnerAnimL = partnerAnimR = 0;
    sessionRow = targetsPassed = 0;
    PlayBgmOnce();
    // The clock period is half the chart's row length, so 250 gives 125. LoadCharts has already
    // refused a length of 0 or less.
    StartClock(chart.GetElapse() / 2);
}

void CPartnerStageScene::StopPlay() {
    StopClock();
    StopBgm();
}

// A new press is taken only once the last one has shown its first strike phase.
void CPartnerStageScene::Press(int& state) {
    idleTicks = 0;
    if (playerAnimL == 1 || playerAnimL == 2 || playerAnimR == 1 || playerAnimR == 2) return;
    state = 1;
}

// Returns 0 for a key that is turned away. An open account panel and both blinks block every key,
// and a replay takes Escape alone. While the key-down panel is shown, Return and Escape are
// refused, but the arrows and Control still strike.
int CPartnerStageScene::OnKeyDown(int key) {
    if ((courseIndex == 0 && IsShown(accountPanel)) || resultBlinking || scoreBlinking) return 0;
    if (replayMode) {
        if (key != platform::VK_ESCAPE) return 0;
        StopClock();
        return BackToHub();
    }
    const bool reminder = IsShown(keyDownPanel);
    switch (key) {
        case platform::VK_LEFT:
        case platform::VK_CONTROL:
            Press(playerAnimL);
            return 1;
        case platform::VK_RETURN:
            if (reminder) return 0;
            Press(playerAnimR);
            return 1;
        case platform::VK_RIGHT:
            Press(playerAnimR);
            return 1;
        case platform::VK_ESCAPE:
            if (reminder) return 0;
            StopPlay();
            return BackToHub();
        default:
            return CPlayScene::OnKeyDown(key);
    }
}

// A stage whose last course was passed keeps its record however the child leaves it.
int CPartnerStageScene::BackToHub() {
    RecordStageIfDue();
    SendScene(ID_SCENE_SELECT);
    return 1;
}

void CPartnerStageScene::OnLButtonDown(int x, int y) {
    if (!replayMode) {
        CPlayScene::OnLButtonDown(x, y);
        return;
    }
    // A click ends the replay; the points are those the child played.
    replayMode = 0;
    // The replay has changed points and, on a stage's first course, cleared carriedPoints; both go
    // back to the value OnClick saved.
    points = savedPoints;
    carriedPoints = points;
    StopBgm();
    replayBadge->SetVisible(0);
    Flush();
    ShowCoursePanel(true);
}

// The first test that takes the click ends the handling. On course 0 an open account panel comes
// first and swallows every click but the one on its yes.
int CPartnerStageScene::OnClick(CSprite* sprite) {
    if (courseIndex == 0 && IsShown(accountPanel)) {
        if (sprite == accountYes) {
            ShowAccountPanel(false);
            Flush();
            StartCourse(0);
        }
        return 0;
    }
    if (TakeKeyDownYes(sprite)) {
        StartCourse(courseIndex);
        return 0;
    }
    if (TakeWallpaperAnswer(sprite)) {
        AdvanceCourse();
        return 1;
    }
    if (bool yes = false; TakeReplayAnswer(sprite, &yes)) {
        if (!yes) {
            ShowCoursePanel(true);
            return 0;
        }
        HideSongMeter();
        ShowCupTree(false);
        replayBadge->SetVisible(1);
        ShowToneDown(false);
        Flush();
        // Both values must be set before StartCourse: replayMode keeps the answers from being
        // wiped, and savedPoints must be taken before points is reset.
        replayMode = 1;
        savedPoints = points;
        StartCourse(courseIndex);
        return 1;
    }
    return 0;
}

int CPartnerStageScene::CoursePercent() const {
    return stageNumber == 5 ? course::Percent(goodBars, barCount)
                            : course::Percent(hitCount, targetTotal);
}

int CPartnerStageScene::ShownPoints() const {
    return EasyMode() ? points / 2 : points;
}

void CPartnerStageScene::EvaluateCourse() {
    StopPlay();
    if (IsShown(percentMark)) {
        ShowPercent(false);
        Flush();
    }
    const int percent = CoursePercent();
    ShowToneDown(true);
    Flush();
    CGameApp* app = GameApp();
    // With 50 targets, 40 hits are just enough. Only a pass copies points to carriedPoints below,
    // and it does so before a replay can alter points.
    const bool passed = percent >= kPassPercent || app->m_unlockAll;
    TraceResult(courseIndex, percent, StagePoints(points), passed ? 1 : 0);
    if (!passed) {
        ShowCoursePanel(false);
        return;
    }
    carriedPoints = points;
    if (course::IsLastOfStage(courseIndex)) stageResultDue = 1;
    if (!app->m_replayOn) {
        ShowCoursePanel(true);
        return;
    }
    app->ShowPointer(1);
    // The course panel waits for the answer: OnClick shows it on a no, and the click that ends the
    // replay shows it after a yes.
    ShowReplayBox(true);
    Flush();
}

void CPartnerStageScene::ShowCoursePanel(bool passed) {
    switch (course::CoursePanel(courseIndex, passed)) {
        case course::Panel::kRetry:
            coursePanel = retryPicture;
            break;
        case course::Panel::kRest:
            coursePanel = restPicture;
            break;
        case course::Panel::kNext:
            coursePanel = nextPicture;
            break;
        case course::Panel::kFinish:
            coursePanel = finishPicture;
            break;
        case course::Panel::kAllClear:
            coursePanel = allClearPicture;
            break;
    }
    StartResultBlink();
}

// Integer division drops the odd point, so 301 is recorded as 150 in easy mode.
int CPartnerStageScene::StagePoints(int raw) {
    return std::max(EasyMode() ? raw / 2 : raw, 0);
}

// From the replay question or the replay itself, whose own points do not count.
void CPartnerStageScene::RecordStageIfDue() {
    if (!stageResultDue) return;
    stageResultDue = 0;
    RecordResult(StagePoints(carriedPoints));
}

void CPartnerStageScene::FinishCourse() {
    const int p = StagePoints(points);
    if (course::IsLastOfStage(courseIndex)) {
        // The result is recorded right here, so the flag is dropped first; otherwise a later
        // Escape would record the stage a second time.
        stageResultDue = 0;
        RecordResult(p);
        // When the wallpaper is offered the scene stays put, and OnClick calls AdvanceCourse once
        // the question is answered.
        if (IsWallpaperOffered(p)) {
            GameApp()->ShowPointer(1);
            ShowWallpaperPanel(true);
            Flush();
            return;
        }
    }
    AdvanceCourse();
}

void CPartnerStageScene::AdvanceCourse() {
    CGameApp* app = GameApp();
    // AfterCourse is asked about the course just finished, so this must come before courseIndex
    // moves on.
    const course::Next next = course::AfterCourse(courseIndex, EasyMode(), app->m_movieOn != 0);
    courseIndex += 1;
    if (next.easyCourseDone) app->m_easyCourseDone = 1;
    SendScene(next.scene, next.param);
}
