/*
 * Checks that a scene takes pictures of eight bits per pixel and refuses others with a message
 * box. The fixture writes one picture of each kind into the test folder, the 24-bit one byte by
 * byte and the other through CDIB. The tests then load both as a background and as a sprite.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <vector>

#include "app/string_table.h"
#include "support/recording_scene.h"
#include "support/test_app.h"

namespace {

// A 4 x 2 picture of 24 bits per pixel, as a paint program would save it.
void WriteTrueColourBmp(const std::string& path) {
    const int rowBytes = 12;  // 4 pixels x 3 bytes, already a multiple of 4
    const uint32_t pixelBytes = rowBytes * 2, offset = 54;
    // Everything starts as 0x80, which later serves as pixel data, so each of the 54 header bytes
    // has to be written below, the zero fields included.
    std::vector<uint8_t> b(offset + pixelBytes, 0x80);
    auto put16 = [&](size_t at, uint32_t v) {
        b[at] = uint8_t(v);
        b[at + 1] = uint8_t(v >> 8);
    };
    // Stores the low half first, as BMP files need: the file size 54 + 24 = 78 becomes the bytes
    // 4E 00 00 00.
    auto put32 = [&](size_t at, uint32_t v) {
        put16(at, v & 0xFFFF);
        put16(at + 2, v >> 16);
    };
    b[0] = 'B';
    b[1] = 'M';
    put32(2, offset + pixelBytes);
    put32(6, 0);
    put32(10, offset);
    put32(14, 40);
    put32(18, 4);
    put32(22, 2);
    put16(26, 1);
    put16(28, 24);
    for (size_t at = 30; at < 54; at += 4) put32(at, 0);
    // The stream is a temporary, so the file is flushed and closed when this statement ends and
    // can be read at once.
    std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), b.size());
}

class ScenePicturesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->SwitchScene(&scene, 0);
        trueColour = t.folder + "/true-colour.bmp";
        WriteTrueColourBmp(trueColour);
        eightBit = t.folder + "/eight-bit.bmp";
        CDIB image;
        image.Create(4, 2);
        ASSERT_EQ(image.SaveFile(eightBit.c_str()), 1);
    }

    TestApp t;
    RecordingScene scene;
    std::string trueColour;
    std::string eightBit;
};

TEST_F(ScenePicturesTest, APictureThatIsNotEightBitIsRefusedWithStringThree) {
    const std::string message = strings::Load(strings::kNotEightBit);
    EXPECT_EQ(scene.LoadBackground(trueColour.c_str()), 0);
    EXPECT_EQ(scene.m_pBackground, nullptr);
    EXPECT_EQ(scene.AddSprite(trueColour.c_str(), 1, {0, 0}, 1, 1, 0), nullptr);
    EXPECT_EQ(scene.m_sprites.GetCount(), 0);
    // Each refused load shows its own box, one for the background and one for the sprite.
    EXPECT_EQ(t.services.boxes, std::vector<std::string>({message, message}));
}

TEST_F(ScenePicturesTest, AnEightBitPictureBecomesTheBackgroundAndASprite) {
    EXPECT_EQ(scene.LoadBackground(eightBit.c_str()), 1);
    EXPECT_NE(scene.m_pBackground, nullptr);
    EXPECT_NE(scene.AddSprite(eightBit.c_str(), 1, {0, 0}, 1, 2, 0), nullptr);
    EXPECT_TRUE(t.services.boxes.empty());
}

}  // namespace
