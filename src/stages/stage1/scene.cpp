/*
 * Runs the stage as a clock-driven game whose ticks alternate between moving the objects and
 * reading a chart row. StartSong sets the clock, OnTick hands each tick to a blink or to PlayTick,
 * and RowTick calls FinishSong once the chart is spent and the air is clear. After the last song
 * the score blinks, EndStage judges it, and the result picture leads on to the next scene or back
 * to the first song. Presses are matched against the targets left by the latest tick and recorded,
 * so that a replay can feed them through the same Press.
 */
#include "stages/stage1/scene.h"

#include <algorithm>

#include "app/data_files.h"
#include "app/frm.h"
#include "app/game_app.h"
#include "platform/message_queue.h"
#include "platform/messages.h"
#include "play/random.h"
#include "scene/scene_ids.h"
#include "stages/stage1/paths.h"
#include "stages/stage1/row_launch.h"
#include "view/vw.h"

namespace {

using stage1::kLeft;
using stage1::kRight;

constexpr const char* kBackground = "Data\\Scene1\\Bkgnd.bmp";
constexpr const char* kCharts[CStage1Scene::kSongs] = {
    "Data\\Score\\Scene1B1.bsq", "Data\\Score\\Scene1B2.bsq", "Data\\Score\\Scene1B3.bsq"};
constexpr const char* kEasyCharts[CStage1Scene::kSongs] = {"Data\\Score\\Scene1B1_Easy.bsq",
                                                           "Data\\Score\\Scene1B2_Easy.bsq",
                                                           "Data\\Score\\Scene1B3_Easy.bsq"};
constexpr const char* kMusic[CStage1Scene::kSongs] = {
    "Data\\Scene1\\BgmB1.wav", "Data\\Scene1\\BgmB2.wav", "Data\\Scene1\\BgmB3.wav"};

constexpr platform::Point kLeftCatchPoint{150, 292};
constexpr platform::Point kRightCatchPoint{450, 292};

// The song's music starts after this many rows, when the first fish is halfway down.
constexpr int kMusicStartRow = 13;
// Rows before the first fish reaches a catch point; the cup tree and the meter wait for it.
constexpr int kRowsToFirstCatch = 28;

bool EasyMode() {
    return GameApp()->m_playEasy != 0;
}

}  // namespace

CStage1Scene::CStage1Scene() = default;

// The returned function holds this scene, so it must not be used after the scene is gone. The
// sprites it makes belong to the scene's sprite list, and the holders of the pointers do not
// delete them.
stage1::SpriteMaker CStage1Scene::Maker() {
    return [this](const char* picture, int cells) {
        return AddSprite(picture, 0, platform::Point{0, 0}, 1, cells, 0);
    };
}

int CStage1Scene::Enter(int param) {
    if (!CScene::Enter(param)) return 0;
    stageNumber = 1;
    GameApp()->m_pView->FillBlack();
    if (!LoadBackground(kBackground) || !LoadAccountPanel()) return 0;
    ShowAccountPanel(true);
    RedrawAll();
    if (!LoadSounds() || !LoadPictures()) return 0;
    accountPanel->SetDepth(0);
    accountYes->SetDepth(0);
    RedrawAll();

    lumo.actionFlags = 0;
    lumo.actionFrame = -1;
    rowTick = 0;
    play::SeedRandomWithTime();
    if (!LoadCharts()) return 0;
    replayMode = 0;
    songIndex = 0;
    // Play starts when the explanation's yes button is clicked.
    return 1;
}

int CStage1Scene::LoadSounds() {
    return SetSound(hitSoundL, "Data\\Scene1\\HitsL.wav") &&
           SetSound(hitSoundR, "Data\\Scene1\\HitsR.wav") &&
           SetSound(grollaSound, "Data\\Scene1\\Grolla.wav") &&
           SetSound(treeSound, "Data\\Scene1\\Tree.wav") && SetSound(bgm[0], kMusic[0]) &&
           SetSound(bgm[1], kMusic[1]) && SetSound(bgm[2], kMusic[2]);
}

int CStage1Scene::LoadPictures() {
    stage1::SpriteMaker make = Maker();
    if (!pools.Create(make) || !lumo.Create(make)) return 0;
    const char* marks[4] = {"Data\\Scene1\\GetPointMark.bmp", "Data\\Scene1\\GetPointMark.bmp",
                            "Data\\Scene1\\GetPointFrame.bmp", "Data\\Scene1\\GetPointFrame.bmp"};
    for (int i = 0; i < 4; ++i) {
        catchMarks[i] = make(marks[i], 2);
        if (catchMarks[i] == nullptr) return 0;
        // Marks 0 and 2 stand at the left catch point, 1 and 3 at the right, so each point has one
        // mark and one frame.
        catchMarks[i]->SetPosition(i % 2 == 0 ? kLeftCatchPoint : kRightCatchPoint);
    }
    return LoadCupTree() && meter.Load(make) && LoadKeyDownPanel() && LoadToneDown() &&
           LoadResultPictures() && LoadPercent() && LoadPoints() && LoadWallpaperPanel() &&
           LoadReplayBox();
}

int CStage1Scene::LoadCharts() {
    // The total runs over the three songs, because the final percentage is taken once for the
    // whole stage.
    targetTotal = 0;
    for (int n = 0; n < kSongs; ++n) {
        songCharts[n].DeleteAll();
        if (!LoadDataChart(songCharts[n], EasyMode() ? kEasyCharts[n] : kCharts[n])) return 0;
        targetTotal += songCharts[n].GetTargetCount();
        songChartPos[n] = CScore::Position();
        answers[n].DeleteAll();
    }
    return 1;
}

int CStage1Scene::Leave() {
    GameApp()->ShowPointer(1);
    StopClock();
    SetSound(hitSoundL, nullptr);
    SetSound(hitSoundR, nullptr);
    SetSound(grollaSound, nullptr);
    SetSound(treeSound, nullptr);
    StopSongMusic();
    for (int& music : bgm) SetSound(music, nullptr);
    for (int n = 0; n < kSongs; ++n) {
        songCharts[n].DeleteAll();
        answers[n].DeleteAll();
    }
    CPlayScene::Leave();
    // The sprite list has deleted every picture.
    pools.Release();
    lumo.Release();
    meter.Release();
    std::fill(std::begin(catchMarks), std::end(catchMarks), nullptr);
    resultPicture = nullptr;
    return 1;
}

void CStage1Scene::StartSong() {
    GameApp()->ShowPointer(0);
    StopClock();
    // Only the first song resets the score and the pools; the later songs add to the same tally.
    // Whoever restarts the stage must therefore set songIndex to 0 before calling.
    if (songIndex == 0) {
        tally = stage1::Tally();
        pools.Reset();
        idleTicks = 0;
        resultBlinking = resultBlinkCount = 0;
        targetsPassed = 0;
        lumo.actionSprite = nullptr;
        if (!replayMode) {
            ResetCupTree();
            UpdateStageMeter(0);
        }
        ShowToneDown(false);
        Flush();
    }
    scoreBlinking = scoreBlinkCount = 0;
    rowsSinceStart = 0;
    rowInSong = 0;
    // Every song starts on an animation tick, so a restart keeps the rows in step with the
    // music and with the recorded answers.
    rowTick = 0;
    songChartPos[songIndex] = songCharts[songIndex].GetHeadPosition();
    answerPos[songIndex] = answers[songIndex].GetHeadPosition();
    // Two ticks make one row, so an elapse of 300 gives a tick of 150.
    tickMs = songCharts[songIndex].GetElapse() / 2;
    StartClock(tickMs);
}

// The order of the tests is the order of precedence: while the account panel is up or a blink
// runs, the tick ends early and no chart row is used up.
void CStage1Scene::OnTick() {
    if (IsShown(accountPanel)) return;
    if (scoreBlinking) {
        if (StepScoreBlink(true)) {
            StopSongMusic();
            StopClock();
            scoreBlinking = scoreBlinkCount = 0;
            EndStage();
        }
        return;
    }
    if (resultBlinking) {
        if (StepResultBlink(resultPicture)) AfterResult();
        return;
    }
    PlayTick();
}

void CStage1Scene::AfterResult() {
    StopClock();
    StopBgm();
    resultPicture->SetVisible(0);
    // With the clock stopped, an offered wallpaper waits for the click that OnClick answers with
    // GoNext.
    if (resultPicture == finishPicture) {
        int p = stage1::StagePoints(tally.points, EasyMode());
        if (!IsWallpaperOffered(p)) {
            GoNext();
            return;
        }
        GameApp()->ShowPointer(1);
        ShowWallpaperPanel(true);
        Flush();
        return;
    }
    ShowCupTree(true);
    ShowStageMeter(true);
    ShowToneDown(false);
    Flush();
    // Answers are appended at the tail, so rows left from the failed run would come before those
    // of the new one.
    EraseAnswers();
    songIndex = 0;
    StartSong();
}

void CStage1Scene::PlayTick() {
    const CNote* answer = nullptr;
    if (replayMode) {
        // One recorded row is read on each tick, animation and row ticks alike, and not one for
        // each chart row.
        if (answerPos[songIndex]) answer = answers[songIndex].GetNext(answerPos[songIndex]);
        if (answer != nullptr && answer->HasBeat()) {
            // The replayed press comes before the targets are cleared, so it meets those of the
            // previous tick, just as a key pressed between two ticks does.
            Press(answer->GetBeatL() != 0 ? platform::VK_LEFT : platform::VK_RIGHT);
        }
    }
    if (CountIdleTick(tickMs, !replayMode)) {
        StopSongMusic();
        StopClock();
        GameApp()->ShowPointer(1);
        ShowKeyDownPanel(true);
        Flush();
        return;
    }
    CNote cues;
    pools.ClearTargets();
    bool isRowTick = rowTick != 0;
    if (isRowTick) {
        rowTick = 0;
        // When the song is over, songIndex has already moved on and may be 3, past the end of the
        // arrays used below, so the tick has to stop here.
        if (RowTick(answer, cues)) return;
    } else {
        rowTick = 1;
        AnimationTick();
    }
    CScore& recorded = answers[songIndex];
    if (lumo.Step() && !replayMode) recorded.AddNoteTail(0, 0);
    // The cues go into the last row, whether a press or the line above added it; an empty list has
    // no such row, hence the test.
    if (!replayMode && !recorded.IsEmpty()) stage1::CopyCues(cues, *recorded.GetTail());
    if (!replayMode && rowsSinceStart > kRowsToFirstCatch) {
        if (targetsPassed > 0) {
            // With 18 hits out of 20 targets passed the tree is set to 90. This running figure
            // uses the targets that have arrived so far, not targetTotal.
            SetCupTreeByPercent(tally.hitCount * 100u / static_cast<unsigned>(targetsPassed));
        }
        bool secondHalf = rowInSong >= songCharts[songIndex].GetRowCount() / 2;
        // Each song covers two steps of the meter: the second half of song index 1 gives 3, and
        // RowTick moves it to 4 when that chart runs out.
        UpdateStageMeter(2 * songIndex + (secondHalf ? 1 : 0));
        if (isRowTick) {
            rowInSong += 1;
            // Only phase 28 on a row tick counts, since a fish remains a target at phase 29 and
            // would otherwise be counted twice.
            MovingObject* target = pools.catchTarget;
            if (target != nullptr && target->sprite->GetPhase() == stage1::kCatchPhase) {
                targetsPassed += 1;
            }
        }
    }
    Flush();
}

bool CStage1Scene::RowTick(const CNote* answer, CNote& cues) {
    CScore& songChart = songCharts[songIndex];
    // GetNext moves the stored position on. Once the chart is used up, row stays null, and each
    // further row tick comes back to the ending test until the song can finish.
    CNote* row = songChartPos[songIndex] ? songChart.GetNext(songChartPos[songIndex]) : nullptr;
    if (row == nullptr) {
        UpdateStageMeter(2 * songIndex + 2);
        if (lumo.actionFlags == 0 && !pools.AnythingInFlight()) {
            FinishSong();
            return true;
        }
        // The stage waits for what is still in flight, which can still be caught.
    } else {
        stage1::LaunchForRow(pools, *row, replayMode != 0, answer, cues);
    }
    pools.ChooseRowTargets();
    return false;
}

void CStage1Scene::FinishSong() {
    StopClock();
    songIndex += 1;
    if (songIndex < kSongs) {
        StartSong();
        return;
    }
    StopSongMusic();
    // A replay goes straight to the result picture and skips EndStage, so nothing is recorded a
    // second time.
    if (replayMode) {
        replayMode = 0;
        replayBadge->SetVisible(0);
        Flush();
        ShowResult(true);
        return;
    }
    ShowToneDown(true);
    Flush();
    // The shown percentage is measured against the targets of the three charts together, so a fish
    // that was never launched still counts against it.
    SetPercent(stage1::CatchPercent(tally.hitCount, targetTotal));
    SetPoints(stage1::StagePoints(tally.points, EasyMode()));
    scoreBlinking = 1;
    scoreBlinkCount = 0;
    StartClock(kBlinkInterval);
}

void CStage1Scene::AnimationTick() {
    // The marks flash on every fourth row.
    int markPhase = (rowsSinceStart - 1) % 4 == 0 ? 1 : 0;
    // The row count has not been raised yet: at 0 the remainder is -1 and the marks stay at phase
    // 0, then they flash at 1, 5, 9 and so on.
    for (CPhasedSprite* mark : catchMarks) mark->SetPhase(markPhase);
    if (rowsSinceStart == kMusicStartRow) {
        // FinishSong leaves the music running between songs, so the previous song can sound until
        // this row, where it must stop before the next one starts.
        StopSongMusic();
        PlaySongMusic(songIndex);
    }
    rowsSinceStart += 1;
    // Several fish lost in the same tick end the streak with a single call.
    if (pools.StepAll() > 0) tally.LoseHitStreak();
}

// Tries the targets in a fixed order: fish or trio fish, Grolla, tree, hidden note. Only the first
// one on the pressed side is taken, and a press with none there counts as a press at nothing.
int CStage1Scene::Press(int key) {
    if (IsShown(keyDownPanel)) return 0;
    // Between the last song and the next start there is nothing to press at.
    if (songIndex >= kSongs) return 0;
    if (key == platform::VK_CONTROL) key = platform::VK_LEFT;
    if (key == platform::VK_RETURN) key = platform::VK_RIGHT;
    idleTicks = 0;
    // An ignored press still resets the idle count, but it returns before the recording below and
    // so never reaches the replay.
    if (lumo.IgnoresPress()) return 1;
    lumo.HideAction();

    int side = key == platform::VK_LEFT ? kLeft : kRight;
    int sideFlag = stage1::SideFlag(side);
    // The side must match too, so a fish at the left point is not caught by a right press.
    auto matches = [sideFlag](const MovingObject* target) {
        return target != nullptr && (target->flags & sideFlag) != 0;
    };
    stage1::ActionKind action = stage1::ActionKind::Whiff;
    if (MovingObject* target = pools.catchTarget; matches(target)) {
        // Every catch is heard from the start, even while the last one still sounds.
        int hitSound = (target->flags & stage1::kLeftSide) != 0 ? hitSoundL : hitSoundR;
        StopSound(hitSound);
        PlaySound(hitSound);
        tally.Catch();
        bool trio = (target->flags & stage1::kTrio) != 0;
        if (pools.MarkCaught(target)) tally.CompleteTrio();
        action = trio ? stage1::ActionKind::TrioBite : stage1::ActionKind::Bite;
    } else if (matches(pools.grollaTarget)) {
        PlaySound(grollaSound);
        tally.BiteGrolla();
        action = stage1::ActionKind::Stun;
    } else if (matches(pools.treeTarget)) {
        PlaySound(treeSound);
        // The action stays a Whiff for a tree, as it does for a hidden note; only the tally tells
        // them from a miss.
        tally.BiteTree();
    } else if (matches(pools.hideNoteTarget)) {
        tally.FindHiddenNote();
    } else {
        tally.PressAtNothing();
    }
    // Presses that hit nothing are recorded as well, because the replay has to repeat them to
    // arrive at the same tally.
    if (!replayMode) answers[songIndex].AddNoteTail(side == kLeft ? 1 : 0, side == kRight ? 1 : 0);
    lumo.StartAction(action, side);
    return 1;
}

int CStage1Scene::OnKeyDown(int key) {
    using namespace platform;
    if (IsShown(accountPanel)) return 0;
    // The keyboard is locked during a replay except for escape. Recorded presses are not affected,
    // since PlayTick calls Press directly.
    if (replayMode && key != VK_ESCAPE) return 0;
    if (resultBlinking || scoreBlinking) return 0;
    switch (key) {
        case VK_ESCAPE:
            if (IsShown(keyDownPanel)) return 0;
            StopClock();
            SendScene(ID_SCENE_SELECT);
            return 1;
        case VK_RETURN:
            if (IsShown(keyDownPanel)) return 0;
            return Press(key);
        case VK_CONTROL:
        case VK_LEFT:
        case VK_RIGHT:
            // The base class sees the key only if Press took it; return, handled above, is not
            // passed on at all.
            return Press(key) ? CPlayScene::OnKeyDown(key) : 0;
        default:
            return CPlayScene::OnKeyDown(key);
    }
}

void CStage1Scene::OnLButtonDown(int x, int y) {
    if (!replayMode) {
        CPlayScene::OnLButtonDown(x, y);
        return;
    }
    // A click ends the replay; the points are those the child played.
    replayMode = 0;
    // The replay began with a fresh tally, so its points are only partial at this moment, and
    // AfterResult uses them to decide on the wallpaper.
    tally.points = savedPoints;
    StopSongMusic();
    replayBadge->SetVisible(0);
    Flush();
    ShowResult(true);
}

int CStage1Scene::OnClick(CSprite* sprite) {
    if (IsShown(accountPanel)) {
        if (sprite == accountYes) {
            ShowAccountPanel(false);
            Flush();
            songIndex = 0;
            StartSong();
        }
        return 0;
    }
    if (TakeKeyDownYes(sprite)) {
        // This restarts the whole stage from the first song, so the answers recorded before the
        // idle stop must go.
        EraseAnswers();
        songIndex = 0;
        StartSong();
        return 0;
    }
    if (TakeWallpaperAnswer(sprite)) {
        GoNext();
        return 1;
    }
    if (bool yes = false; TakeReplayAnswer(sprite, &yes)) {
        if (!yes) {
            ShowResult(true);
            return 0;
        }
        ShowCatchMarks(false);
        ShowCupTree(false);
        ShowStageMeter(false);
        replayBadge->SetVisible(1);
        ShowToneDown(false);
        Flush();
        // Both lines must come before StartSong: the mode keeps it from resetting the cup tree and
        // meter, and the points are saved before it replaces the tally.
        replayMode = 1;
        savedPoints = tally.points;
        songIndex = 0;
        StartSong();
        return 1;
    }
    return 0;
}

void CStage1Scene::EndStage() {
    StopSongMusic();
    StopClock();
    if (IsShown(percentMark)) {
        ShowPercent(false);
        ShowPoints(false);
        Flush();
    }
    CGameApp* app = GameApp();
    int percent = stage1::CatchPercent(tally.hitCount, targetTotal);
    // Points can fall below zero in the tally; the recorded result is held at 0.
    int shownPoints = std::max(stage1::StagePoints(tally.points, EasyMode()), 0);
    bool passed = percent >= kPassPercent || app->m_unlockAll != 0;
    TraceResult(-1, percent, shownPoints, passed ? 1 : 0);
    if (!passed) {
        ShowResult(false);
        return;
    }
    RecordResult(shownPoints);
    // The replay is offered only after a pass, and the clock stays stopped until the box is
    // answered.
    if (app->m_replayOn) {
        app->ShowPointer(1);
        ShowReplayBox(true);
        Flush();
        return;
    }
    ShowResult(true);
}

void CStage1Scene::ShowResult(bool finish) {
    resultPicture = finish ? finishPicture : retryPicture;
    StartResultBlink();
}

void CStage1Scene::GoNext() {
    StopClock();
    SendScene(GameApp()->m_movieOn ? ID_MOVIE2 : ID_STAGE2);
}

void CStage1Scene::PlaySongMusic(int song) {
    StopSound(bgm[song]);
    GameApp()->ApplyVolume();
    PlaySound(bgm[song]);
}

// Stops each song's music, not just that of songIndex, which FinishSong has already raised when it
// calls this.
void CStage1Scene::StopSongMusic() {
    for (int music : bgm) StopSound(music);
}

// The meter keeps the state of the child's own run while a replay is on.
void CStage1Scene::UpdateStageMeter(int k) {
    if (!replayMode) meter.Update(k);
}

void CStage1Scene::ShowStageMeter(bool show) {
    meter.Show(show);
}

void CStage1Scene::ShowCatchMarks(bool show) {
    for (CPhasedSprite* mark : catchMarks) mark->SetVisible(show ? 1 : 0);
}

void CStage1Scene::EraseAnswers() {
    for (CScore& recorded : answers) recorded.DeleteAll();
}
