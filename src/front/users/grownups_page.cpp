/*
 * Shows a page with a list of all user slots above and charts for one chosen child below. Create
 * adds the hidden sprites and keeps a copy of the blank page picture. Show loads the play history,
 * splits it by slot and settles which child is chosen; Choose changes that later without reading
 * the file again. Both end in Redraw, which restores the blank picture and paints list and charts
 * into its pixels. The user records are not copied, so the array given to Show must stay alive
 * while the page uses it.
 */
#include "front/users/grownups_page.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "front/users/progress_chart.h"
#include "image/dib_painter.h"
#include "image/name_label.h"
#include "platform/system.h"
#include "profile/child_history.h"
#include "profile/play_history.h"
#include "scene/scene.h"
#include "view/vw.h"

namespace {

constexpr const char* kPagePicture = "Data\\UserSel\\GrownUps.bmp";
constexpr const char* kClose = "Data\\UserSel\\HelpReturn.bmp";
constexpr const char* kStageMarks = "Data\\UserSel\\StageMarks.bmp";
constexpr int kStages = profile::kHistoryStages;

// The list fills the picture's upper card, the chosen child the lower one.
constexpr int kListLeft = 14;
constexpr int kListRight = 626;
constexpr int kHeaderTop = 58;
constexpr int kHeaderLine = 14;
constexpr int kFirstRow = 87;
constexpr int kRowHeight = 16;
constexpr int kNumberRight = 36;
constexpr int kNameLeft = 44;
constexpr int kNameRight = 200;
constexpr int kMarksLeft = 204;
constexpr int kFirstPoints = 266;
constexpr int kPointsWidth = 56;
constexpr int kLastLeft = 546;
constexpr int kHeaderPixels = 13;
constexpr int kRowPixels = 14;

// The lower card holds three cells a row: the five stages, then what the child did in all.
constexpr int kCellsLeft = 18;
constexpr int kCellsTop = 268;
constexpr int kCellWidth = 196;
constexpr int kCellHeight = 96;
constexpr int kCellGap = 8;
constexpr platform::Rect kChartsCard{13, 265, 627, 469};

// Colours as the painter's one-byte values, looked up again for each drawing pass instead of being
// kept.
struct PageInk {
    uint8_t text, faint, empty, chosen;
    ChartInk chart;
};

PageInk InkOf(const CDibPainter& p) {
    return {p.Color(40, 36, 64),
            p.Color(108, 100, 128),
            p.Color(160, 156, 160),
            p.Color(255, 232, 150),
            {p.Color(40, 36, 64), p.Color(108, 100, 128), p.Color(255, 255, 255),
             p.Color(92, 88, 112), p.Color(196, 196, 210), p.Color(70, 140, 220),
             p.Color(56, 168, 72), p.Color(240, 128, 40)}};
}

// Used for drawing and for hit testing alike, so a click finds the row that was painted. Slot 9
// starts at 87 + 16 * 9 = 231.
platform::Rect RowRect(int slot) {
    const int top = kFirstRow + kRowHeight * slot;
    return {kListLeft, top, kListRight, top + kRowHeight};
}

// The 6 pixels taken off the right keep right-aligned numbers apart from the next column: stage 0
// covers 266 to 316, and stage 1 starts at 322.
platform::Rect PointsColumn(int stage, int top, int bottom) {
    const int left = kFirstPoints + kPointsWidth * stage;
    return {left, top, left + kPointsWidth - 6, bottom};
}

// Counts along the rows, three to a row. Index 5 is column 2 of row 1: left 18 + 2 * 204 = 426,
// top 268 + 104 = 372.
platform::Rect Cell(int index) {
    const int left = kCellsLeft + (index % 3) * (kCellWidth + kCellGap);
    const int top = kCellsTop + (index / 3) * (kCellHeight + kCellGap);
    return {left, top, left + kCellWidth, top + kCellHeight};
}

std::string LongDate(const profile::HistoryTime& t) {
    return std::to_string(t.year) + "년 " + MonthDay(t);
}

}  // namespace

// On false some sprites may already have been added; the other methods use the page, the marks and
// the close button without testing each, so the page needs a Create that succeeded.
bool CGrownUpsPage::Create(CScene& scene) {
    m_page = scene.AddSprite(kPagePicture, 0, {0, 0}, 1, 1, 0);
    if (m_page == nullptr) return false;
    m_page->SetVisible(0);
    m_page->UseFixedTransparency();  // the page is opaque: index 255 is in none of its pixels
    // Copied before anything is painted on the page, since Redraw starts from this each time.
    m_frame.assign(m_page->GetPixels(), m_page->GetPixels() + m_page->GetPixelBytes());
    for (int slot = 0; slot < kSlots; ++slot) {
        const platform::Rect row = RowRect(slot);
        // One sprite per slot with kStages + 1 phases, numbered 0 to 5, placed 3 pixels below the
        // top of the row.
        m_marks[slot] =
            scene.AddSprite(kStageMarks, 0, {kMarksLeft, row.top + 3}, 1, kStages + 1, 0);
        if (m_marks[slot] == nullptr) return false;
        m_marks[slot]->SetVisible(0);
    }
    m_close = scene.AddSprite(kClose, 1, {582, -3}, 1, 2, 0);
    if (m_close == nullptr) return false;
    m_close->UseFixedTransparency();
    m_close->SetVisible(0);
    return true;
}

// Only drops pointers and data; the sprites belong to the scene and are not deleted here.
void CGrownUpsPage::Forget() {
    m_page = nullptr;
    m_close = nullptr;
    m_marks.fill(nullptr);
    m_users = nullptr;
    m_chosen = -1;
    m_children = {};
}

bool CGrownUpsPage::IsVisible() const {
    return m_page != nullptr && m_page->IsVisible();
}

void CGrownUpsPage::Show(const CUserInfo* users, int child) {
    m_users = users;
    std::vector<profile::HistoryEntry> history;
    std::string error;
    // A failed read does not keep the page closed: the list is still drawn from the user records,
    // and DrawChosen puts a message in place of the charts.
    m_historyRead = profile::LoadHistory(platform::HistoryFilePath(), &history, &error);
    for (int slot = 0; slot < kSlots; ++slot)
        m_children[slot] = profile::ChildHistoryOf(history, slot, users[slot]);
    // Falls back to the first used slot when child is out of range or its slot is empty. With only
    // slots 3 and 7 used, a child of 5 becomes 3; with none used the choice is -1.
    if (child < 0 || child >= kSlots || users[child].IsEmpty()) {
        const CUserInfo* end = users + kSlots;
        const CUserInfo* used =
            std::find_if(users, end, [](const CUserInfo& u) { return !u.IsEmpty(); });
        child = used == end ? -1 : static_cast<int>(used - users);
    }
    m_chosen = child;
    Redraw();
    m_page->SetVisible(1);
    m_close->SetVisible(1);
    for (int slot = 0; slot < kSlots; ++slot) {
        // The record's scene number is used directly as the phase, so it has to lie within 0 to
        // kStages. Empty slots show no marks.
        m_marks[slot]->SetPhase(users[slot].GetScene());
        m_marks[slot]->SetVisible(users[slot].IsEmpty() ? 0 : 1);
    }
}

void CGrownUpsPage::Hide() {
    m_page->SetVisible(0);
    m_close->SetVisible(0);
    // Back to the normal look, so the button does not appear highlighted when the page opens
    // again.
    m_close->SetPhase(0);
    for (CPhasedSprite* marks : m_marks) marks->SetVisible(0);
    // Frees the histories while the page is closed; the next Show fills them anew.
    m_children = {};
}

// The visibility test keeps a closed page from claiming clicks meant for what lies beneath it.
int CGrownUpsPage::RowAt(int x, int y) const {
    if (!IsVisible()) return -1;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (RowRect(slot).Contains(x, y)) return slot;
    }
    return -1;
}

bool CGrownUpsPage::Choose(int slot) {
    // m_users is null until the first Show and again after Forget. On false both the choice and
    // the picture stay as they were.
    if (slot < 0 || slot >= kSlots || m_users == nullptr || m_users[slot].IsEmpty()) return false;
    m_chosen = slot;
    Redraw();
    // Painting changed the sprite's pixels directly, so the view has to be told which area to draw
    // again.
    if (CVw* view = GameApp()->m_pView) view->AddDirtyRect(m_page->Bounds());
    return true;
}

void CGrownUpsPage::Redraw() {
    // Without the blank picture put back, new text would land on the old and earlier highlights
    // would remain. The smaller of the two sizes bounds the copy.
    std::memcpy(m_page->GetPixels(), m_frame.data(),
                std::min(m_frame.size(), m_page->GetPixelBytes()));
    CDibPainter painter(*m_page, *GameApp()->m_pView->GetPalette());
    DrawList(painter);
    DrawChosen(painter);
}

void CGrownUpsPage::DrawList(CDibPainter& painter) {
    const PageInk ink = InkOf(painter);
    // Two lines of headings: the best points span the five stage columns.
    const int top = kHeaderTop;
    const int middle = kHeaderTop + kHeaderLine;
    const int bottom = middle + kHeaderLine;
    const platform::Rect points{kFirstPoints, top, kFirstPoints + kStages * kPointsWidth - 6,
                                middle - 1};
    painter.Text("가장 좋은 점수", points, kLabelCenter, kHeaderPixels - 1, ink.faint);
    painter.Line({points.left + 8, middle}, {points.right - 1, middle}, ink.empty);
    painter.Text("이름", {kNameLeft, middle, kNameRight, bottom}, kLabelLeft, kHeaderPixels,
                 ink.faint);
    painter.Text("지나온 단계", {kMarksLeft - 16, middle, kMarksLeft + 64, bottom}, kLabelCenter,
                 kHeaderPixels, ink.faint);
    for (int stage = 0; stage < kStages; ++stage) {
        painter.Text(std::to_string(stage + 1) + "단계", PointsColumn(stage, middle, bottom),
                     kLabelRight, kHeaderPixels, ink.faint);
    }
    painter.Text("마지막 놀이", {kLastLeft, middle, kListRight - 4, bottom}, kLabelRight,
                 kHeaderPixels, ink.faint);

    for (int slot = 0; slot < kSlots; ++slot) {
        const CUserInfo& user = m_users[slot];
        const platform::Rect row = RowRect(slot);
        // Filled before the row's text is drawn, or the highlight would cover it.
        if (slot == m_chosen) painter.FillRect(row, ink.chosen);
        painter.Text(std::to_string(slot + 1), {kListLeft, row.top, kNumberRight, row.bottom},
                     kLabelRight, kRowPixels, ink.faint);
        const platform::Rect name{kNameLeft, row.top, kNameRight, row.bottom};
        // An empty slot keeps its number and gets a placeholder for the name, but no points and no
        // last play.
        if (user.IsEmpty()) {
            painter.Text("빈 자리", name, kLabelLeft, kRowPixels, ink.empty);
            continue;
        }
        painter.Text(user.m_name, name, kLabelLeft, kRowPixels, ink.text);
        for (int stage = 0; stage < kStages; ++stage) {
            painter.Text(std::to_string(user.GetPoint(stage)),
                         PointsColumn(stage, row.top, row.bottom), kLabelRight, kRowPixels,
                         ink.text);
        }
        const profile::ChildHistory& child = m_children[slot];
        painter.Text(child.last ? MonthDay(*child.last) : "-",
                     {kLastLeft, row.top, kListRight - 4, row.bottom}, kLabelRight, kRowPixels,
                     ink.text);
    }
}

void CGrownUpsPage::DrawChosen(CDibPainter& painter) {
    const PageInk ink = InkOf(painter);
    // The order matters: an unreadable history is reported even when there is no child, and past
    // both tests m_chosen is a valid index.
    if (!m_historyRead) {
        painter.Text("놀이 기록을 읽을 수 없어요", kChartsCard, kLabelCenter, 16, ink.text);
        return;
    }
    if (m_chosen < 0) {
        painter.Text("아직 친구가 없어요", kChartsCard, kLabelCenter, 16, ink.text);
        return;
    }
    const CUserInfo& user = m_users[m_chosen];
    const profile::ChildHistory& child = m_children[m_chosen];
    for (int stage = 0; stage < kStages; ++stage)
        DrawProgressChart(painter, Cell(stage), stage + 1, child.stages[stage], child, ink.chart);

    // The last cell: who this is, how often and when the child last played, and the dots' key.
    const platform::Rect all = Cell(kStages);
    const auto line = [&all](int n, int height) {
        const int top = all.top + 4 + n * 19;
        return platform::Rect{all.left + 8, top, all.right, top + height};
    };
    painter.Text(user.m_name, line(0, 18), kLabelLeft, 17, ink.text);
    painter.Text("모두 " + std::to_string(child.Plays()) + "번 놀았어요", line(1, 16), kLabelLeft,
                 14, ink.text);
    if (child.last) {
        painter.Text("마지막 놀이", line(2, 16), kLabelLeft, 13, ink.faint);
        painter.Text(LongDate(*child.last), line(3, 16), kLabelLeft, 14, ink.text);
    } else {
        painter.Text("아직 놀지 않았어요", line(2, 16), kLabelLeft, 13, ink.faint);
    }
    const platform::Rect key = line(4, 16);
    painter.Dot({key.left + 4, key.top + 8}, 3, ink.chart.passed);
    const int passedWidth = painter.Text("통과", {key.left + 12, key.top, key.right, key.bottom},
                                         kLabelLeft, 13, ink.faint);
    // The second dot is placed by the drawn width of the first label. With key.left at 434 and a
    // label 26 wide, this gives 434 + 12 + 26 + 14 = 486.
    const int failedLeft = key.left + 12 + passedWidth + 14;
    painter.Dot({failedLeft + 4, key.top + 8}, 3, ink.chart.failed);
    painter.Text("통과 못 함", {failedLeft + 12, key.top, key.right, key.bottom}, kLabelLeft, 13,
                 ink.faint);
}
