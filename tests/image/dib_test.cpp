/*
 * Checks CDIB from creation through loading, saving, blitting and palette mapping, using BMP
 * streams built in memory. Load tests take a BmpFile, alter some fields, turn it into bytes and
 * hand those to LoadStream through Load; the result is then read back through PixelAddress and the
 * header. Pixel coordinates count from the top row while storage begins with the bottom row, so
 * expected values depend on which of the two a check uses. A load may succeed and still leave
 * pixels that cannot be used, and the tests keep these two outcomes apart. Blit tests share a
 * fixture that rebuilds both images for each test.
 */
#include "image/dib.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "image/bmp_builder.h"
#include "image/scene_palette.h"

using bmptest::BmpFile;

namespace {

// Wraps the bytes in a fresh stream, so reading starts at position 0, and passes on LoadStream's
// result: 1 for loaded, 0 for refused.
int Load(CDIB& dib, const std::string& bytes) {
    std::istringstream in(bytes);
    return dib.LoadStream(in);
}

// Fills an 8-bit image so that pixel (x, y) = base + y * 16 + x.
void FillPattern(CDIB& dib, int base = 0) {
    // The result of PixelAddress is written through without a null check, so the image must have
    // usable pixels. Row padding is left alone, and values wrap at 256.
    for (int y = 0; y < dib.CDIB::GetHeight(); ++y)
        for (int x = 0; x < dib.CDIB::GetWidth(); ++x)
            *dib.PixelAddress(x, y) = static_cast<uint8_t>(base + y * 16 + x);
}

}  // namespace

TEST(DibTest, NewImageIs16By16GreyRamp) {
    CDIB dib;
    EXPECT_EQ(dib.GetWidth(), 16);
    EXPECT_EQ(dib.GetHeight(), 16);
    EXPECT_EQ(dib.GetInfo()->header.headerSize, 40u);
    EXPECT_EQ(dib.GetInfo()->header.bitsPerPixel, 8);
    EXPECT_EQ(dib.GetInfo()->header.planes, 1);
    // Zero declared colours on an 8-bit image stands for the full table, which is why ColorCount
    // gives 256 next.
    EXPECT_EQ(dib.GetInfo()->header.colorsUsed, 0u);
    EXPECT_EQ(dib.ColorCount(), 256);
    EXPECT_EQ(dib.RowStride(), 16);
    for (int i = 0; i < 256; ++i) {
        EXPECT_EQ(dib.ColorTable()[i].blue, i);
        EXPECT_EQ(dib.ColorTable()[i].green, i);
        EXPECT_EQ(dib.ColorTable()[i].red, i);
        EXPECT_EQ(dib.ColorTable()[i].reserved, 0);
    }
    EXPECT_TRUE(dib.HasUsablePixels());
}

TEST(DibTest, RowStrideRoundsWidthUpToFour) {
    CDIB dib;
    // One object is created again for each width, so the stride has to follow the latest Create.
    // Width 5 needs 8 bytes and 641 needs 644, while multiples of four stay as they are.
    for (auto [w, s] : {std::pair{1, 4}, {3, 4}, {4, 4}, {5, 8}, {640, 640}, {641, 644}}) {
        ASSERT_EQ(dib.Create(w, 2), 1);
        EXPECT_EQ(dib.RowStride(), s) << w;
    }
}

TEST(DibTest, GetRectIsTheImage) {
    CDIB dib;
    dib.Create(7, 5);
    platform::Rect r;
    dib.GetRect(&r);
    // Right and bottom are exclusive: a 7 x 5 image ends at 7 and 5, not at 6 and 4.
    EXPECT_EQ(r, (platform::Rect{0, 0, 7, 5}));
}

TEST(DibTest, SavesThreeByTwoAs1086BytesAndReloads) {
    CDIB dib;
    ASSERT_EQ(dib.Create(3, 2), 1);
    // FillPattern sets only the six visible pixels. Clearing all 8 bytes first gives the padding
    // byte of each 4-byte row a known value, since the comparison after reloading covers padding
    // too.
    std::memset(dib.GetPixels(), 0, 8);
    FillPattern(dib, 1);
    dib.ColorTable()[7] = DibColor{1, 2, 3, 4};
    std::ostringstream out;
    ASSERT_EQ(dib.SaveStream(out), 1);
    std::string bytes = out.str();
    // 14 bytes of file header, 40 of info header, 256 * 4 = 1024 of colour table and 2 rows of 4
    // pixel bytes make 1086. The pixels therefore start at 1078.
    ASSERT_EQ(bytes.size(), 1086u);
    // Copies instead of casting a pointer because offsets 2, 10 and 14 are not multiples of four.
    // The value comes out in host byte order, so the expected numbers assume a little-endian
    // machine.
    auto u32 = [&](size_t at) {
        uint32_t v;
        std::memcpy(&v, bytes.data() + at, 4);
        return v;
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), 1086u);
    EXPECT_EQ(u32(10), 1078u);
    EXPECT_EQ(u32(14), 40u);

    CDIB back;
    ASSERT_EQ(Load(back, bytes), 1);
    EXPECT_EQ(std::memcmp(&back.GetInfo()->header, &dib.GetInfo()->header, 40), 0);
    EXPECT_EQ(std::memcmp(back.ColorTable(), dib.ColorTable(), 1024), 0);
    ASSERT_EQ(back.GetPixelBytes(), 8u);
    EXPECT_EQ(std::memcmp(back.GetPixels(), dib.GetPixels(), 8), 0);
    EXPECT_EQ(*back.PixelAddress(2, 1), 1 + 16 + 2);
}

TEST(DibTest, LoadsFortyByteHeader) {
    CDIB dib;
    ASSERT_EQ(Load(dib, bmptest::Small8Bit().Bytes()), 1);
    EXPECT_EQ(dib.GetWidth(), 3);
    EXPECT_EQ(dib.GetHeight(), 2);
    EXPECT_EQ(dib.ColorCount(), 256);
    // The builder stores 3 * 200 = 600 in one byte, which leaves 600 - 512 = 88. The cast applies
    // the same wrap to the expected value.
    EXPECT_EQ(dib.ColorTable()[200].red, static_cast<uint8_t>(600));
    EXPECT_EQ(dib.ColorTable()[200].reserved, 0x7F);
    // Bottom row first in the file: (0, 1) is 1 and (0, 0) is 4.
    EXPECT_EQ(*dib.PixelAddress(0, 1), 1);
    // Third byte of the second stored row, which is the top row of the picture.
    EXPECT_EQ(*dib.PixelAddress(2, 0), 6);
    EXPECT_TRUE(dib.HasUsablePixels());
}

TEST(DibTest, LoadsCoreHeaderAsFortyByteHeader) {
    BmpFile f;
    f.headerSize = 12;
    f.width = 3;
    f.height = 2;
    // The 12-byte header goes with three-byte colour entries. Loading has to widen them to four
    // bytes with reserved set to 0; reading them as four-byte entries would shift every colour
    // after the first.
    f.colorBytes = bmptest::TripleTable(256);
    f.pixels = {1, 2, 3, 0, 4, 5, 6, 0};
    CDIB dib;
    ASSERT_EQ(Load(dib, f.Bytes()), 1);
    const DibHeader& h = dib.GetInfo()->header;
    EXPECT_EQ(h.headerSize, 40u);
    EXPECT_EQ(h.width, 3);
    EXPECT_EQ(h.height, 2);
    EXPECT_EQ(h.planes, 1);
    EXPECT_EQ(h.bitsPerPixel, 8);
    EXPECT_EQ(h.compression, 0u);
    EXPECT_EQ(h.colorsUsed, 0u);
    // Entries 100 and 255 also cover the byte wrap: red of entry 100 is 300 - 256 = 44, and green
    // of entry 255 is 510 - 256 = 254.
    for (int i : {0, 1, 100, 255}) {
        EXPECT_EQ(dib.ColorTable()[i].blue, static_cast<uint8_t>(i));
        EXPECT_EQ(dib.ColorTable()[i].green, static_cast<uint8_t>(2 * i));
        EXPECT_EQ(dib.ColorTable()[i].red, static_cast<uint8_t>(3 * i));
        EXPECT_EQ(dib.ColorTable()[i].reserved, 0);
    }
    EXPECT_EQ(*dib.PixelAddress(1, 0), 5);
}

TEST(DibTest, CoreHeaderWidthIsZeroExtended) {
    BmpFile f;
    f.headerSize = 12;
    f.width = 0xFFFF;  // 65535, not -1
    f.height = 1;
    f.colorBytes = bmptest::TripleTable(256);
    // A width of 65535 rounds up to a stride of 65536, so the single row needs exactly this many
    // bytes.
    f.pixels.assign(65536, 9);
    CDIB dib;
    ASSERT_EQ(Load(dib, f.Bytes()), 1);
    EXPECT_EQ(dib.GetWidth(), 65535);
}

// The file is complete in itself: two three-byte colours and two 4-byte rows at 1 bit per pixel.
// Its length after the file header is thus the only thing that can make the load fail.
TEST(DibTest, CoreFileShorterThanFortyBytesAfterFileHeaderFails) {
    BmpFile f;
    f.headerSize = 12;
    f.width = 2;
    f.height = 2;
    f.bitsPerPixel = 1;
    f.colorBytes = bmptest::TripleTable(2);
    f.pixels = {0, 0, 0, 0, 0, 0, 0, 0};
    std::string bytes = f.Bytes();
    ASSERT_EQ(bytes.size() - 14, 26u);  // 12 + 6 + 8: the core header fits, 40 bytes do not
    CDIB dib;
    EXPECT_EQ(Load(dib, bytes), 0);
}

TEST(DibTest, SixteenColoursReadsSixteenEntriesAndPixelsFromTheOffset) {
    BmpFile f;
    f.colorsUsed = 16;
    f.colorBytes = bmptest::QuadTable(16);
    // The colour table ends at 14 + 40 + 16 * 4 = 118, but the builder puts the pixel offset at
    // 130, after the gap. A loader that took pixels straight after the table would read 0xAB.
    f.gap.assign(12, 0xAB);  // not pixels: the offset field skips them
    f.pixels = {1, 2, 3, 0, 4, 5, 6, 0};
    CDIB dib;
    ASSERT_EQ(Load(dib, f.Bytes()), 1);
    EXPECT_EQ(dib.ColorCount(), 16);
    EXPECT_EQ(dib.ColorTable()[15].red, 45);
    // Entry 16 was not read from the file (the gap bytes would have given 0xAB).
    EXPECT_NE(dib.ColorTable()[16].blue, 0xAB);
    EXPECT_EQ(*dib.PixelAddress(0, 1), 1);
    EXPECT_EQ(*dib.PixelAddress(0, 0), 4);
    EXPECT_EQ(dib.GetPixelBytes(), 8u);
}

TEST(DibTest, ColorCountFollowsBitDepth) {
    CDIB dib;
    // Edits the header in place, so each call shows that ColorCount works from the current fields.
    // A nonzero colorsUsed wins at any of the depths tried, even 24 bits, where the default is 0.
    auto count = [&](uint16_t bpp, uint32_t used) {
        dib.GetInfo()->header.bitsPerPixel = bpp;
        dib.GetInfo()->header.colorsUsed = used;
        return dib.ColorCount();
    };
    EXPECT_EQ(count(1, 0), 2);
    EXPECT_EQ(count(4, 0), 16);
    EXPECT_EQ(count(8, 0), 256);
    EXPECT_EQ(count(24, 0), 0);
    EXPECT_EQ(count(8, 20), 20);
    EXPECT_EQ(count(24, 3), 3);
}

TEST(DibTest, LoadsAtTheStreamsPosition) {
    std::string bytes = "junk!" + bmptest::Small8Bit().Bytes();
    std::istringstream in(bytes);
    // Offsets inside the BMP count from its own first byte, not from the start of the stream.
    // Pixel offset 1078 therefore means stream position 1083 here.
    in.seekg(5);
    CDIB dib;
    ASSERT_EQ(dib.LoadStream(in), 1);
    EXPECT_EQ(*dib.PixelAddress(0, 1), 1);
}

// One way to spoil a good file. The name becomes part of the test's name, so it may hold only
// letters and digits; tamper is a plain function pointer, so the lambdas cannot capture anything.
struct HostileCase {
    const char* name;
    void (*tamper)(BmpFile&);
};

class DibHostileTest : public testing::TestWithParam<HostileCase> {};

// Every case starts from a file that loads, so the tampering alone causes the refusal. The 5 x 4
// picture made beforehand must survive, which means LoadStream may not replace size or pixels
// until all its checks have passed.
TEST_P(DibHostileTest, IsRefusedAndKeepsThePreviousPicture) {
    BmpFile f = bmptest::Small8Bit();
    GetParam().tamper(f);
    CDIB dib;
    dib.Create(5, 4);
    FillPattern(dib);
    EXPECT_EQ(Load(dib, f.Bytes()), 0);
    EXPECT_EQ(dib.GetWidth(), 5);
    EXPECT_EQ(dib.GetHeight(), 4);
    EXPECT_EQ(*dib.PixelAddress(3, 2), 2 * 16 + 3);
}

// The untouched file is 1086 bytes long with pixels at 1078. An offset or size of 5000 thus points
// past the end, and a size of 100 ends before the pixels begin.
INSTANTIATE_TEST_SUITE_P(
    Headers, DibHostileTest,
    testing::Values(HostileCase{"NotBM", [](BmpFile& f) { f.type = 0x4142; }},
                    HostileCase{"HeaderSize108", [](BmpFile& f) { f.headerSize = 108; }},
                    HostileCase{"HeaderSize0", [](BmpFile& f) { f.headerSize = 0; }},
                    HostileCase{"MoreThan256Colours",
                                [](BmpFile& f) {
                                    f.colorsUsed = 257;
                                    // Supplies all 257 entries, so the refusal comes from the
                                    // count itself and not from a table that is cut short.
                                    f.colorBytes = bmptest::QuadTable(257);
                                }},
                    HostileCase{"HugeColourCount", [](BmpFile& f) { f.colorsUsed = 0xFFFFFFFFu; }},
                    HostileCase{"TopDown", [](BmpFile& f) { f.height = -2; }},
                    HostileCase{"NegativeWidth", [](BmpFile& f) { f.width = -3; }},
                    HostileCase{"PixelOffsetBeyondFile", [](BmpFile& f) { f.pixelOffset = 5000; }},
                    HostileCase{"SizeBeyondFile", [](BmpFile& f) { f.fileSize = 5000; }},
                    HostileCase{"SizeBelowOffset", [](BmpFile& f) { f.fileSize = 100; }},
                    HostileCase{"StrideOverflow",
                                [](BmpFile& f) {
                                    // Rounding this width up to a multiple of four goes past the
                                    // largest signed 32-bit value.
                                    f.width = 0x7FFFFFFF;
                                    f.height = 2;
                                }},
                    HostileCase{"StrideTimesHeightOverflow",
                                [](BmpFile& f) {
                                    // 0x10000 * 0x10000 is 2^32, which becomes 0 in 32 bits. With
                                    // such a product the 8 pixel bytes present would look like
                                    // enough.
                                    f.width = 0x10000;
                                    f.height = 0x10000;
                                }},
                    HostileCase{"ShortColourTable",
                                [](BmpFile& f) {
                                    // Only 25 of the 256 declared entries remain. Offset and size
                                    // are both set to 60, inside the 154 bytes written and
                                    // consistent with each other, so the missing table entries are
                                    // what is left to detect.
                                    f.colorBytes.resize(100);
                                    f.pixels.clear();
                                    f.pixelOffset = 60;
                                    f.fileSize = 60;
                                }}),
    [](const testing::TestParamInfo<HostileCase>& info) { return std::string(info.param.name); });

TEST(DibTest, ShortFilesFail) {
    std::string full = bmptest::Small8Bit().Bytes();
    // The lengths fall on or next to the borders: 13 is one short of the file header, 53 one short
    // of both headers, 100 lies inside the colour table, and the last lacks one pixel byte that
    // the size field still promises.
    for (size_t n :
         {size_t{0}, size_t{1}, size_t{13}, size_t{14}, size_t{53}, size_t{100}, full.size() - 1}) {
        CDIB dib;
        EXPECT_EQ(Load(dib, full.substr(0, n)), 0) << n;
    }
}

TEST(DibTest, TooFewPixelBytesLoadButAreNeverTouched) {
    BmpFile f = bmptest::Small8Bit();
    // The builder computes the size field from the bytes present, so the file agrees with itself,
    // unlike the cut files in ShortFilesFail. That is why this one loads.
    f.pixels.resize(5);  // the size field says 5 bytes; 8 are needed
    CDIB dib;
    ASSERT_EQ(Load(dib, f.Bytes()), 1);
    EXPECT_FALSE(dib.HasUsablePixels());
    EXPECT_EQ(dib.PixelAddress(0, 0), nullptr);
    CDIB target;
    target.Create(4, 4);
    std::memset(target.GetPixels(), 7, 16);
    dib.BlitTo(&target, 0, 0, 3, 2, 0, 0, kNoTransparency, 0);
    EXPECT_EQ(*target.PixelAddress(0, 0), 7);
    // A working palette is needed here; without one MapToPalette would return 0 for a different
    // reason.
    CScenePalette palette;
    ASSERT_EQ(palette.CreateFromImage(&target), 1);
    EXPECT_EQ(dib.MapToPalette(&palette), 0);
    std::ostringstream out;
    EXPECT_EQ(dib.SaveStream(out), 0);
    // Nor does it take part as a target.
    target.BlitTo(&dib, 0, 0, 3, 2, 0, 0, kNoTransparency, 0);
    // The target holds only 7s, so a blit that went through would have changed this byte from the
    // loaded 1.
    EXPECT_EQ(dib.GetPixels()[0], 1);
}

TEST(DibTest, OtherDepthsLoadButAreNotUsable) {
    BmpFile f;
    f.bitsPerPixel = 24;
    f.width = 2;
    f.height = 2;
    // Two 24-bit pixels take 6 bytes, padded to 8, and two rows make 16. The data is complete, so
    // the depth alone makes the image unusable.
    f.pixels.assign(16, 0x40);
    CDIB dib;
    ASSERT_EQ(Load(dib, f.Bytes()), 1);
    EXPECT_EQ(dib.ColorCount(), 0);
    EXPECT_FALSE(dib.IsEightBit());
    EXPECT_FALSE(dib.HasUsablePixels());
    EXPECT_EQ(dib.PixelAddress(0, 0), nullptr);
}

TEST(DibTest, CompressedFilesLoadButAreNotUsable) {
    BmpFile f = bmptest::Small8Bit();
    f.compression = 1;
    CDIB dib;
    ASSERT_EQ(Load(dib, f.Bytes()), 1);
    // IsEightBit looks at the depth, while HasUsablePixels also takes the compression field into
    // account. Code about to touch pixels has to ask the latter.
    EXPECT_TRUE(dib.IsEightBit());
    EXPECT_FALSE(dib.HasUsablePixels());
}

TEST(DibTest, PixelAddressEdges) {
    CDIB dib;
    dib.Create(3, 2);
    // Column 3 would fall on the row's padding byte, which exists in memory but is not a pixel, so
    // the limit is the width and not the stride.
    EXPECT_EQ(dib.PixelAddress(3, 0), nullptr);
    EXPECT_EQ(dib.PixelAddress(0, 2), nullptr);
    EXPECT_EQ(dib.PixelAddress(-1, 0), nullptr);
    EXPECT_EQ(dib.PixelAddress(0, 0), dib.GetPixels() + 4);  // first byte of the last stored row
    EXPECT_EQ(dib.PixelAddress(2, 1), dib.GetPixels() + 2);
}

TEST(DibTest, CreateRefusesNegativeSizes) {
    CDIB dib;
    EXPECT_EQ(dib.Create(-1, 4), 0);
    EXPECT_EQ(dib.Create(4, -1), 0);
    // A refused Create leaves an empty image instead of the former 16 x 16 one, whereas a refused
    // load keeps the old picture. The object can still be created again afterwards.
    EXPECT_EQ(dib.GetWidth(), 0);
    EXPECT_FALSE(dib.HasUsablePixels());
    EXPECT_EQ(dib.Create(4, 4), 1);
}

class DibBlitTest : public testing::Test {
  protected:
    // The source rows become 00 01 02 03, 10 05 12 13 and 20 21 22 23 in hex. None of them
    // contains 0xCC, so a target pixel with that value was not written.
    void SetUp() override {
        source.Create(4, 3);
        FillPattern(source);  // (x, y) = y * 16 + x
        *source.PixelAddress(1, 1) = 5;
        target.Create(6, 5);
        std::memset(target.GetPixels(), 0xCC, target.GetPixelBytes());
    }
    CDIB source;
    CDIB target;
};

TEST_F(DibBlitTest, OpaqueCopyKeepsRowsTheRightWayUp) {
    // The arguments are target x and y, width and height, source x and y, key, invert. Source (1,
    // 0) lands on (2, 1) and source (3, 1) on (4, 2); the four 0xCC checks lie just outside each
    // edge.
    source.BlitTo(&target, 2, 1, 3, 2, 1, 0, kNoTransparency, 0);
    EXPECT_EQ(*target.PixelAddress(2, 1), 0x01);
    EXPECT_EQ(*target.PixelAddress(4, 1), 0x03);
    EXPECT_EQ(*target.PixelAddress(2, 2), 5);
    EXPECT_EQ(*target.PixelAddress(4, 2), 0x13);
    EXPECT_EQ(*target.PixelAddress(1, 1), 0xCC);
    EXPECT_EQ(*target.PixelAddress(5, 1), 0xCC);
    EXPECT_EQ(*target.PixelAddress(2, 0), 0xCC);
    EXPECT_EQ(*target.PixelAddress(2, 3), 0xCC);
}

TEST_F(DibBlitTest, TransparentIndexSkipsExactlyThatByte) {
    source.BlitTo(&target, 0, 0, 4, 3, 0, 0, PaletteIndex(5), 0);
    EXPECT_EQ(*target.PixelAddress(1, 1), 0xCC);  // the 5 was skipped
    EXPECT_EQ(*target.PixelAddress(0, 1), 0x10);
    EXPECT_EQ(*target.PixelAddress(3, 2), 0x23);
    EXPECT_EQ(*target.PixelAddress(0, 0), 0x00);  // index 0 is drawn
}

TEST_F(DibBlitTest, OnlyTheLowByteOfTheTransparentColourCounts) {
    // The low byte of 0x00FFFF05 is 5, so the pixel at (1, 1) is skipped just as with
    // PaletteIndex(5).
    source.BlitTo(&target, 0, 0, 4, 3, 0, 0, 0x00FFFF05u, 0);
    EXPECT_EQ(*target.PixelAddress(1, 1), 0xCC);
}

// The picture gets a 0xFF pixel because that is the low byte of an all-ones key. "No transparency"
// must be recognised from the whole value before the key is narrowed to a byte, or this pixel
// would vanish.
TEST_F(DibBlitTest, MinusOneSkipsNothing) {
    *source.PixelAddress(0, 0) = 0xFF;
    source.BlitTo(&target, 0, 0, 4, 3, 0, 0, kNoTransparency, 0);
    EXPECT_EQ(*target.PixelAddress(0, 0), 0xFF);
    EXPECT_EQ(*target.PixelAddress(1, 1), 5);
}

TEST_F(DibBlitTest, InvertWrites255MinusSource) {
    source.BlitTo(&target, 0, 0, 4, 3, 0, 0, kNoTransparency, 1);
    EXPECT_EQ(*target.PixelAddress(1, 1), 250);
    EXPECT_EQ(*target.PixelAddress(0, 0), 255);
    // The first blit left 255 at (0, 0), so the background has to be restored before a skipped
    // pixel can be told from a written one.
    std::memset(target.GetPixels(), 0xCC, target.GetPixelBytes());
    source.BlitTo(&target, 0, 0, 4, 3, 0, 0, PaletteIndex(0), 1);
    EXPECT_EQ(*target.PixelAddress(0, 0), 0xCC);  // 0 skipped before inverting
    EXPECT_EQ(*target.PixelAddress(1, 1), 250);
}

// Rows wider than the blit's sixteen-pixel steps, at an odd offset, with and without inverting:
// every pixel as the one-pixel rule says, the key found in any place of a step.
TEST(DibKeyedBlitTest, WideRowsFollowThePixelRule) {
    CDIB source, target;
    ASSERT_TRUE(source.Create(53, 3));
    ASSERT_TRUE(target.Create(60, 3));
    for (int invert = 0; invert <= 1; ++invert) {
        // The key 9 sits at every seventh byte. Since 7 and 16 share no factor, it moves to
        // another place in each sixteen-pixel step.
        for (size_t i = 0; i < source.GetPixelBytes(); ++i)
            source.GetPixels()[i] = static_cast<uint8_t>(i % 7 == 0 ? 9 : i * 37);
        for (size_t i = 0; i < target.GetPixelBytes(); ++i)
            target.GetPixels()[i] = static_cast<uint8_t>(i * 11);
        CDIB expected;
        ASSERT_TRUE(expected.Create(60, 3));
        std::memcpy(expected.GetPixels(), target.GetPixels(), target.GetPixelBytes());
        // Works out the answer pixel by pixel from the same starting target. The 51 columns make
        // three steps of sixteen and a rest of three, so the tail of a row is covered too.
        for (int y = 0; y < 3; ++y) {
            for (int x = 0; x < 51; ++x) {
                const uint8_t s = *source.PixelAddress(x + 2, y);
                if (s != 9) *expected.PixelAddress(x + 5, y) = invert ? 255 - s : s;
            }
        }
        source.BlitTo(&target, 5, 0, 51, 3, 2, 0, PaletteIndex(9), invert);
        // Comparing the whole buffer also catches writes to columns 0 to 4 and 56 to 59, which the
        // blit must leave alone.
        for (size_t i = 0; i < target.GetPixelBytes(); ++i)
            ASSERT_EQ(target.GetPixels()[i], expected.GetPixels()[i]) << "byte " << i;
    }
}

TEST_F(DibBlitTest, EmptyRectangleDoesNothing) {
    source.BlitTo(&target, 0, 0, 0, 3, 0, 0, kNoTransparency, 0);
    source.BlitTo(&target, 0, 0, 3, 0, 0, 0, kNoTransparency, 0);
    for (size_t i = 0; i < target.GetPixelBytes(); ++i) ASSERT_EQ(target.GetPixels()[i], 0xCC);
}

TEST_F(DibBlitTest, RectanglesOutsideEitherImageAreCutNotOverrun) {
    auto reset = [&] { std::memset(target.GetPixels(), 0xCC, target.GetPixelBytes()); };
    // Only 2 x 2 pixels fit between (4, 3) and the corner of the 6 x 5 target.
    source.BlitTo(&target, 4, 3, 4, 3, 0, 0, kNoTransparency, 0);  // past the target's corner
    EXPECT_EQ(*target.PixelAddress(4, 3), 0x00);
    EXPECT_EQ(*target.PixelAddress(5, 3), 0x01);
    EXPECT_EQ(*target.PixelAddress(5, 4), 5);
    EXPECT_EQ(*target.PixelAddress(3, 3), 0xCC);
    reset();
    // Cutting off the first column and row must move the source start as well, so target (0, 0)
    // receives source (1, 1), which is 5, and not source (0, 0).
    source.BlitTo(&target, -1, -1, 4, 3, 0, 0, kNoTransparency, 0);  // before the target
    EXPECT_EQ(*target.PixelAddress(0, 0), 5);
    EXPECT_EQ(*target.PixelAddress(2, 1), 0x23);
    EXPECT_EQ(*target.PixelAddress(3, 0), 0xCC);
    EXPECT_EQ(*target.PixelAddress(0, 2), 0xCC);
    reset();
    // From (2, 2) the 4 x 3 source has just two pixels in one row left, whatever size is asked
    // for.
    source.BlitTo(&target, 0, 0, 10, 10, 2, 2, kNoTransparency, 0);  // past the source
    EXPECT_EQ(*target.PixelAddress(0, 0), 0x22);
    EXPECT_EQ(*target.PixelAddress(1, 0), 0x23);
    EXPECT_EQ(*target.PixelAddress(2, 0), 0xCC);
    EXPECT_EQ(*target.PixelAddress(0, 1), 0xCC);
}

TEST(DibMapTest, MapsEveryByteIncludingRowPadding) {
    CDIB dib;
    dib.Create(3, 2);
    // Colour table: entry i is grey i.
    uint8_t* p = dib.GetPixels();
    // With greys 0, 25, 50 and 75, the value 20 is 5 away from 25 and goes to index 1, while 40 is
    // 10 away from 50 and goes to index 2. No value lies halfway, so ties are not tested.
    const uint8_t values[8] = {10, 20, 30, 40, 50, 60, 70, 80};
    std::memcpy(p, values, 8);
    // A palette of 4 greys: 0, 25, 50, 75 (index = nearest).
    CScenePalette palette;
    PaletteEntry entries[4] = {{0, 0, 0, 0}, {25, 25, 25, 0}, {50, 50, 50, 0}, {75, 75, 75, 0}};
    ASSERT_EQ(palette.CreatePalette(entries, 4), 1);
    ASSERT_EQ(dib.MapToPalette(&palette), 1);
    const uint8_t expected[8] = {0, 1, 1, 2, 2, 2, 3, 3};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(p[i], expected[i]) << i;  // bytes 3 and 7 are padding
    EXPECT_EQ(dib.ColorTable()[1].red, 25);
    EXPECT_EQ(dib.ColorTable()[3].blue, 75);
    // The count is set to 256 although the palette has only 4 entries.
    EXPECT_EQ(dib.GetInfo()->header.colorsUsed, 256u);
    EXPECT_EQ(dib.ColorCount(), 256);
}

TEST(DibMapTest, TakesThePalettesColoursKeepingReservedBytes) {
    CDIB dib;
    dib.Create(4, 1);
    dib.ColorTable()[0].reserved = 0x55;
    CScenePalette palette;
    // Palette entries list red first and colour table entries blue first, so colours must be moved
    // field by field. Three different values make a swap visible.
    PaletteEntry entries[2] = {{0x30, 0x20, 0x10, 0}, {1, 2, 3, 0}};
    palette.CreatePalette(entries, 2);
    ASSERT_EQ(dib.MapToPalette(&palette), 1);
    EXPECT_EQ(dib.ColorTable()[0].red, 0x30);
    EXPECT_EQ(dib.ColorTable()[0].green, 0x20);
    EXPECT_EQ(dib.ColorTable()[0].blue, 0x10);
    EXPECT_EQ(dib.ColorTable()[0].reserved, 0x55);
}

TEST(DibMapTest, NoPaletteIsRefused) {
    CDIB dib;
    // A null palette and one that was never filled are both refused by return value.
    EXPECT_EQ(dib.MapToPalette(nullptr), 0);
    CScenePalette empty;
    EXPECT_EQ(dib.MapToPalette(&empty), 0);
}

TEST(DibTest, SerializeIsTheBmpStream) {
    CDIB dib;
    dib.Create(3, 2);
    FillPattern(dib, 3);
    std::stringstream stream;
    CArchive store{stream, true};
    dib.Serialize(store);
    EXPECT_EQ(stream.str().size(), 1086u);
    CDIB back;
    CArchive load{stream, false};
    // Loading begins at the stream's current position, so it is set to the start of the BMP.
    stream.seekg(0);
    back.Serialize(load);
    EXPECT_EQ(back.GetWidth(), 3);
    EXPECT_EQ(*back.PixelAddress(2, 1), 3 + 16 + 2);
}
