/*
 * Checks a palette that is built from an image's colour table, an entry array or a RIFF stream,
 * then searched for the nearest colour or saved. The helpers build file bytes from the inside out:
 * Record makes the palette data, Chunk adds an id and a size, Riff wraps chunks in a form, and
 * Load hands the result to LoadStream. A load that fails has to leave the previous palette in
 * place.
 */
#include "image/scene_palette.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "image/bmp_builder.h"

namespace {

// Writes the low byte first, the order RIFF uses, whatever the machine's own order: 16 becomes 10
// 00 00 00 in hex.
std::string U32(uint32_t v) {
    std::string s(4, '\0');
    for (int i = 0; i < 4; ++i) s[i] = static_cast<char>(v >> (8 * i));
    return s;
}
std::string U16(uint16_t v) {
    // The braces list two characters, so a zero byte is kept: 0x0300 gives 00, then 03.
    return std::string{static_cast<char>(v), static_cast<char>(v >> 8)};
}

// n is the count stated in the header and entriesWritten the number of entries that follow.
// Passing different values makes a record that lies about its length. The size is 4 + 4 *
// entriesWritten bytes.
std::string Record(uint16_t version, uint16_t n, int entriesWritten) {
    std::string r = U16(version) + U16(n);
    for (int i = 0; i < entriesWritten; ++i) {
        r += static_cast<char>(i);
        r += static_cast<char>(i + 1);
        r += static_cast<char>(i + 2);
        r += '\0';
    }
    return r;
}

std::string Chunk(const std::string& id, const std::string& body) {
    std::string c = id + U32(static_cast<uint32_t>(body.size())) + body;
    // RIFF chunks are padded to an even length, and the size field leaves the pad out: a body of 3
    // bytes states 3 but takes 4.
    if (body.size() & 1) c += '\0';
    return c;
}

std::string Riff(const std::string& form, const std::string& chunks) {
    // The size covers the form's four bytes and the chunks, but not "RIFF" or the size field
    // itself.
    return "RIFF" + U32(static_cast<uint32_t>(4 + chunks.size())) + form + chunks;
}

int Load(CScenePalette& p, const std::string& bytes) {
    std::istringstream in(bytes);
    return p.LoadStream(in);
}

}  // namespace

TEST(ScenePaletteTest, CreatesFromTheColourTableAsRedGreenBlue) {
    CDIB dib;
    // A DIB colour is stored blue, green, red, so 0x30 must come out as red. The fourth byte,
    // 0x99, must not end up in the flags.
    dib.ColorTable()[4] = DibColor{0x10, 0x20, 0x30, 0x99};
    CScenePalette palette;
    ASSERT_EQ(palette.CreateFromImage(&dib), 1);
    EXPECT_EQ(palette.GetEntryCount(), 256);
    PaletteEntry e[5];
    ASSERT_EQ(palette.GetPaletteEntries(0, 5, e), 5);
    EXPECT_EQ(e[4].red, 0x30);
    EXPECT_EQ(e[4].green, 0x20);
    EXPECT_EQ(e[4].blue, 0x10);
    EXPECT_EQ(e[4].flags, 0);
}

TEST(ScenePaletteTest, SixteenColourBackgroundGivesSixteenEntries) {
    bmptest::BmpFile f = bmptest::Small8Bit();
    // The count in the header and the table that follows have to agree, or the reader would take
    // pixels for colours or the reverse.
    f.colorsUsed = 16;
    f.colorBytes = bmptest::QuadTable(16);
    CDIB dib;
    std::istringstream in(f.Bytes());
    ASSERT_EQ(dib.LoadStream(in), 1);
    CScenePalette palette;
    ASSERT_EQ(palette.CreateFromImage(&dib), 1);
    EXPECT_EQ(palette.GetEntryCount(), 16);
}

TEST(ScenePaletteTest, TwentyFourBitBackgroundGivesNone) {
    bmptest::BmpFile f;
    f.bitsPerPixel = 24;
    f.pixels.assign(24, 0);
    CDIB dib;
    std::istringstream in(f.Bytes());
    ASSERT_EQ(dib.LoadStream(in), 1);
    CScenePalette palette;
    // The image itself loads, but 24-bit pixels carry their own colours and there is no table to
    // copy.
    EXPECT_EQ(palette.CreateFromImage(&dib), 0);
    EXPECT_EQ(palette.GetEntryCount(), 0);
    EXPECT_EQ(palette.CreateFromImage(nullptr), 0);
}

TEST(ScenePaletteTest, AdoptStaticColorsChangesNothing) {
    CDIB dib;
    CScenePalette palette;
    // A new CDIB has a grey ramp, entry i being (i, i, i), so a changed or shifted entry shows at
    // its index.
    palette.CreateFromImage(&dib);
    EXPECT_EQ(palette.AdoptStaticColors(), 0);
    platform::Rgb rgb[256];
    palette.GetEntries(rgb);
    for (int i = 0; i < 256; ++i) {
        ASSERT_EQ(rgb[i].r, i);
        ASSERT_EQ(rgb[i].g, i);
        ASSERT_EQ(rgb[i].b, i);
    }
}

TEST(ScenePaletteTest, GetEntriesIsBlackBeyondTheCount) {
    CScenePalette palette;
    PaletteEntry e[2] = {{9, 8, 7, 0}, {6, 5, 4, 0}};
    palette.CreatePalette(e, 2);
    platform::Rgb rgb[256];
    // Filled with a grey first, so the black found beyond entry 1 must have been written by
    // GetEntries.
    for (auto& c : rgb) c = platform::Rgb{0x77, 0x77, 0x77};
    palette.GetEntries(rgb);
    EXPECT_EQ(rgb[1].r, 6);
    EXPECT_EQ(rgb[1].b, 4);
    EXPECT_EQ(rgb[2].r, 0);
    EXPECT_EQ(rgb[255].g, 0);
}

TEST(ScenePaletteTest, NearestIsSmallestSquaredDistanceLowestIndexOnTies) {
    CScenePalette palette;
    PaletteEntry e[4] = {{0, 0, 0, 0}, {100, 0, 0, 0}, {0, 100, 0, 0}, {100, 0, 0, 0}};
    palette.CreatePalette(e, 4);
    // Entries 1 and 3 are the same colour on purpose, to make ties.
    EXPECT_EQ(palette.GetNearestIndex(0, 0, 0), 0);
    EXPECT_EQ(palette.GetNearestIndex(90, 0, 0), 1);   // 1 and 3 tie: the lower wins
    // Each entry is 50 * 50 + 50 * 50 away, so index 0 wins.
    EXPECT_EQ(palette.GetNearestIndex(50, 50, 0), 0);  // all four tie at 5000
    // 40 * 40 = 1600 to entry 2 against 60 * 60 = 3600 to entry 0.
    EXPECT_EQ(palette.GetNearestIndex(0, 60, 0), 2);
    EXPECT_EQ(palette.GetNearestPaletteIndex(0x00006000u), 2);  // COLORREF 0x00bbggrr
    // The low byte is red: 0x60 is 96, only 4 away from entry 1.
    EXPECT_EQ(palette.GetNearestPaletteIndex(0x00000060u), 1);
    CScenePalette none;
    // Without entries there is no index to give, so callers must expect -1.
    EXPECT_EQ(none.GetNearestIndex(1, 2, 3), -1);
}

TEST(ScenePaletteTest, SavesTheStandardRiffLayoutAndLoadsItBack) {
    CScenePalette palette;
    PaletteEntry e[3] = {{1, 2, 3, 0}, {4, 5, 6, 0}, {7, 8, 9, 0}};
    palette.CreatePalette(e, 3);
    std::ostringstream out;
    ASSERT_EQ(palette.SaveStream(out), 1);
    std::string bytes = out.str();
    // The outer size is form 4, chunk header 8 and record 16; the record is version 2, count 2 and
    // three entries of 4. The entry bytes are octal, \10 and \11 being 8 and 9, and the length 12
    // keeps the zeros inside the string.
    std::string expected = "RIFF" + U32(4 + 8 + 16) + "PAL " + "data" + U32(16) + U16(0x0300) +
                           U16(3) + std::string("\1\2\3\0\4\5\6\0\7\10\11\0", 12);
    EXPECT_EQ(bytes, expected);

    CScenePalette back;
    ASSERT_EQ(Load(back, bytes), 1);
    // Stops the test here if the count is wrong, before r is read.
    ASSERT_EQ(back.GetEntryCount(), 3);
    PaletteEntry r[3];
    back.GetPaletteEntries(0, 3, r);
    EXPECT_EQ(r[2].red, 7);
    EXPECT_EQ(r[2].blue, 9);
}

TEST(ScenePaletteTest, EmptyPaletteIsNotSaved) {
    CScenePalette palette;
    std::ostringstream out;
    // Matches the reader, which refuses a record with zero entries.
    EXPECT_EQ(palette.SaveStream(out), 0);
}

TEST(ScenePaletteTest, FindsTheDataChunkAfterOthersAndThePalFormAfterOtherForms) {
    // The WAVE form holds a valid record of one entry, so a count of 1 would mean the wrong form
    // was read. The three-byte "odd!" chunk makes the reader step over a pad byte to find "data".
    std::string file = Riff("WAVE", Chunk("data", Record(0x0300, 1, 1))) +
                       Riff("PAL ", Chunk("odd!", "xyz") + Chunk("data", Record(0x0300, 2, 2)));
    CScenePalette palette;
    ASSERT_EQ(Load(palette, file), 1);
    EXPECT_EQ(palette.GetEntryCount(), 2);
}

TEST(ScenePaletteTest, RefusesBadFiles) {
    // Chunk computes true sizes, so the case that states 1000 bytes where only 8 follow is put
    // together by hand. The case with 5 entries counted and 2 written needs 20 bytes of entries
    // and has 8.
    struct Case {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"wrong form", Riff("PALX", Chunk("data", Record(0x0300, 1, 1)))},
        {"no data chunk", Riff("PAL ", Chunk("info", Record(0x0300, 1, 1)))},
        {"version 0x0301", Riff("PAL ", Chunk("data", Record(0x0301, 1, 1)))},
        {"zero entries", Riff("PAL ", Chunk("data", Record(0x0300, 0, 0)))},
        {"fewer entries than counted", Riff("PAL ", Chunk("data", Record(0x0300, 5, 2)))},
        {"record shorter than its header", Riff("PAL ", Chunk("data", "\3"))},
        {"chunk size beyond the file",
         "RIFF" + U32(100) + "PAL " + "data" + U32(1000) + Record(0x0300, 1, 1)},
        {"truncated header", std::string("RIFF\4\0")},
    };
    for (const Case& c : cases) {
        CScenePalette palette;
        // With one entry in place, a reader that cleared the palette before checking the file
        // would leave a count of 0.
        PaletteEntry keep{1, 1, 1, 0};
        palette.CreatePalette(&keep, 1);
        // EXPECT lets the remaining cases run after a failure, and the name tells which one
        // failed.
        EXPECT_EQ(Load(palette, c.bytes), 0) << c.name;
        EXPECT_EQ(palette.GetEntryCount(), 1) << c.name;  // the old palette stays
    }
}

TEST(ScenePaletteTest, NamedLoadWithoutNameFails) {
    CScenePalette palette;
    EXPECT_EQ(palette.LoadFile(nullptr), 0);
    EXPECT_EQ(palette.LoadFile(""), 0);
}
