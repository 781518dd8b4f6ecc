/*
 * Shows one cell at a time from a sheet of equal cells held in a single image. Row and column pick
 * the cell, and the cell size, worked out from the image when a count is set, stands in for the
 * image size in bounds, drawing and hit tests. NextPhase and SetPhase work out a row and column
 * and pass them to SetRow and SetColumn, which send the change notice. Counts must be set before
 * the position, since setting one puts its index back to 0.
 */
#include "image/phased_sprite.h"

#include <istream>
#include <ostream>

#include "image/byte_io.h"

// The CDIB versions are named because this class's own GetWidth and GetHeight return the cell size
// being set here.
CPhasedSprite::CPhasedSprite() : m_cellHeight(CDIB::GetHeight()), m_cellWidth(CDIB::GetWidth()) {}

void CPhasedSprite::Serialize(CArchive& archive) {
    CSprite::Serialize(archive);
    if (archive.IsStoring()) {
        // This order is the stored layout and must match the reads below; the phase count is not
        // stored.
        for (int32_t v : {m_rowCount, m_columnCount, m_row, m_column}) {
            uint8_t b[4];
            byteio::PutU32(b, static_cast<uint32_t>(v));
            byteio::WriteAll(archive.file, b, 4);
        }
    } else {
        // All four values are read before any is applied, so a short stream leaves the grid
        // untouched.
        int32_t v[4];
        for (int i = 0; i < 4; ++i) {
            uint8_t b[4];
            if (!byteio::ReadExact(archive.file, b, 4)) return;
            v[i] = byteio::GetS32(b);
        }
        // Counts come first: they reset the indices, and SetRow and SetColumn check against them.
        SetRowCount(v[0]);
        SetColumnCount(v[1]);
        SetRow(v[2]);
        SetColumn(v[3]);
    }
}

void CPhasedSprite::GetRect(platform::Rect* out) const {
    if (!out) return;
    *out = platform::Rect{m_x, m_y, m_x + m_cellWidth, m_y + m_cellHeight};
}

void CPhasedSprite::Render(CDIB* target, const platform::Rect* clip) {
    if (!target) return;
    platform::Rect area{0, 0, target->GetWidth(), target->GetHeight()};
    if (clip) area = area.Intersection(*clip);
    platform::Rect r = Bounds().Intersection(area);
    if (r.IsEmpty()) return;
    // The source is the clipped position within the sprite plus the cell's origin in the sheet.
    // With cells 32 wide, column 2, m_x = 100 and a left edge clipped to 110, it is 110 + 64 - 100
    // = 74.
    BlitTo(target, r.left, r.top, r.Width(), r.Height(), r.left + m_column * m_cellWidth - m_x,
           r.top + m_row * m_cellHeight - m_y, PaletteIndex(m_transparentIndex), m_inverted);
}

int CPhasedSprite::HitTest(int x, int y) {
    if (!IsVisible() || !IsActive()) return 0;
    if (!(m_x < x && x < m_x + m_cellWidth && m_y < y && y < m_y + m_cellHeight)) return 0;
    const uint8_t* p =
        PixelAddress(x - m_x + m_column * m_cellWidth, y - m_y + m_row * m_cellHeight);
    return p && *p != m_transparentIndex ? 1 : 0;
}

void CPhasedSprite::ResetTransparency() {
    ReadTransparentIndex();
    m_rowCount = 1;
    m_columnCount = 1;
    m_row = 0;
    m_column = 0;
    m_cellHeight = CDIB::GetHeight();
    m_cellWidth = CDIB::GetWidth();
}

int CPhasedSprite::SetRowCount(int n) {
    if (n <= 0 || CDIB::GetHeight() / n == 0) return 0;
    m_rowCount = n;
    m_row = 0;
    // Rounds down: 100 pixels in 3 rows give cells of 33, and the last pixel row belongs to no
    // cell.
    m_cellHeight = CDIB::GetHeight() / n;
    return 1;
}

int CPhasedSprite::SetColumnCount(int n) {
    if (n <= 0 || CDIB::GetWidth() / n == 0) return 0;
    m_columnCount = n;
    m_column = 0;
    m_cellWidth = CDIB::GetWidth() / n;
    return 1;
}

int CPhasedSprite::SetRow(int r) {
    if (r < 0 || r >= m_rowCount || r == m_row) return 0;
    m_row = r;
    platform::Rect rect = Bounds();
    Notify(kSpriteLookChanged, &rect, nullptr);
    return 1;
}

int CPhasedSprite::SetColumn(int c) {
    if (c < 0 || c >= m_columnCount || c == m_column) return 0;
    m_column = c;
    platform::Rect rect = Bounds();
    Notify(kSpriteLookChanged, &rect, nullptr);
    return 1;
}

int CPhasedSprite::PhasesInUse() const {
    return m_phaseCount != 0 ? m_phaseCount : m_rowCount * m_columnCount;
}

int CPhasedSprite::NextPhase() {
    if (IsSingleCell()) return 0;
    int column = m_column + 1;
    int row = m_row;
    if (column >= m_columnCount) {
        column = 0;
        if (++row >= m_rowCount) row = 0;
    }
    // With 3 columns, 2 rows and a phase count of 5, the step after phase 4 would be 5, so it
    // wraps to 0.
    if (row * m_columnCount + column >= PhasesInUse()) {
        row = 0;
        column = 0;
    }
    // When both change, two notices go out, the first with the new column but still the old row.
    if (column != m_column) SetColumn(column);
    if (row != m_row) SetRow(row);
    return 1;
}

int CPhasedSprite::SetPhase(int n) {
    if (IsSingleCell()) return 0;
    if (n < 0 || n >= PhasesInUse()) return 0;
    // With 3 columns, phase 4 is row 1, column 1.
    int row = n / m_columnCount;
    int column = n % m_columnCount;
    if (column != m_column) SetColumn(column);
    if (row != m_row) SetRow(row);
    return 1;
}

int CPhasedSprite::GetPhase() const {
    if (IsSingleCell()) return 0;
    return m_column + m_columnCount * m_row;
}
