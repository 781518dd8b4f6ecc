/*
 * Checks that a line of Korean text becomes a bitmap of ink coverage, one byte per pixel, and that
 * the font behind it is the intended one. Font lookup is judged by the path of the file it finds,
 * and rendering by the size of the bitmap and the ink in it, so no reference pictures are needed.
 */
#include "platform/text_renderer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace platform {
namespace {

// Rows that hold any ink.
int InkedRows(const TextBitmap& b) {
    int rows = 0;
    for (int y = 0; y < b.height; ++y) {
        // Rows follow one another without padding, so row y starts at y * width.
        auto row = b.coverage.begin() + static_cast<long>(y) * b.width;
        if (std::any_of(row, row + b.width, [](uint8_t c) { return c != 0; })) ++rows;
    }
    return rows;
}

TEST(TextRendererTest, DefaultFaceIsTheKoreanCodingFont) {
    EXPECT_NE(TextRenderer::Default().FontFile().find("NanumGothicCoding"), std::string::npos)
        << TextRenderer::Default().FontFile();
}

TEST(FindFontFileTest, StyleChoosesBetweenTheFilesOfOneFamily) {
    std::string regular = FindFontFile("NanumSquareRound");
    std::string bold = FindFontFile("NanumSquareRound", "Bold");
    std::string extraBold = FindFontFile("NanumSquareRound", "ExtraBold");
    // The family name alone would also match if one file served all three styles; the comparisons
    // below rule that out for neighbouring weights.
    for (const std::string& file : {regular, bold, extraBold})
        EXPECT_NE(file.find("NanumSquareRound"), std::string::npos) << file;
    EXPECT_NE(regular, bold);
    EXPECT_NE(bold, extraBold);
}

TEST(TextRendererTest, RendersKoreanWithInkAtTheRequestedHeight) {
    for (int height : {12, 16, 24, 40}) {
        TextBitmap bitmap;
        ASSERT_TRUE(
            TextRenderer::Default().RenderLine("CD-ROM을 설정해 주십시오.", height, &bitmap));
        EXPECT_EQ(bitmap.height, height);
        EXPECT_EQ(bitmap.coverage.size(), static_cast<size_t>(bitmap.width) * bitmap.height);
        // A loose lower bound for a line of 17 characters: at height 24 it must be wider than 120
        // pixels.
        EXPECT_GT(bitmap.width, height * 5);
        // Somewhere the ink must reach full coverage, so a uniformly faint rendering fails.
        // Reading through max_element needs a bitmap that is not empty.
        EXPECT_EQ(*std::max_element(bitmap.coverage.begin(), bitmap.coverage.end()), 255);
        // The glyphs fill most of the line, not a small face in a tall box.
        EXPECT_GE(InkedRows(bitmap), height * 2 / 3) << "height " << height;
    }
}

TEST(TextRendererTest, HangulGlyphsAreNotTheMissingGlyphBox) {
    // A face without Hangul draws every syllable as the box of an unassigned code point.
    TextBitmap hangul, missing;
    ASSERT_TRUE(TextRenderer::Default().RenderLine("읽", 32, &hangul));
    ASSERT_TRUE(TextRenderer::Default().RenderLine("\xF3\xB0\x80\x80", 32, &missing));  // U+F0000
    // Vectors of different length are unequal too, so either another width or other pixels are
    // enough to tell the two apart.
    EXPECT_NE(hangul.coverage, missing.coverage);
}

TEST(TextRendererTest, EmptyTextOrZeroHeightGivesNoBitmap) {
    TextBitmap bitmap;
    // Each call has one bad argument and one good one, so each refusal has a single cause.
    EXPECT_FALSE(TextRenderer::Default().RenderLine("", 16, &bitmap));
    EXPECT_FALSE(TextRenderer::Default().RenderLine("x", 0, &bitmap));
}

}  // namespace
}  // namespace platform
