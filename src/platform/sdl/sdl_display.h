#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/letterbox.h"
#include "platform/sdl/nearest_stretch.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// The game's window: the 640 x 480 picture shown letterboxed, scaled by the nearest pixel. With
// a graphics card it is kept in one streaming texture that the card scales; otherwise the
// processor draws the changed areas straight into the window's own memory and sends only them.
class SdlDisplay {
  public:
    // Needs SDL's video subsystem. On failure returns null with the reason in error.
    static std::unique_ptr<SdlDisplay> Create(const std::string& title, bool windowed,
                                              std::string* error);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Window* Window() const { return window_; }
    // "software" when the processor draws, else SDL's name of the renderer: "opengl" ...
    std::string RendererName() const;

    // Draws the whole of a 640 x 480 0x00RRGGBB frame (rows top first), bars included, and
    // shows it.
    void Show(const uint32_t* frame);
    // Only these areas of the frame changed since it was last shown.
    void ShowAreas(const uint32_t* frame, const std::vector<Rect>& areas);
    // Between the whole screen and a window; false when the window system refuses.
    bool SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    // The window's size changed: a new letterbox and enlargement.
    void Resized();
    // The renderer lost its textures: make them again (the next Show fills them).
    bool RecreateTextures();

    // A pointer position in window coordinates, in view coordinates.
    ViewPoint ToView(int windowX, int windowY) const;
    // A rectangle of the view in window coordinates.
    SDL_Rect ToWindow(Rect view) const;

  private:
    SdlDisplay() = default;
    bool MakeFrameTexture();
    void SetIcon();
    void Upload(const uint32_t* frame, Rect area);
    void Present();
    // The processor's path: draws area of the frame into the window's memory; false when SDL
    // has no memory for the window.
    bool Draw(SDL_Surface* surface, const uint32_t* frame, Rect area);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;  // null: the processor draws into the window's surface
    SDL_Texture* frame_ = nullptr;      // 640 x 480, scaled nearest by the card
    NearestStretch stretch_;            // the view onto box_.dest, for the processor
    std::vector<uint32_t> converted_;   // a window of another pixel format: drawn here first
    Letterbox box_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
};

}  // namespace platform
