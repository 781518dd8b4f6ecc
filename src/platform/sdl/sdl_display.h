#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/sdl/letterbox.h"

struct SDL_Rect;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Window;

namespace platform {

// The game's window: the 640 x 480 picture kept in one streaming texture and shown
// letterboxed, enlarged sharp by a whole factor and then smoothed to the exact size.
class SdlDisplay {
  public:
    // Needs SDL's video subsystem. On failure returns null with the reason in error.
    static std::unique_ptr<SdlDisplay> Create(const std::string& title, bool windowed,
                                              std::string* error);
    ~SdlDisplay();
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    SDL_Window* Window() const { return window_; }
    // SDL's name of the renderer in use: "software", "opengl" ...
    std::string RendererName() const;

    // Copies area of a 640 x 480 0x00RRGGBB frame (rows top first) into the picture.
    void Upload(const uint32_t* frame, Rect area);
    // Draws the picture into the window and shows it.
    void Show();
    // Shows only these areas of the picture where the window can take them alone (the
    // processor draws it at 1:1); elsewhere the whole picture.
    void ShowAreas(const std::vector<Rect>& areas);
    // Between the whole screen and a window; false when the window system refuses.
    bool SetFullScreen(bool fullScreen);
    bool IsFullScreen() const;
    // The window's size changed: a new letterbox and enlargement.
    void Resized();
    // The renderer lost its textures: make them again (the caller uploads the whole frame).
    bool RecreateTextures();

    // A pointer position in window coordinates, in view coordinates.
    ViewPoint ToView(int windowX, int windowY) const;
    // A rectangle of the view in window coordinates.
    SDL_Rect ToWindow(Rect view) const;

  private:
    SdlDisplay() = default;
    bool MakeFrameTexture();
    void SetIcon();
    void MakeSharpTexture();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* frame_ = nullptr;  // 640 x 480, scaled nearest
    bool software_ = false;         // the renderer draws with the processor
    SDL_Texture* sharp_ = nullptr;  // the whole-factor enlargement, scaled linear; null: none
    Letterbox box_;
    int outputWidth_ = 0;
    int outputHeight_ = 0;
};

}  // namespace platform
