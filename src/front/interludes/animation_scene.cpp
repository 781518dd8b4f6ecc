/*
 * Plays a numbered run of bitmap frames as a walk, then moves on to a course of stage 3. Entering
 * loads all frames into memory before the clock starts, so a tick only has to copy and present
 * one. The ticks advance a single frame counter, and running past the last frame requests the next
 * scene, while Escape goes to the hub instead. Leaving brings the pointer back and frees the
 * frames.
 */
#include "front/interludes/animation_scene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "app/game_app.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "view/vw.h"

namespace {

// Where a walk's pictures are: a folder, its background and the frame files numbered 0..30.
struct CAnimationSpec {
    const char* folder;
    const char* framePrefix;
    int frameCount;

    std::string Background() const { return std::string(folder) + "Bkgnd.bmp"; }
    // The number is padded to three digits, so frame 7 of the first walk is "1to2_007.bmp". With
    // its terminator that takes 13 of the 16 bytes; a prefix longer than seven characters would be
    // cut short.
    std::string Frame(int number) const {
        char name[16];
        std::snprintf(name, sizeof name, "%s_%03d.bmp", framePrefix, number);
        return std::string(folder) + name;
    }
};

constexpr CAnimationSpec kAnimations[2] = {
    {"Data\\Scene3\\Anime\\1to2\\", "1to2", 31},
    {"Data\\Scene3\\Anime\\2to3\\", "2to3", 31},
};

constexpr double kFrameMs = 67;  // about 15 pictures a second

}  // namespace

int CAnimationScene::Enter(int param) {
    if (!CScene::Enter(param)) return 0;
    if (param < 0 || param > 1) return 0;
    m_animation = param;
    const CAnimationSpec& animation = kAnimations[param];
    m_frames.clear();
    for (int i = 0; i < animation.frameCount; ++i) {
        auto frame = std::make_unique<CDIB>();
        // One unreadable frame fails the whole entry, and the frames loaded so far are dropped.
        if (!LoadScenePicture(frame.get(), animation.Frame(i).c_str())) {
            m_frames.clear();
            return 0;
        }
        m_frames.push_back(std::move(frame));
    }
    if (!LoadBackground(animation.Background().c_str())) return 0;
    RedrawAll();
    CGameApp* app = GameApp();
    // DrawFrameDoubled copies pixel bytes unchanged, so the frames have to be in the view's
    // palette before the first tick.
    for (auto& frame : m_frames) frame->MapToPalette(app->m_pView->GetPalette());
    m_frame = 0;
    StartClock(kFrameMs);
    app->ShowPointer(0);
    return 1;
}

// Frame pixel (x, y) fills the 2 x 2 block at (2x, 2y), as far as the off-screen picture goes.
void CAnimationScene::DrawFrameDoubled(const CDIB& frame) {
    CDIB* offscreen = GameApp()->m_pView->GetOffscreen();
    if (offscreen == nullptr) return;
    // Halving rounds up so that an odd last column is still filled: a width of 641 allows 321
    // source columns, and the loop's own bound stops at x = 640.
    const int width = std::min(frame.GetWidth(), (offscreen->GetWidth() + 1) / 2);
    const int height = std::min(frame.GetHeight(), (offscreen->GetHeight() + 1) / 2);
    for (int y = 0; y < height * 2 && y < offscreen->GetHeight(); ++y) {
        const uint8_t* source = frame.PixelAddress(0, y / 2);
        uint8_t* target = offscreen->PixelAddress(0, y);
        if (source == nullptr || target == nullptr) continue;
        for (int x = 0; x < width * 2 && x < offscreen->GetWidth(); ++x) target[x] = source[x / 2];
    }
}

// Each tick shows the next picture; the tick after the last one goes on to the next course.
void CAnimationScene::OnTick() {
    const int count = static_cast<int>(m_frames.size());
    if (m_frame < 0 || m_frame > count) return;
    CGameApp* app = GameApp();
    // With 31 frames, ticks 1 to 31 draw frames 0 to 30 and tick 32 arrives here. Walk 0 then
    // enters stage 3 with parameter 1, walk 1 with 2.
    if (m_frame == count) {
        StopClock();
        SendScene(ID_STAGE3, m_animation + 1);
        return;
    }
    DrawFrameDoubled(*m_frames[m_frame]);
    app->m_pView->Present(nullptr);
    ++m_frame;
}

int CAnimationScene::OnKeyDown(int key) {
    if (key != platform::VK_ESCAPE) return CScene::OnKeyDown(key);
    StopClock();
    SendScene(ID_SCENE_SELECT);
    return 1;
}

int CAnimationScene::Leave() {
    GameApp()->ShowPointer(1);
    StopClock();
    m_frames.clear();
    return CScene::Leave();
}
