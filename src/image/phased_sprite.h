#pragma once

#include <cstdint>

#include "image/sprite.h"

// A sprite whose image is a sheet of equal cells; one cell, the current phase, is shown and
// hit-tested at a time. Phases are numbered row by row.
class CPhasedSprite : public CSprite {
  public:
    CPhasedSprite();
    ~CPhasedSprite() override = default;

    void Serialize(CArchive& archive) override;
    int GetWidth() const override { return m_cellWidth; }
    int GetHeight() const override { return m_cellHeight; }
    void GetRect(platform::Rect* out) const override;
    void Render(CDIB* target, const platform::Rect* clip) override;  // the clip is required
    int HitTest(int x, int y) override;
    // Top-left rule, then the grid returns to one cell of the whole image (phase count kept).
    void ResetTransparency() override;

    virtual int GetRowCount() const { return m_rowCount; }
    virtual int GetColumnCount() const { return m_columnCount; }
    virtual int GetRow() const { return m_row; }
    virtual int GetColumn() const { return m_column; }
    virtual int SetRowCount(int n);     // 0 if n <= 0 or height / n is 0; no notice
    virtual int SetColumnCount(int n);  // 0 if n <= 0 or width / n is 0; no notice
    virtual int SetRow(int r);          // 0 if out of range or unchanged; else change 4
    virtual int SetColumn(int c);       // 0 if out of range or unchanged; else change 4
    // Steps to the next cell (wrapping at the phase count); 0 for a one-cell sprite.
    virtual int NextPhase();

    int SetPhase(int n);
    int GetPhase() const;
    void SetPhaseCount(int n) { m_phaseCount = n; }
    int GetPhaseCount() const { return m_phaseCount; }

    // The image sizes, which GetWidth/GetHeight no longer give.
    int GetImageWidth() const { return CDIB::GetWidth(); }
    int GetImageHeight() const { return CDIB::GetHeight(); }

  protected:
    bool IsSingleCell() const { return m_rowCount == 1 && m_columnCount == 1; }
    int PhasesInUse() const;

    int32_t m_rowCount = 1;
    int32_t m_columnCount = 1;
    int32_t m_row = 0;
    int32_t m_column = 0;
    int32_t m_cellHeight = 0;
    int32_t m_cellWidth = 0;
    int32_t m_phaseCount = 0;  // 0: rows x columns
};
