/*
 * Builds a two-coloured background and a red square as palette images, moves the square on ticks
 * and keys, and notes events in the trace. Enter sets up the images and sprite before it starts
 * the clock. Leave stops the clock before it clears the pointer that OnTick and OnKeyDown use.
 */
#include "game/beacon_scene.h"

#include <cstring>

#include "app/game_app.h"
#include "platform/platform.h"
#include "view/vw.h"

namespace {

// Colours of the test palette.
constexpr uint8_t kBlue = 1;
constexpr uint8_t kYellow = 2;
constexpr uint8_t kRed = 3;

CDIB* MakeBackground() {
    auto* image = new CDIB;
    image->Create(640, 480);
    DibColor* colors = image->ColorTable();
    colors[0] = {0, 0, 0, 0};
    // The order is blue, green, red: {200, 60, 20} is the 0x143CC8 that the spine scenario looks
    // for in its shots.
    colors[kBlue] = {200, 60, 20, 0};
    colors[kYellow] = {40, 220, 250, 0};
    colors[kRed] = {30, 30, 220, 0};
    for (int y = 0; y < 480; ++y) {
        // One byte is one pixel: rows 0 to 239 are blue, 240 to 479 yellow.
        std::memset(image->PixelAddress(0, y), y < 240 ? kBlue : kYellow, 640);
    }
    return image;
}

CPhasedSprite* MakeSquare(const CDIB& background) {
    auto* square = new CPhasedSprite;
    square->Create(32, 32);
    // With the same table, index 3 is red in both images. Enter makes this copy before either
    // image is mapped to the view's palette.
    std::memcpy(square->ColorTable(), background.ColorTable(), 256 * sizeof(DibColor));
    std::memset(square->GetPixels(), kRed, static_cast<size_t>(square->RowStride()) * 32);
    *square->PixelAddress(0, 0) = 0;  // see-through corner
    square->ResetTransparency();
    return square;
}

}  // namespace

int BeaconScene::Enter(int param) {
    if (!CScene::Enter(param)) return 0;
    ticks = 0;
    CVw* view = GameApp()->m_pView;
    view->FillBlack();
    m_pBackground = MakeBackground();
    if (!view->SetBackground(m_pBackground)) return 0;
    square = MakeSquare(*m_pBackground);
    m_pBackground->MapToPalette(view->GetPalette());
    square->MapToPalette(view->GetPalette());
    m_sprites.Insert(square);
    square->SetPosition(0, 100);
    RedrawAll();
    StartClock(60);
    Note("enter " + std::to_string(param));
    return 1;
}

int BeaconScene::Leave() {
    StopClock();
    Note("ticks " + std::to_string(ticks));
    square = nullptr;
    GameApp()->m_pView->FillBlack();
    return CScene::Leave();
}

void BeaconScene::OnTick() {
    ++ticks;
    square->SetPosition(square->GetX() + 4, square->GetY());
    Flush();
}

int BeaconScene::OnKeyDown(int key) {
    Note("key " + std::to_string(key));
    square->SetPosition(square->GetX(), square->GetY() + 150);
    Flush();
    return 1;
}

void BeaconScene::Note(const std::string& event) {
    GameApp()->TraceEvent("beacon " + event);
}
