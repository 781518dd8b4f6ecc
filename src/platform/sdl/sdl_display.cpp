/*
 * Owns the game window and puts the fixed-size picture into it, scaled by nearest pixel into box_.
 * Create settles on one of two paths, and renderer_ records which: set, the picture goes through a
 * streaming texture that the renderer scales; null, NearestStretch scales it straight into the
 * window's surface. Show and ShowAreas branch on that pointer. Resized derives box_ and stretch_
 * from the output size, and both the drawing and the pointer mapping in ToWindow and ToView rest
 * on them, so it has to run after a change of size before the next picture.
 */
#include "platform/sdl/sdl_display.h"

#include <SDL.h>
#include <png.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/screen.h"
#include "platform/sdl/render_path.h"

namespace platform {

namespace {

// True when the current OpenGL context is a software rasteriser.
bool IsEmulatedGraphics() {
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    // With no current context there is nothing to ask, so a renderer that does not use OpenGL
    // counts as not emulated and is kept.
    if (getString == nullptr || SDL_GL_GetCurrentContext() == nullptr) return false;
    const unsigned char* name = getString(kGlRenderer);
    if (name == nullptr) return false;
    std::string renderer(reinterpret_cast<const char*>(name));
    for (const char* emulated : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (renderer.find(emulated) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

// Returns null with error filled in on failure; the half-built display is then released by its
// destructor, which skips whatever is still null. The window comes first because ReadRenderFacts
// queries the X server through it. A renderer that cannot be created is no failure: the surface
// path takes over.
std::unique_ptr<SdlDisplay> SdlDisplay::Create(const std::string& title, bool windowed,
                                               std::string* error) {
    std::unique_ptr<SdlDisplay> display(new SdlDisplay);
    Uint32 flags = windowed ? SDL_WINDOW_RESIZABLE : SDL_WINDOW_FULLSCREEN_DESKTOP;
    display->window_ =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                         Screen::kWidth, Screen::kHeight, flags);
    if (!display->window_) {
        *error = std::string("cannot create the window: ") + SDL_GetError();
        return nullptr;
    }
    display->SetIcon();
    const RenderFacts facts = ReadRenderFacts(display->window_);
    if (ChooseRenderPath(facts) == RenderPath::kAccelerated) {
        // No vsync: presenting must never hold up the frame clock.
        display->renderer_ = SDL_CreateRenderer(
            display->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        // A card was guessed, yet OpenGL is emulated: the processor's path is far cheaper.
        if (display->renderer_ && facts.renderDriver.empty() && IsEmulatedGraphics()) {
            // The renderer has to go before the window's surface is asked for, as SDL does not
            // allow both on one window. Setting the pointer to null selects the fallback below and
            // keeps the destructor from destroying it twice.
            SDL_DestroyRenderer(display->renderer_);
            display->renderer_ = nullptr;
        }
    }
    if (!display->renderer_) {
        // The processor draws into the window's own memory, which SDL sends to the window
        // system. Otherwise SDL would show that memory through an OpenGL texture, emulated where
        // there is no card: a tenth of a core more while a stage plays.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        // Only a test that a surface can be had. The pointer is not kept, because a resize
        // invalidates it; each later use fetches it again.
        if (SDL_GetWindowSurface(display->window_) == nullptr) {
            *error = std::string("cannot draw into the window: ") + SDL_GetError();
            return nullptr;
        }
    }
    // Needed on the surface path too: no texture is made there, but this call runs Resized, which
    // gives box_ and stretch_ their first values.
    if (!display->RecreateTextures()) {
        *error = std::string("cannot create the picture texture: ") + SDL_GetError();
        return nullptr;
    }
    return display;
}

SdlDisplay::~SdlDisplay() {
    // Texture, renderer, window: each depends on the next, and destroying the renderer would also
    // free its textures, leaving frame_ dangling.
    if (frame_) SDL_DestroyTexture(frame_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
}

// The menu entry's icon, where an installed game (share/icons beside share/games) or the build
// tree (icons/ beside Data) keeps it; the working directory is the data's folder. A window
// without it still plays.
void SdlDisplay::SetIcon() {
    const std::string name = std::string("64x64/apps/") + DODOREE_APP_ID + ".png";
    for (const std::string& path : {"../../icons/hicolor/" + name, "icons/" + name}) {
        png_image image{};
        image.version = PNG_IMAGE_VERSION;
        if (!png_image_begin_read_from_file(&image, path.c_str())) continue;
        // The format must be set before PNG_IMAGE_SIZE, which computes the byte count from it: a
        // 64 x 64 icon in RGBA takes 64 * 64 * 4 = 16384 bytes.
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        const bool read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
        if (!read) continue;
        // The surface borrows the memory of pixels instead of copying it, so it must be freed
        // before the vector goes out of scope. SDL keeps its own copy of the icon.
        SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), static_cast<int>(image.width), static_cast<int>(image.height), 32,
            static_cast<int>(image.width * 4), SDL_PIXELFORMAT_RGBA32);
        if (icon == nullptr) continue;
        SDL_SetWindowIcon(window_, icon);
        SDL_FreeSurface(icon);
        return;
    }
}

std::string SdlDisplay::RendererName() const {
    if (renderer_ == nullptr) return "software";
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

bool SdlDisplay::SetFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    // A window created for the whole screen never had the resizable flag, so it is given on the
    // way back to a window.
    if (!fullScreen) SDL_SetWindowResizable(window_, SDL_TRUE);
    // Refits the picture at once instead of waiting for the size event.
    Resized();
    return true;
}

bool SdlDisplay::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

// Also the recovery after a device reset. The new texture is black, so the caller must show a
// whole frame afterwards; changed areas alone would leave the rest black. frame_ is cleared first
// so that a failure leaves no pointer to a destroyed texture.
bool SdlDisplay::RecreateTextures() {
    if (frame_) SDL_DestroyTexture(frame_);
    frame_ = nullptr;
    if (renderer_ && !MakeFrameTexture()) return false;
    Resized();
    return true;
}

bool SdlDisplay::MakeFrameTexture() {
    // Despite its name RGB888 takes 32 bits a pixel, which is why uint32_t frames can be uploaded
    // unconverted.
    frame_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               Screen::kWidth, Screen::kHeight);
    if (!frame_) return false;
    SDL_SetTextureScaleMode(frame_, SDL_ScaleModeNearest);
    // Start black rather than with whatever the driver had in the memory.
    Rect all{0, 0, Screen::kWidth, Screen::kHeight};
    std::unique_ptr<uint32_t[]> black(new uint32_t[Screen::kWidth * Screen::kHeight]());
    Upload(black.get(), all);
    return true;
}

void SdlDisplay::Resized() {
    if (renderer_) {
        // Output pixels, not window coordinates: the two differ on high-density screens, and box_
        // is measured in output pixels.
        if (SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_) != 0)
            SDL_GetWindowSize(window_, &outputWidth_, &outputHeight_);
    } else if (SDL_Surface* surface = SDL_GetWindowSurface(window_)) {
        outputWidth_ = surface->w;
        outputHeight_ = surface->h;
    } else {
        SDL_GetWindowSize(window_, &outputWidth_, &outputHeight_);
    }
    box_ = FitView(outputWidth_, outputHeight_);
    stretch_ =
        NearestStretch(Screen::kWidth, Screen::kHeight, box_.dest.Width(), box_.dest.Height());
}

void SdlDisplay::Upload(const uint32_t* frame, Rect area) {
    // Clipping keeps the source pointer below inside the frame, even for an area reaching past the
    // picture.
    area = area.Intersection(Rect{0, 0, Screen::kWidth, Screen::kHeight});
    if (area.IsEmpty()) return;
    SDL_Rect r{area.left, area.top, area.Width(), area.Height()};
    // Points at the area's first pixel while the pitch stays that of a full row: in a picture 640
    // wide, an area at left 10, top 2 starts at 2 * 640 + 10 = 1290.
    SDL_UpdateTexture(frame_, &r, frame + area.top * Screen::kWidth + area.left,
                      Screen::kWidth * static_cast<int>(sizeof(uint32_t)));
}

// The card scales the whole picture in one nearest step; it costs the processor nothing.
void SdlDisplay::Present() {
    // The back buffer's content is undefined after a present, so the bars are cleared and the
    // whole texture copied again even when one small area changed.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dest{box_.dest.left, box_.dest.top, box_.dest.Width(), box_.dest.Height()};
    SDL_RenderCopy(renderer_, frame_, nullptr, &dest);
    SDL_RenderPresent(renderer_);
}

// Draws one area into the surface's memory without sending it to the window; the caller does that.
// False means the surface is smaller than box_, where writing would run past its end, or that the
// conversion failed. An area that covers no destination pixel counts as success.
bool SdlDisplay::Draw(SDL_Surface* surface, const uint32_t* frame, Rect area) {
    if (surface->w < box_.dest.right || surface->h < box_.dest.bottom) return false;
    const bool direct = surface->format->format == SDL_PIXELFORMAT_RGB888;
    const int width = box_.dest.Width();
    // Measured from the corner of box_, not of the window, so the box's offset is added wherever
    // surface memory is addressed.
    const Rect out = stretch_.DestOf(area);
    if (out.IsEmpty()) return true;
    auto* pixels = static_cast<uint8_t*>(surface->pixels);
    if (direct) {
        uint8_t* origin = pixels + static_cast<ptrdiff_t>(box_.dest.top) * surface->pitch +
                          box_.dest.left * static_cast<ptrdiff_t>(sizeof(uint32_t));
        stretch_.Draw(frame, Screen::kWidth, area, origin, surface->pitch);
        return true;
    }
    // A window of another depth: drawn in the game's format, then converted by SDL.
    converted_.resize(static_cast<size_t>(width) * box_.dest.Height());
    const int pitch = width * static_cast<int>(sizeof(uint32_t));
    // The buffer holds the whole scaled picture, so the area lands at the same coordinates as on
    // the direct path, and just the out part is converted.
    stretch_.Draw(frame, Screen::kWidth, area, reinterpret_cast<uint8_t*>(converted_.data()),
                  pitch);
    const uint32_t* from = &converted_[static_cast<size_t>(out.top) * width + out.left];
    uint8_t* to =
        pixels + static_cast<ptrdiff_t>(box_.dest.top + out.top) * surface->pitch +
        static_cast<ptrdiff_t>(box_.dest.left + out.left) * surface->format->BytesPerPixel;
    return SDL_ConvertPixels(out.Width(), out.Height(), SDL_PIXELFORMAT_RGB888, from, pitch,
                             surface->format->format, to, surface->pitch) == 0;
}

void SdlDisplay::Show(const uint32_t* frame) {
    const Rect all{0, 0, Screen::kWidth, Screen::kHeight};
    if (renderer_) {
        Upload(frame, all);
        Present();
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    // Draw writes inside box_ alone, so the bars need this fill. If Draw then fails nothing is
    // sent, and the window keeps its last picture.
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    if (Draw(surface, frame, all)) SDL_UpdateWindowSurface(window_);
}

void SdlDisplay::ShowAreas(const uint32_t* frame, const std::vector<Rect>& areas) {
    if (renderer_) {
        for (const Rect& area : areas) Upload(frame, area);
        Present();
        return;
    }
    SDL_Surface* surface = SDL_GetWindowSurface(window_);
    if (surface == nullptr) return;
    std::vector<SDL_Rect> window;
    for (const Rect& area : areas) {
        // One area that cannot be drawn gives up the partial update; Show fetches the surface
        // again and tries the whole picture.
        if (!Draw(surface, frame, area)) return Show(frame);
        const Rect out = stretch_.DestOf(area);
        // Happens when the picture is reduced: at half size the samples fall on source columns 1,
        // 3, 5 and so on, so an area covering just column 2 shows nowhere.
        if (out.IsEmpty()) continue;
        window.push_back(SDL_Rect{box_.dest.left + out.left, box_.dest.top + out.top, out.Width(),
                                  out.Height()});
    }
    if (window.empty()) return;
    // The rectangles go out in a single call; if it fails, the whole picture is drawn and sent
    // instead.
    if (SDL_UpdateWindowSurfaceRects(window_, window.data(), static_cast<int>(window.size())) != 0)
        Show(frame);
}

// The reverse of ToView, in two steps: view to output pixels, then to window coordinates. With a
// box 1440 wide at left 240, view x 320 of 640 gives 240 + 720 = 960; if the output is 1920 wide
// and the window 960, the result is 480.
SDL_Rect SdlDisplay::ToWindow(Rect view) const {
    int windowWidth = outputWidth_, windowHeight = outputHeight_;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    const auto x = [&](int v) {
        long long out = box_.dest.left + 1LL * v * box_.dest.Width() / Screen::kWidth;
        return static_cast<int>(outputWidth_ > 0 ? out * windowWidth / outputWidth_ : out);
    };
    const auto y = [&](int v) {
        long long out = box_.dest.top + 1LL * v * box_.dest.Height() / Screen::kHeight;
        return static_cast<int>(outputHeight_ > 0 ? out * windowHeight / outputHeight_ : out);
    };
    // Sizes are differences of mapped edges, so rectangles that touch in the view still touch
    // after rounding.
    return SDL_Rect{x(view.left), y(view.top), x(view.right) - x(view.left),
                    y(view.bottom) - y(view.top)};
}

ViewPoint SdlDisplay::ToView(int windowX, int windowY) const {
    // Window coordinates differ from output pixels only on high-density screens.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth > 0 && windowHeight > 0 &&
        (windowWidth != outputWidth_ || windowHeight != outputHeight_)) {
        // box_ is in output pixels, so the point is converted before the lookup: x 480 in a window
        // 960 wide with 1920 output pixels becomes 960.
        windowX = static_cast<int>(static_cast<long long>(windowX) * outputWidth_ / windowWidth);
        windowY = static_cast<int>(static_cast<long long>(windowY) * outputHeight_ / windowHeight);
    }
    return WindowToView(box_, windowX, windowY);
}

}  // namespace platform
