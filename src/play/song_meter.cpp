/*
 * Scrolls the chart's rows down the meter and judges presses against them. Each advance copies a
 * row's beats from chart to the head of meterNotes, cuts that list to 16 rows, redraws the slots
 * and steps the hit flashes. The index of a row in meterNotes is its slot on screen, so judging,
 * marking hits and finding misses all work on that list and not on the sprites. Play starts with
 * LoadChart and RewindChart, goes on with AdvanceSongMeter until it returns 0, and then runs
 * AdvanceSongMeterEmpty.
 */
#include "app/data_files.h"
#include "play/play_scene.h"

// The song meter: 16 rows newest at the top, the judgement slot 12, the hit flashes and the
// arrow beside it.

namespace {

constexpr const char* kNotePicture = "Data\\Common\\GN_Note.bmp";
constexpr int kNoteCells = 8;
constexpr int kUnlitFlash = 1;
constexpr int kLastRowAtBottom = 15;   // empty rows after which the last row is at slot 15
constexpr int kLastRowPastJudge = 12;  // empty rows after which it has left slot 12

// The note phase a beat value shows: blank for no beat and for a hit mark.
void ShowBeat(CPhasedSprite* slot, int beat) {
    if (slot == nullptr) return;
    int phase = slot->GetPhase();
    // Beat values start at 1 and phases at 0, so beat 1 shows phase 0. The phase is set only when
    // it differs from the current one.
    if (beat == 0 || beat == CNote::kHitMark) {
        if (phase != CPlayScene::kBlankNotePhase) slot->SetPhase(CPlayScene::kBlankNotePhase);
    } else if (beat - 1 != phase) {
        slot->SetPhase(beat - 1);  // values beyond the sheet are ignored by SetPhase
    }
}

}  // namespace

int CPlayScene::LoadSongMeter() {
    noteStep = {13, 13};
    // The frame is loaded first because later sprites are drawn in front of it.
    songMeterFrame = AddPlaySprite("Data\\Common\\GN_SongMeter.bmp", {9, 87}, 1,
                                   SpriteClicks::kIgnored, SpriteShown::kShown);
    if (songMeterFrame == nullptr) return 0;
    arrow = AddPlaySprite("Data\\Common\\GN_Yaji.bmp", {0, 295}, 3, SpriteClicks::kIgnored,
                          SpriteShown::kShown);
    if (arrow == nullptr) return 0;
    arrow->SetPhase(0);
    arrowLevel = 0;
    for (int i = 0; i < kMeterSlots; ++i) {
        // Slot 12 comes to y = 144 + 13 * 12 = 300, level with the hit flashes at 298 and the
        // arrow at 295.
        int y = 144 + noteStep.y * i;
        leftNotes[i] = AddPlaySprite(kNotePicture, {42, y}, kNoteCells, SpriteClicks::kIgnored,
                                     SpriteShown::kShown);
        if (leftNotes[i] == nullptr) return 0;
        leftNotes[i]->SetPhase(kBlankNotePhase);
        rightNotes[i] = AddPlaySprite(kNotePicture, {68, y}, kNoteCells, SpriteClicks::kIgnored,
                                      SpriteShown::kShown);
        if (rightNotes[i] == nullptr) return 0;
        rightNotes[i]->SetPhase(kBlankNotePhase);
    }
    hitsL = AddPlaySprite("Data\\Common\\GN_HitsL.bmp", {31, 298}, 2, SpriteClicks::kIgnored,
                          SpriteShown::kShown);
    if (hitsL == nullptr) return 0;
    hitsL->SetPhase(kUnlitFlash);
    hitsR = AddPlaySprite("Data\\Common\\GN_HitsR.bmp", {61, 298}, 2, SpriteClicks::kIgnored,
                          SpriteShown::kShown);
    if (hitsR == nullptr) return 0;
    hitsR->SetPhase(kUnlitFlash);
    hitsLTimer = 0;
    hitsRTimer = 0;
    emptyRowsAdded = 0;
    return 1;
}

void CPlayScene::HideSongMeter() {
    CPhasedSprite* parts[] = {songMeterFrame, hitsL, hitsR, arrow};
    for (CPhasedSprite* part : parts) {
        if (part != nullptr) part->SetVisible(0);
    }
    for (int i = 0; i < kMeterSlots; ++i) {
        if (leftNotes[i] != nullptr) leftNotes[i]->SetVisible(0);
        if (rightNotes[i] != nullptr) rightNotes[i]->SetVisible(0);
    }
}

int CPlayScene::LoadChart(const char* name) {
    // A position in the old rows must not outlive them. It stays null after loading, so
    // AdvanceSongMeter returns 0 until RewindChart puts it on the head.
    chartPos = CScore::Position();
    return LoadDataChart(chart, name);
}

void CPlayScene::ClearCharts() {
    chart.DeleteAll();
    chartPos = CScore::Position();
    meterNotes.DeleteAll();
}

void CPlayScene::RewindChart(int clearMeter) {
    chartPos = chart.GetHeadPosition();
    // With clearMeter 0 only the chart position goes back; the rows on the meter and the count of
    // empty rows carry on.
    if (clearMeter == 0) return;
    emptyRowsAdded = 0;
    meterNotes.DeleteAll();
    RefreshSongMeter();
}

void CPlayScene::AddMeterRow(const CNote* beats) {
    if (beats != nullptr) {
        // Only the beat values are copied, so hit marks set on the meter never reach the chart,
        // which can be rewound and played again.
        meterNotes.AddNoteHead(beats->GetBeatL(), beats->GetBeatR());
    } else {
        meterNotes.AddNoteHead(0, 0);
    }
    while (meterNotes.GetCount() > kMeterSlots) meterNotes.DeleteTail();
    RefreshSongMeter();
    StepHitTimers();
}

int CPlayScene::AdvanceSongMeter() {
    if (!chartPos) return 0;
    // GetNext moves chartPos on and makes it null after the last row, which is how the next call
    // knows to return 0.
    AddMeterRow(chart.GetNext(chartPos));
    return 1;
}

int CPlayScene::AdvanceSongMeterEmpty() {
    if (emptyRowsAdded >= kLastRowAtBottom) return -1;
    // Taken before the count goes up. Calls 1 to 12 return 0, the twelfth bringing the last row to
    // slot 12; calls 13 to 15 return 1 as it moves on to slot 15; later calls return -1.
    int pastJudgement = emptyRowsAdded >= kLastRowPastJudge ? 1 : 0;
    ++emptyRowsAdded;
    AddMeterRow(nullptr);
    return pastJudgement;
}

void CPlayScene::StepHitTimers() {
    auto step = [](CPhasedSprite* flash, int& timer) {
        // A hit sets the timer to 1: the next row takes it to 0 with the flash still lit, and the
        // row after that puts the flash out.
        if (timer <= 0) {
            if (flash != nullptr) flash->SetPhase(kUnlitFlash);
        } else {
            --timer;
            if (flash != nullptr) flash->SetPhase(0);
        }
    };
    step(hitsL, hitsLTimer);
    step(hitsR, hitsRTimer);
}

void CPlayScene::RefreshSongMeter() {
    // A hidden meter skips only the drawing; meterNotes keeps moving, so judging still works.
    if (songMeterFrame == nullptr || !songMeterFrame->IsVisible()) return;
    CScore::Position pos = meterNotes.GetHeadPosition();
    for (int i = 0; i < kMeterSlots; ++i) {
        CNote empty;
        // While fewer than 16 rows have come in, the slots below them are drawn from an empty row.
        const CNote* row = pos ? meterNotes.GetNext(pos) : &empty;
        ShowBeat(leftNotes[i], row->GetBeatL());
        ShowBeat(rightNotes[i], row->GetBeatR());
    }
}

int CPlayScene::GetJudgedNote(CNote* out) {
    CScore::Position pos = meterNotes.FindIndex(kJudgementSlot);
    // Fails until 13 rows have been added, since slot 12 is the thirteenth.
    if (!pos) return 0;
    if (out != nullptr) {
        const CNote* row = meterNotes.GetAt(pos);
        out->SetBeatL(row->GetBeatL());
        out->SetBeatR(row->GetBeatR());
    }
    return 1;
}

// The mark stays with its row as it scrolls down, and IsBottomNoteMissed reads it three rows later
// at slot 15. Nothing but the flash is redrawn here; the note goes blank at the next refresh.
// Returns 1 whenever the slot holds a row, even one without a beat.
int CPlayScene::MarkJudgedNoteHit() {
    CScore::Position pos = meterNotes.FindIndex(kJudgementSlot);
    if (!pos) return 0;
    CNote* row = meterNotes.GetAt(pos);
    // A hit mark is non-zero too, so a two-sided row keeps marking its left beat.
    if (row->GetBeatL() != 0) {
        row->SetBeatL(CNote::kHitMark);
        if (hitsL != nullptr) hitsL->SetPhase(0);
        hitsLTimer = 1;
    } else if (row->GetBeatR() != 0) {
        row->SetBeatR(CNote::kHitMark);
        if (hitsR != nullptr) hitsR->SetPhase(0);
        hitsRTimer = 1;
    }
    return 1;
}

int CPlayScene::IsBottomNoteMissed() {
    CScore::Position pos = meterNotes.FindIndex(kMeterSlots - 1);
    if (!pos) return 0;
    const CNote* row = meterNotes.GetAt(pos);
    // One marked side is enough: a two-sided row with only its left beat hit is not a miss.
    if (row->GetBeatL() == CNote::kHitMark || row->GetBeatR() == CNote::kHitMark) return 0;
    return row->HasBeat() ? 1 : 0;
}

void CPlayScene::FlashArrow() {
    arrowLevel = 2;
    if (arrow != nullptr) arrow->SetPhase(2);
}

void CPlayScene::FadeArrow() {
    // Each call lowers the level by one and it stops at 0, so a flash takes two calls to fade: 2,
    // 1, 0.
    if (arrowLevel > 0) --arrowLevel;
    if (arrow != nullptr) arrow->SetPhase(arrowLevel);
}
