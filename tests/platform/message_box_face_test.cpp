/*
 * Checks the composed message box without showing it. ComposeMessageBox gives a face with its
 * place on the screen, its pixels and its button rectangles, and ButtonAt turns a screen point
 * into a button's index, or -1 beside the buttons. The first test covers the geometry, the second
 * the drawn pixels.
 */
#include "platform/message_box_face.h"

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "platform/text_renderer.h"

namespace platform {
namespace {

bool Inside(const Rect& inner, const Rect& outer) {
    return inner.left >= outer.left && inner.right <= outer.right && inner.top >= outer.top &&
           inner.bottom <= outer.bottom;
}

TEST(MessageBoxFaceTest, IsCentredWithItsButtonsInsideAndOnlyOkWhenThatIsAll) {
    const MessageBoxFace question = ComposeMessageBox("첫 줄\n 둘째 줄", Buttons::kOkCancel, 0);
    EXPECT_EQ(question.rect.left + question.rect.right, Screen::kWidth);
    // An odd height makes top + bottom odd, which can then miss the even screen height by 1.
    EXPECT_NEAR(question.rect.top + question.rect.bottom, Screen::kHeight, 1);
    ASSERT_EQ(question.pixels.size(),
              static_cast<size_t>(question.rect.Width()) * question.rect.Height());
    for (const Rect& button : question.buttons) EXPECT_TRUE(Inside(button, question.rect));
    EXPECT_LT(question.buttons[MessageBoxFace::kOk].right,
              question.buttons[MessageBoxFace::kCancel].left);
    const Rect ok = question.buttons[MessageBoxFace::kOk];
    EXPECT_EQ(question.ButtonAt(ok.left + 1, ok.top + 1), MessageBoxFace::kOk);
    EXPECT_EQ(question.ButtonAt(question.rect.left + 1, question.rect.top + 1), -1);

    const MessageBoxFace notice = ComposeMessageBox("알림", Buttons::kOk, 0);
    // The Cancel slot stays in the array even when there is no such button; it holds an empty
    // rectangle.
    EXPECT_TRUE(notice.buttons[MessageBoxFace::kCancel].IsEmpty());
    EXPECT_EQ(notice.ButtonAt(notice.buttons[0].left + 1, notice.buttons[0].top + 1), 0);
}

TEST(MessageBoxFaceTest, TheTextIsWrittenAndTheHighlightedButtonStandsOut) {
    TextBitmap probe;
    // Without a font that has Hangul no text can be drawn, and the ink count below would fail on
    // account of the machine.
    if (!TextRenderer::Default().RenderLine("가", 16, &probe)) GTEST_SKIP() << "no font";
    const MessageBoxFace plain = ComposeMessageBox("데이터 파일", Buttons::kOkCancel, 0);
    const int width = plain.rect.Width();
    int inked = 0;
    for (int y = 28; y < 52; ++y)
        for (int x = 0; x < width; ++x)
            if ((plain.pixels[static_cast<size_t>(y) * width + x] & 0xFF) < 100) ++inked;
    EXPECT_GT(inked, 20) << "dark text on the light card";
    const MessageBoxFace other = ComposeMessageBox("데이터 파일", Buttons::kOkCancel, 1);
    const Rect ok = plain.buttons[0];
    // A point 8 pixels into the OK button. Button rectangles are in screen coordinates while
    // pixels start at the box's own corner, so the box's left and top are taken off first. The
    // same index serves both boxes, as they differ only in the highlighted button.
    const size_t at =
        static_cast<size_t>(ok.top - plain.rect.top + 8) * width + (ok.left - plain.rect.left + 8);
    EXPECT_NE(plain.pixels[at], other.pixels[at]);
}

}  // namespace
}  // namespace platform
