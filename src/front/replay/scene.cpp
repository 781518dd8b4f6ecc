/*
 * Shows a gallery of recordings, one button each, opened by the user's progress, and plays at most
 * one at a time. A click starts a piece or stops the one that plays; while it sounds, the clock
 * polls it to animate a note above its button and to notice its end. The playing button, the
 * current sound and the clock change together, through OnClick and EndPlaying. ApplyLooks is the
 * one place that sets the recording buttons' looks after entry, and it reads that shared state to
 * leave the playing button alone.
 */
#include "front/replay/scene.h"

#include "app/data_files.h"
#include "app/game_app.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

// A row's index is also the entry's index in m_entries, so both must keep the same order and
// length.
struct EntryRow {
    const char* button;
    const char* recording;
    platform::Point at;
    int stage;
};

constexpr EntryRow kRows[CReplayScene::kEntries] = {
    {"Data\\Replay\\S1_Btn.bmp", "Data\\Replay\\S1.wav", {81, 67}, 1},
    {"Data\\Replay\\S2_Btn.bmp", "Data\\Replay\\S2.wav", {81, 224}, 2},
    {"Data\\Replay\\S3C1_Btn.bmp", "Data\\Replay\\S3C1.wav", {45, 384}, 3},
    {"Data\\Replay\\S3C2_Btn.bmp", "Data\\Replay\\S3C2.wav", {128, 384}, 3},
    {"Data\\Replay\\S3C3_Btn.bmp", "Data\\Replay\\S3C3.wav", {211, 384}, 3},
    {"Data\\Replay\\S4S1_Btn.bmp", "Data\\Replay\\S4S1.wav", {260, 67}, 4},
    {"Data\\Replay\\S4S2_Btn.bmp", "Data\\Replay\\S4S2.wav", {348, 67}, 4},
    {"Data\\Replay\\S4S3_Btn.bmp", "Data\\Replay\\S4S3.wav", {436, 67}, 4},
    {"Data\\Replay\\S4S4_Btn.bmp", "Data\\Replay\\S4S4.wav", {524, 67}, 4},
    {"Data\\Replay\\S5S1_Btn.bmp", "Data\\Replay\\S5S1.wav", {260, 224}, 5},
    {"Data\\Replay\\S5S2_Btn.bmp", "Data\\Replay\\S5S2.wav", {348, 224}, 5},
    {"Data\\Replay\\S5S3_Btn.bmp", "Data\\Replay\\S5S3.wav", {436, 224}, 5},
    {"Data\\Replay\\S5S4_Btn.bmp", "Data\\Replay\\S5S4.wav", {524, 224}, 5},
};

// Button cells; the pointed, pressed and playing looks also stand shifted.
constexpr int kPointed = 2;
// Phases 0 and 1 are the resting looks of a closed and an open entry, so an entry's open flag
// serves directly as its phase.
constexpr int kPlaying = 3;
constexpr platform::Point kShift{-2, 4};
constexpr double kPollMs = 67;
// The note above the playing button: where it stands from the button's table position, and how
// many polls each of its cells shows.
constexpr const char* kNote = "Data\\Replay\\Playing.bmp";
constexpr int kNoteCells = 4;
constexpr platform::Point kNoteOffset{50, -32};
constexpr int kPollsPerNoteCell = 4;

}  // namespace

// An entry opens once the stage before its own is reached: the stage 4 pieces need a progress of
// at least 3. The first entry is open to everyone, and m_unlockAll opens the rest.
bool CReplayScene::IsOpen(int entry) {
    const CGameApp* app = GameApp();
    return entry == 0 || app->m_unlockAll || app->GetCurrentProgress() >= kRows[entry].stage - 1;
}

int CReplayScene::Enter(int param) {
    CMenuScene::Enter(param);
    GameApp()->m_pView->FillBlack();
    // Last visit's handles were freed when it left: none of them may pass for a loaded piece.
    for (Entry& e : m_entries) e = Entry{};
    m_currentSound = -1;
    m_pPlaying = nullptr;
    if (!LoadBackground("Data\\Replay\\Bkgnd.bmp")) return 0;
    for (int i = 0; i < kEntries; ++i) {
        Entry& e = m_entries[i];
        e.button = AddSprite(kRows[i].button, 1, kRows[i].at, 1, 4, 0);
        if (e.button == nullptr) return 0;
        e.open = IsOpen(i) ? 1 : 0;
        e.button->SetEnabled(e.open);
        e.button->SetPhase(e.open);
        e.button->SetVisible(1);
    }
    m_pReturn = AddSprite("Data\\Replay\\ReturnBtn.bmp", 1, {588, 431}, 1, 2, 0);
    if (m_pReturn == nullptr) return 0;
    m_pReturn->SetVisible(1);
    MakeButton(m_pReturn);
    // The recording buttons have a pressed look of their own.
    for (Entry& e : m_entries) MakeButton(e.button, false);
    m_pNote = AddSprite(kNote, 0, {0, 0}, 1, kNoteCells, 0);
    if (m_pNote == nullptr) return 0;
    m_pNote->SetVisible(0);
    RedrawAll();
    return 1;
}

int CReplayScene::Leave() {
    StopClock();
    GameApp()->m_pView->FillBlack();
    const int left = CMenuScene::Leave();  // releases the recordings with every other sound
    for (Entry& e : m_entries) e = Entry{};
    m_currentSound = -1;
    m_pPlaying = nullptr;
    m_pReturn = nullptr;
    m_pNote = nullptr;
    return left;
}

int CReplayScene::EntryOf(const CSprite* sprite) const {
    for (int i = 0; i < kEntries; ++i) {
        // Null is refused so that it cannot match an entry whose button has not been made or has
        // been cleared.
        if (sprite != nullptr && m_entries[i].button == sprite) return i;
    }
    return -1;
}

int CReplayScene::IsRecordingButton(const CSprite* sprite) const {
    return EntryOf(sprite) >= 0 ? 1 : 0;
}

// Puts the buttons back to their table position and resting phase, then gives the target its look;
// a null target only restores. The pointed and playing looks shift the target, so the second entry
// moves from (81, 224) to (79, 228).
void CReplayScene::ApplyLooks(CPhasedSprite* target, int look) {
    const bool playing = IsRecordingPlaying() != 0;
    for (int i = 0; i < kEntries; ++i) {
        Entry& e = m_entries[i];
        platform::Point p = kRows[i].at;
        if (e.button == target && (look == kPointed || look == kPlaying)) {
            p = {p.x + kShift.x, p.y + kShift.y};
        }
        // The playing button keeps its shift and its phase while the pointer passes over the
        // others.
        if (playing && e.button == m_pPlaying) continue;
        e.button->SetPosition(p);
        e.button->SetPhase(e.open);
    }
    if (target != nullptr) target->SetPhase(look);
}

void CReplayScene::StopRecording() {
    StopSound(m_currentSound);
    m_currentSound = -1;
}

int CReplayScene::IsRecordingPlaying() {
    return IsSoundPlaying(m_currentSound);
}

// Returns 0 when the button is no entry or its piece cannot be loaded, and otherwise what
// PlaySound reports. The caller marks the button as playing only on a nonzero result.
int CReplayScene::StartRecording(CPhasedSprite* button) {
    const int i = EntryOf(button);
    if (i < 0) return 0;
    Entry& e = m_entries[i];
    // Loaded at the first play and kept until the gallery is left. A piece that cannot be
    // played is skipped: the gallery, and the game, go on.
    if (!IsSoundValid(e.sound)) {
        e.sound = LoadDataSound(GameApp()->m_sound, kRows[i].recording, DataFileUse::kLeftOut);
        if (e.sound == -1) return 0;
    }
    m_currentSound = e.sound;
    StopSound(m_currentSound);  // so it starts from its beginning
    GameApp()->ApplyVolume();
    return PlaySound(m_currentSound);
}

void CReplayScene::OnLButtonDown(int x, int y) {
    CMenuScene::OnLButtonDown(x, y);
    if (auto* pressed = dynamic_cast<CPhasedSprite*>(m_pPressed); IsRecordingButton(pressed)) {
        ApplyLooks(pressed, kPlaying);
        Flush();
    }
}

void CReplayScene::OnLButtonUp(int x, int y) {
    // Noted before the base handler runs, since m_pPressed need not point at the button
    // afterwards.
    const bool recordingPressed = IsRecordingButton(m_pPressed) != 0;
    CMenuScene::OnLButtonUp(x, y);
    // A press released off its button leaves no pressed look behind (the playing button keeps
    // its own).
    if (recordingPressed) {
        ApplyLooks(nullptr, 1);
        Flush();
    }
}

int CReplayScene::BackToHub() {
    // No further poll should run while the change of scene is under way.
    StopClock();
    SendScene(ID_SCENE_SELECT);
    return 1;
}

int CReplayScene::OnClick(CSprite* sprite) {
    if (sprite == m_pReturn) return BackToHub();
    auto* button = dynamic_cast<CPhasedSprite*>(sprite);
    if (!IsRecordingButton(button)) return 0;
    if (button == m_pPlaying && IsRecordingPlaying()) {
        EndPlaying();  // the second click on the piece that plays stops it
        return 0;
    }
    // Whatever played before is ended first, which also clears m_pPlaying and puts the old button
    // back to rest.
    EndPlaying();
    if (StartRecording(button)) {
        // The look comes before m_pPlaying is set: the sound is already playing, so ApplyLooks
        // would otherwise skip this button and not shift it.
        ApplyLooks(button, kPlaying);
        m_pPlaying = button;
        ShowNoteOver(EntryOf(button));
        StartClock(kPollMs);
    }
    Flush();
    return 0;
}

// The sound is stopped and m_pPlaying cleared before ApplyLooks, which would otherwise pass over
// the button and leave it looking as if it still played. Also used when nothing is playing.
void CReplayScene::EndPlaying() {
    StopClock();
    StopRecording();
    m_pPlaying = nullptr;
    ApplyLooks(nullptr, 1);
    m_pNote->SetVisible(0);
    Flush();
}

// The note is placed from the table position, not from the shifted button: the first entry at (81,
// 67) puts it at (131, 35). Resetting the tick count gives the first cell its full four polls.
void CReplayScene::ShowNoteOver(int entry) {
    const platform::Point at = kRows[entry].at;
    m_pNote->SetPosition(at.x + kNoteOffset.x, at.y + kNoteOffset.y);
    m_pNote->SetPhase(0);
    m_pNote->SetVisible(1);
    m_noteTicks = 0;
}

void CReplayScene::OnTick() {
    // The piece has ended by itself, so the button and the note are put back just as after a
    // stopping click.
    if (!IsRecordingPlaying()) {
        EndPlaying();
        return;
    }
    // At 67 ms a poll, the note changes its cell on polls 4, 8, 12 and so on, about every 268 ms.
    if (++m_noteTicks % kPollsPerNoteCell == 0) {
        m_pNote->NextPhase();
        Flush();
    }
}

int CReplayScene::OnHover(CSprite* sprite, int over) {
    if (sprite != nullptr && sprite == m_pReturn) {
        const int wanted = over ? 1 : 0;
        if (m_pReturn->GetPhase() != wanted) {
            m_pReturn->SetPhase(wanted);
            Flush();
        }
        return 1;
    }
    auto* button = dynamic_cast<CPhasedSprite*>(sprite);
    if (!IsRecordingButton(button)) return 0;
    // A pressed or playing button ignores the pointer, so hovering cannot take its look away.
    if (button->GetPhase() != kPlaying) {
        ApplyLooks(button, over ? kPointed : 1);
        Flush();
    }
    return 1;
}

int CReplayScene::OnKeyDown(int key) {
    if (key == platform::VK_ESCAPE) return BackToHub();
    return CMenuScene::OnKeyDown(key);
}
