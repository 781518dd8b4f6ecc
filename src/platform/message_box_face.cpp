/*
 * Draws a message box into its own pixel buffer and works out where it and its buttons lie on the
 * screen. ComposeMessageBox renders the text lines first, since their widths decide the size of
 * the canvas, then paints the border, text and buttons in canvas coordinates. The button
 * rectangles are handed out moved to screen coordinates, which ButtonAt expects of its point.
 */
#include "platform/message_box_face.h"

#include <algorithm>

#include "platform/screen.h"
#include "platform/text_renderer.h"

namespace platform {

namespace {

constexpr int kTextPixels = 16;
constexpr int kLineHeight = 24;
constexpr int kPadding = 28;
constexpr int kBorder = 3;
constexpr int kButtonWidth = 104;
constexpr int kButtonHeight = 34;
constexpr int kButtonGap = 24;
constexpr int kMinWidth = 320;
constexpr int kMaxWidth = 600;

constexpr uint32_t kCard = 0xFFFFF8E6;      // warm cream, as the game's own panels
constexpr uint32_t kCardEdge = 0xFF3B6FB0;  // the hub's blue
constexpr uint32_t kInk = 0xFF262626;
constexpr uint32_t kButton = 0xFFFFE38C;
constexpr uint32_t kButtonLit = 0xFFFFC23D;
constexpr uint32_t kButtonEdge = 0xFF9A6A10;

constexpr const char* kOkCancelLabels[2] = {"확인", "취소"};
// The words of the game's own yes and no buttons.
constexpr const char* kYesNoLabels[2] = {"네", "아니요"};

// Blank lines are kept, and an empty text gives one empty line, so the box has at least one row of
// height.
std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (;;) {
        const size_t end = text.find('\n', start);
        std::string line = text.substr(start, end == std::string::npos ? end : end - start);
        // The game's strings pad their line breaks with spaces.
        while (!line.empty() && line.front() == ' ') line.erase(0, 1);
        while (!line.empty() && line.back() == ' ') line.pop_back();
        lines.push_back(line);
        if (end == std::string::npos) return lines;
        start = end + 1;
    }
}

class Canvas {
  public:
    Canvas(int width, int height)
        : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, kCard) {}

    void Fill(Rect r, uint32_t colour) {
        // The row offset below has no bounds check of its own, so the rectangle is cut to the
        // canvas first.
        r = r.Intersection(Rect{0, 0, width_, height_});
        for (int y = r.top; y < r.bottom; ++y)
            std::fill_n(pixels_.begin() + static_cast<ptrdiff_t>(y) * width_ + r.left, r.Width(),
                        colour);
    }
    // The bands lie inside r and overlap at the corners, which does no harm as Fill overwrites and
    // does not blend.
    void Frame(Rect r, int thickness, uint32_t colour) {
        Fill(Rect{r.left, r.top, r.right, r.top + thickness}, colour);
        Fill(Rect{r.left, r.bottom - thickness, r.right, r.bottom}, colour);
        Fill(Rect{r.left, r.top, r.left + thickness, r.bottom}, colour);
        Fill(Rect{r.right - thickness, r.top, r.right, r.bottom}, colour);
    }
    // A line of text centred on centreX with its top at top.
    void Text(const TextBitmap& text, int centreX, int top) {
        BlendText(pixels_.data(), width_, height_, text, centreX - text.width / 2, top, kInk);
    }
    // Gives the pixels away, so nothing may be drawn afterwards.
    std::vector<uint32_t> Take() { return std::move(pixels_); }

  private:
    int width_;
    int height_;
    std::vector<uint32_t> pixels_;
};

}  // namespace

int MessageBoxFace::ButtonAt(int x, int y) const {
    // Both slots are tested even for a box with OK only, whose second rectangle keeps its default
    // value.
    for (int i = 0; i < 2; ++i) {
        if (buttons[i].Contains(x, y)) return i;
    }
    return -1;
}

MessageBoxFace ComposeMessageBox(const std::string& text, Buttons buttons, int highlighted) {
    TextRenderer& renderer = TextRenderer::Default();
    std::vector<TextBitmap> lines;
    int widest = 0;
    for (const std::string& line : SplitLines(text)) {
        TextBitmap rendered;
        if (!line.empty()) renderer.RenderLine(line, kTextPixels, &rendered);
        widest = std::max(widest, rendered.width);
        lines.push_back(std::move(rendered));
    }
    const int count = buttons == Buttons::kOk ? 1 : 2;
    // A widest line of 200 pixels asks for 256 and gets 320; beyond 544 the box stops growing at
    // 600, and lines are not wrapped. The minimum also leaves room for the row of two buttons, 232
    // wide.
    const int width = std::clamp(widest + 2 * kPadding, kMinWidth, kMaxWidth);
    // Two lines put the buttons at 28 + 48 + 14 = 90 and make the box 90 + 34 + 22 = 146 high.
    const int buttonsTop = kPadding + static_cast<int>(lines.size()) * kLineHeight + kPadding / 2;
    const int height = buttonsTop + kButtonHeight + kPadding - 6;

    MessageBoxFace face;
    face.rect.left = (Screen::kWidth - width) / 2;
    face.rect.top = (Screen::kHeight - height) / 2;
    face.rect.right = face.rect.left + width;
    face.rect.bottom = face.rect.top + height;

    Canvas canvas(width, height);
    canvas.Frame(Rect{0, 0, width, height}, kBorder, kCardEdge);
    for (size_t i = 0; i < lines.size(); ++i) {
        const TextBitmap& line = lines[i];
        // A line without a bitmap is skipped but keeps its row, as the offset below goes by i.
        if (line.width <= 0) continue;
        canvas.Text(line, width / 2,
                    kPadding + static_cast<int>(i) * kLineHeight + (kLineHeight - line.height) / 2);
    }
    const char* const* labels = buttons == Buttons::kYesNo ? kYesNoLabels : kOkCancelLabels;
    const int rowWidth = count * kButtonWidth + (count - 1) * kButtonGap;
    for (int i = 0; i < count; ++i) {
        // In a box 320 wide, two buttons start at 44 and 172, a single one at 108.
        const int left = (width - rowWidth) / 2 + i * (kButtonWidth + kButtonGap);
        const Rect local{left, buttonsTop, left + kButtonWidth, buttonsTop + kButtonHeight};
        // A highlighted index outside the row, such as -1, marks no button.
        canvas.Fill(local, i == highlighted ? kButtonLit : kButton);
        canvas.Frame(local, i == highlighted ? 3 : 2, kButtonEdge);
        TextBitmap label;
        if (renderer.RenderLine(labels[i], kTextPixels, &label)) {
            canvas.Text(label, (local.left + local.right) / 2,
                        local.top + (kButtonHeight - label.height) / 2);
        }
        face.buttons[i] = Rect{local.left + face.rect.left, local.top + face.rect.top,
                               local.right + face.rect.left, local.bottom + face.rect.top};
    }
    face.pixels = canvas.Take();
    return face;
}

}  // namespace platform
