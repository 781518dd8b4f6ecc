/*
 * Runs a stage of six songs on a clock. Enter loads the sprites, charts and sounds and then waits
 * behind the account panel; its yes click calls NextSong, which resets the song's state and starts
 * the clock. On every second tick of a song RowTick starts or ends a pass and plays a phrase row,
 * while PressLetter swaps the phrase between ticks. After the sixth song the score blinks, then
 * come the replay question if switched on, the result blink and perhaps a wallpaper offer. A
 * replay runs the same path with replayMode set, using the letters remembered during play.
 */
#include "stages/stage2/scene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/data_files.h"
#include "app/game_app.h"
#include "app/string_table.h"
#include "platform/messages.h"
#include "platform/platform.h"
#include "play/random.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

using stage2::kSongs;

constexpr const char* kStage2Background = "Data\\Scene2\\Bkgnd.bmp";

struct Placed {
    const char* picture;
    platform::Point position;
};

constexpr platform::Point kSingerPositions[stage2::kSingerPictures] = {
    {142, 99}, {140, 96}, {130, 97}, {133, 98}, {142, 99}};
constexpr platform::Point kNublaPositions[stage2::kNublaCount] = {
    {357, 140}, {502, 132}, {330, 141}, {389, 135}, {421, 136}, {458, 130}, {345, 130}};
constexpr platform::Point kMarkPositions[stage2::kSongCount] = {{434, 442}, {465, 442}, {496, 442},
                                                                {527, 442}, {558, 442}, {588, 442}};
constexpr int kSingerCells = 61;
constexpr int kNublaCells = 90;
constexpr int kLastSingerPhase = kSingerCells - 1;

std::string Numbered(const char* format, int n) {
    char name[64];
    std::snprintf(name, sizeof name, format, n);
    return name;
}

std::string PhraseChart(int letter) {
    return Numbered("Data\\Score\\Scene2_%c.Bsq", 'A' + letter);
}

// Letter 2 with sound 3 gives Data\Scene2\SoundSource\C\3.Wav: letters count from 0, sounds from
// 1.
std::string PhraseSound(int letter, int v) {
    return std::string("Data\\Scene2\\SoundSource\\") + static_cast<char>('A' + letter) + "\\" +
           Numbered("%d.Wav", v);
}

}  // namespace

CStage2Scene::CStage2Scene() {
    // Leave hands each slot to SetSound, including those past a letter's sound count that
    // LoadSounds does not fill, so no slot may hold a random value.
    for (auto& row : sourceSoundIds) std::fill(std::begin(row), std::end(row), -1);
}

CStage2Scene::~CStage2Scene() = default;

uint32_t CStage2Scene::Now() const {
    return GameApp()->Platform().clock.Milliseconds();
}

int CStage2Scene::Enter(int param) {
    if (!CScene::Enter(param)) return 0;
    stageNumber = 2;
    CGameApp* app = GameApp();
    app->m_pView->FillBlack();
    if (!LoadBackground(kStage2Background) || !LoadAccountPanel()) return 0;
    ShowAccountPanel(true);
    app->ShowPointer(1);
    RedrawAll();
    if (!LoadSprites()) return 0;
    accountPanel->SetDepth(0);
    accountYes->SetDepth(0);
    RedrawAll();
    if (!LoadPhrases() || !LoadSounds()) return 0;
    // NextSong adds one before it uses the index, so -1 makes the first song number 0.
    songIndex = -1;
    points = 0;
    scoreBlinking = scoreBlinkCount = 0;
    resultBlinking = resultBlinkCount = 0;
    idleTicks = 0;
    replayMode = 0;
    std::fill(std::begin(chosenLetters), std::end(chosenLetters), -1);
    play::SeedRandomWithTime();
    // Play starts when the explanation's yes button is clicked.
    return 1;
}

int CStage2Scene::LoadSprites() {
    auto add = [this](const std::string& picture, platform::Point at, int cells) {
        return AddSprite(picture.c_str(), 0, at, 1, cells, 0);
    };
    for (int i = 0; i < stage2::kSingerPictures; ++i) {
        singerSprites[i] =
            add(Numbered("Data\\Scene2\\LumoSong%d.bmp", i), kSingerPositions[i], kSingerCells);
        if (singerSprites[i] == nullptr) return 0;
        singerSprites[i]->SetVisible(i == 0 ? 1 : 0);
    }
    singerSprite = singerSprites[0];
    for (int i = 0; i < stage2::kNublaCount; ++i) {
        nublaSprites[i] =
            add(Numbered("Data\\Scene2\\Nubla_%d.bmp", i + 1), kNublaPositions[i], kNublaCells);
        if (nublaSprites[i] == nullptr) return 0;
    }
    bagHouse = add("Data\\Scene2\\Baghouse.bmp", {36, 302}, 31);
    wobbet = add("Data\\Scene2\\Wobbet.bmp", {145, 304}, 34);
    spiral = add("Data\\Scene2\\Spiral.bmp", {232, 380}, 9);
    songFrame = add("Data\\Scene2\\FrameMeter.bmp", {399, 365}, 1);
    if (bagHouse == nullptr || wobbet == nullptr || spiral == nullptr || songFrame == nullptr)
        return 0;
    for (int i = 0; i < stage2::kSongCount; ++i) {
        songMarks[i] = add("Data\\Scene2\\FrameMeterMark.bmp", kMarkPositions[i], 3);
        if (songMarks[i] == nullptr) return 0;
    }
    progressMeter = add("Data\\Scene2\\NoduleMeter.bmp", {429, 413}, 8);
    if (progressMeter == nullptr) return 0;
    progressMeter->SetVisible(0);
    return LoadKeyDownPanel() && LoadToneDown() && LoadResultPictures() && LoadPoints() &&
           LoadWallpaperPanel() && LoadReplayBox();
}

int CStage2Scene::LoadPhrases() {
    for (int letter = 0; letter < stage2::kLetterCount; ++letter) {
        letterCharts[letter] = std::make_unique<CScore>();
        CScore& chart = *letterCharts[letter];
        if (!LoadDataChart(chart, PhraseChart(letter).c_str())) return 0;
        // A phrase with no rows or no row length could never be played in step.
        if (chart.GetRowCount() <= 0 || chart.GetElapse() <= 0) {
            GameApp()->ReportDataError(strings::kDataReadFailed, 0);
            return 0;
        }
    }
    return 1;
}

int CStage2Scene::LoadSounds() {
    for (int song = 0; song < stage2::kSongCount; ++song) {
        if (!SetSound(songSoundIds[song], kSongs[song].music)) return 0;
    }
    for (int letter = 0; letter < stage2::kLetterCount; ++letter) {
        for (int v = 1; v <= stage2::kSoundCounts[letter]; ++v) {
            if (!SetSound(sourceSoundIds[letter][v - 1], PhraseSound(letter, v).c_str())) return 0;
        }
    }
    return 1;
}

int CStage2Scene::Leave() {
    GameApp()->ShowPointer(1);
    StopClock();
    StopSongMusic();
    for (auto& chart : letterCharts) chart.reset();
    letterChart = nullptr;
    letterPos = CScore::Position();
    for (int& handle : songSoundIds) SetSound(handle, nullptr);
    for (auto& row : sourceSoundIds) {
        for (int& handle : row) SetSound(handle, nullptr);
    }
    CPlayScene::Leave();
    ForgetSprites();
    return 1;
}

// The sprite list has deleted every picture.
void CStage2Scene::ForgetSprites() {
    std::fill(std::begin(singerSprites), std::end(singerSprites), nullptr);
    std::fill(std::begin(nublaSprites), std::end(nublaSprites), nullptr);
    std::fill(std::begin(songMarks), std::end(songMarks), nullptr);
    singerSprite = bagHouse = wobbet = spiral = songFrame = progressMeter = nullptr;
}

void CStage2Scene::StopSongMusic() {
    // The index is -1 before the first song and 6 after the last, and neither has music to stop.
    if (songIndex >= 0 && songIndex < stage2::kSongCount) StopSound(songSoundIds[songIndex]);
}

// Moves on to the song after songIndex, or to the closing steps once the index reaches 6. Callers
// choose a song by setting the index one lower: trying song 2 again sets it to 1, and the replay
// starts from -1. What belongs to a single song is cleared here; the points carry over.
void CStage2Scene::NextSong() {
    GameApp()->ShowPointer(0);
    StopClock();
    StopSongMusic();
    songIndex += 1;
    if (!replayMode) UpdateSongMarks();
    progressMeter->SetVisible(0);
    progressMeter->SetPhase(0);
    for (CPhasedSprite* nubla : nublaSprites) nubla->SetPhase(0);
    bagHouse->SetPhase(0);
    wobbet->SetPhase(0);
    spiral->SetPhase(0);
    Flush();
    // Zero means no pass has begun, so the next row tick starts the music at once.
    loopStart = 0;

    if (songIndex < stage2::kSongCount) {
        // The first tick of a song must be a row tick: it sets loopStart, which the progress meter
        // reads later in the same tick.
        rowPhase = 0;
        songRight = 0;
        letterChart = nullptr;
        letterPos = CScore::Position();
        loopsNeeded = kLoopsNeeded;
        loopsDone = 0;
        pressCount = 0;
        firstRightPress = 0;
        clipIndex = 0;
        ShowSingerClip();
        Flush();
        if (!replayMode) {
            // Until a right letter is found the song has none to replay.
            chosenLetters[songIndex] = -1;
            StartClock(kTickMs);
            return;
        }
        letterIndex = chosenLetters[songIndex];
        if (letterIndex < 0) {
            // A song made without a right letter replays as its music alone.
            StartClock(kTickMs);
            return;
        }
        letterChart = letterCharts[letterIndex].get();
        // OnTick needs two ticks for a row, so a phrase with 120 ms rows runs on a 60 ms clock.
        StartClock(letterChart->GetElapse() / 2);
        return;
    }

    if (!replayMode) {
        const int p = std::max(points, 0);
        TraceResult(-1, -1, p, 1);
        RecordResult(p);
        ShowToneDown(true);
        Flush();
        SetPoints(p);
        // songIndex is 6 now, past the end of kSongs; while this flag is set OnTick returns before
        // it reaches the song code.
        scoreBlinking = 1;
        scoreBlinkCount = 0;
        StartClock(kBlinkInterval);
        return;
    }
    replayMode = 0;
    replayBadge->SetVisible(0);
    Flush();
    ShowFinishPicture();
}

// Makes letter the phrase that plays. Each press counts, right or wrong, but only the first right
// one is kept for the points and the replay: wrong, wrong, right gives firstRightPress 3.
// songRight follows the latest press, so a wrong letter after a right one leaves the song unmade
// until a right letter is pressed again.
void CStage2Scene::PressLetter(int letter) {
    letterIndex = letter;
    letterChart = letterCharts[letter].get();
    pressCount += 1;
    songRight = 0;
    if (stage2::SongOfLetter(letter) == songIndex) {
        if (firstRightPress == 0) {
            firstRightPress = pressCount;
            chosenLetters[songIndex] = letter;
        }
        songRight = 1;
        idleTicks = 0;
    }
    StopClock();
    StartClock(letterChart->GetElapse() / 2);
    // The phrase joins the music where the pass has got to.
    const uint32_t elapsed = Now() - loopStart;
    const int row = stage2::JoinRow(elapsed, letterChart->GetElapse(), letterChart->GetRowCount());
    letterPos = row == 0 ? CScore::Position() : letterChart->FindIndex(row);
}

// What a key may do depends on the state: the account panel takes none, a replay takes Escape
// alone, and a blinking score or result ignores even Escape. A key in play restarts the idle count
// before the key-down panel is tested.
int CStage2Scene::OnKeyDown(int key) {
    if (IsShown(accountPanel)) return 0;
    if (replayMode) {
        if (key != platform::VK_ESCAPE) return 0;
        StopClock();
        SendScene(ID_SCENE_SELECT);
        return 1;
    }
    if (resultBlinking || scoreBlinking) return 0;
    idleTicks = 0;
    if (IsShown(keyDownPanel)) return 0;
    if (key == platform::VK_ESCAPE) {
        StopClock();
        SendScene(ID_SCENE_SELECT);
        return 1;
    }
    const int letter = stage2::LetterOfKey(key);
    // After the sixth song (the replay question or the offer is up) a letter has no song.
    if (letter >= 0 && songIndex >= 0 && songIndex < stage2::kSongCount) PressLetter(letter);
    return CPlayScene::OnKeyDown(key);
}

void CStage2Scene::OnTick() {
    if (IsShown(accountPanel)) return;
    CGameApp* app = GameApp();
    if (!replayMode) {
        if (scoreBlinking) {
            if (!StepScoreBlink(false)) return;
            StopClock();
            scoreBlinking = 0;
            if (app->m_replayOn) {
                app->ShowPointer(1);
                ShowReplayBox(true);
                Flush();
            } else {
                ShowFinishPicture();
            }
            return;
        }
        if (resultBlinking) {
            if (!StepResultBlink(finishPicture)) return;
            StopClock();
            finishPicture->SetVisible(0);
            if (IsWallpaperOffered(points)) {
                app->ShowPointer(1);
                ShowWallpaperPanel(true);
                Flush();
            } else {
                LeaveStage2();
            }
            return;
        }
        // songRight is tested first, so idle ticks are not counted while a right letter is in
        // place. A player who stops pressing loses the music and the clock until the panel is
        // answered, and OnClick then restarts the song.
        if (!songRight && CountIdleTick(kTickMs, true)) {
            StopSongMusic();
            StopClock();
            app->ShowPointer(1);
            ShowKeyDownPanel(true);
            Flush();
            return;
        }
    }
    if (rowPhase == 0) {
        // True means NextSong has already run and set up what follows, so the rest of this tick
        // must not touch rowPhase or the singer.
        if (RowTick()) return;
        rowPhase = 1;
    } else {
        rowPhase = 0;
    }
    // A clip of 61 cells lasts 61 ticks, about 4.1 s at 67 ms, before the next clip takes over.
    if (singerSprite->GetPhase() < kLastSingerPhase) {
        singerSprite->NextPhase();
    } else {
        clipIndex += 1;
        ShowSingerClip();
    }
    if (songRight || replayMode || app->m_unlockAll) AnimateFigures();
    if (!replayMode) UpdateProgressMeter();
    Flush();
}

bool CStage2Scene::RowTick() {
    const CStage2Song& song = kSongs[songIndex];
    const uint32_t now = Now();
    // Unsigned subtraction keeps the elapsed time right when the millisecond counter wraps. A pass
    // ends on the first row tick at or past its length: with 134 ms rows the 13710 ms pass ends
    // about 13802 ms in.
    if (loopStart == 0 || now - loopStart >= song.loopLength) {
        // What counts is the state at the end of a pass. Without a right letter the same song
        // starts another pass; in a replay each song ends after one.
        const bool right = replayMode || songRight || GameApp()->m_unlockAll;
        if (loopStart != 0 && right && loopsDone + 1 >= loopsNeeded) {
            // Must come before NextSong, which clears firstRightPress. A song passed through
            // m_unlockAll alone still has 0 there and earns nothing.
            if (!replayMode) points += stage2::SongPoints(firstRightPress);
            NextSong();
            return true;
        }
        clipIndex = 0;
        ShowSingerClip();
        Flush();
        StopSound(songSoundIds[songIndex]);
        GameApp()->ApplyVolume();
        PlaySound(songSoundIds[songIndex]);
        loopStart = now;
        // Every pass starts the phrase from its head, in step with the music's own start.
        letterPos = CScore::Position();
    }
    PlayPhraseRow();
    return false;
}

void CStage2Scene::AnimateFigures() {
    for (int i = 0; i < stage2::kNublaCount; ++i) {
        // Nubla i pauses on one tick in 2i + 2.
        if (play::Random() % (2 * i + 2) != 0) nublaSprites[i]->NextPhase();
    }
    bagHouse->NextPhase();
    wobbet->NextPhase();
    spiral->NextPhase();
}

void CStage2Scene::PlayPhraseRow() {
    if (letterChart == nullptr || letterIndex < 0) return;
    // An empty position stands for the head row; a press that joins at row 0 and each new pass
    // leave it so.
    if (!letterPos) letterPos = letterChart->GetHeadPosition();
    const CNote* row = letterChart->GetNext(letterPos);
    if (row == nullptr) return;
    for (int v : stage2::StruckSounds(*row)) {
        // Sounds count from 1 and slots from 0, so sound 8 sits in slot 7, the last.
        const int handle = sourceSoundIds[letterIndex][v - 1];
        StopSound(handle);
        PlaySound(handle);
    }
}

void CStage2Scene::ShowSingerClip() {
    const int picture = stage2::ClipPicture(songIndex, clipIndex);
    if (picture < 0) return;  // after the sixth clip the last picture holds its last cell
    // Hiding first and showing last also works when old and new are the same picture, as in the
    // last two clips of the sixth song.
    singerSprite->SetVisible(0);
    singerSprite->SetPhase(0);
    singerSprite = singerSprites[picture];
    singerSprite->SetPhase(0);
    singerSprite->SetVisible(1);
}

void CStage2Scene::UpdateSongMarks() {
    for (int i = 0; i < stage2::kSongCount; ++i) {
        // During the third song marks 0 and 1 have phase 2, mark 2 phase 1 and the rest 0; after
        // the sixth all have phase 2.
        songMarks[i]->SetPhase(i == songIndex ? 1 : i < songIndex ? 2 : 0);
    }
}

void CStage2Scene::UpdateProgressMeter() {
    progressMeter->SetVisible(1);
    progressMeter->SetPhase(stage2::ProgressPhase(Now() - loopStart, kSongs[songIndex].loopLength));
}

void CStage2Scene::ShowFinishPicture() {
    StartResultBlink();
}

void CStage2Scene::LeaveStage2() {
    if (GameApp()->m_movieOn) {
        SendScene(ID_MOVIE3);
    } else {
        SendScene(ID_STAGE3, 0);
    }
}

void CStage2Scene::OnLButtonDown(int x, int y) {
    if (!replayMode) {
        CPlayScene::OnLButtonDown(x, y);
        return;
    }
    // Any click ends the replay.
    StopSongMusic();
    replayMode = 0;
    replayBadge->SetVisible(0);
    Flush();
    ShowFinishPicture();
}

int CStage2Scene::OnClick(CSprite* sprite) {
    if (IsShown(accountPanel)) {
        if (sprite == accountYes) {
            ShowAccountPanel(false);
            Flush();
            NextSong();
        }
        return 0;
    }
    if (TakeKeyDownYes(sprite)) {
        // The same song again; the points of the songs before stay.
        songIndex -= 1;
        NextSong();
        return 0;
    }
    if (TakeWallpaperAnswer(sprite)) {
        LeaveStage2();
        return 1;
    }
    if (bool yes = false; TakeReplayAnswer(sprite, &yes)) {
        if (!yes) {
            ShowFinishPicture();
            return 0;
        }
        songFrame->SetVisible(0);
        for (CPhasedSprite* mark : songMarks) mark->SetVisible(0);
        progressMeter->SetVisible(0);
        replayBadge->SetVisible(1);
        ShowToneDown(false);
        Flush();
        // Must be set before NextSong, which would otherwise clear the remembered letter of the
        // song it starts.
        replayMode = 1;
        songIndex = -1;
        NextSong();
        return 1;
    }
    return 0;
}
