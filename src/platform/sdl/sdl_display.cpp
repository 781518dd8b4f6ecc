#include "platform/sdl/sdl_display.h"

#include <SDL.h>
#include <png.h>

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
            SDL_DestroyRenderer(display->renderer_);
            display->renderer_ = nullptr;
        }
    }
    if (!display->renderer_) {
        // Otherwise SDL would show the software renderer's window memory through an OpenGL
        // texture, emulated where there is no card: a tenth of a core more while a stage plays.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        display->renderer_ = SDL_CreateRenderer(display->window_, -1, SDL_RENDERER_SOFTWARE);
    }
    if (!display->renderer_) {
        *error = std::string("cannot create a renderer: ") + SDL_GetError();
        return nullptr;
    }
    SDL_RendererInfo info{};
    display->software_ =
        SDL_GetRendererInfo(display->renderer_, &info) != 0 || (info.flags & SDL_RENDERER_SOFTWARE);
    if (!display->RecreateTextures()) {
        *error = std::string("cannot create the picture texture: ") + SDL_GetError();
        return nullptr;
    }
    return display;
}

SdlDisplay::~SdlDisplay() {
    if (sharp_) SDL_DestroyTexture(sharp_);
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
        image.format = PNG_FORMAT_RGBA;
        std::vector<uint8_t> pixels(PNG_IMAGE_SIZE(image));
        const bool read = png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr) != 0;
        if (!read) continue;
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
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_, &info) == 0 ? info.name : "";
}

bool SdlDisplay::SetFullScreen(bool fullScreen) {
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        return false;
    if (!fullScreen) SDL_SetWindowResizable(window_, SDL_TRUE);
    Resized();
    return true;
}

bool SdlDisplay::IsFullScreen() const {
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

bool SdlDisplay::RecreateTextures() {
    if (sharp_) SDL_DestroyTexture(sharp_);
    if (frame_) SDL_DestroyTexture(frame_);
    sharp_ = nullptr;
    frame_ = nullptr;
    if (!MakeFrameTexture()) return false;
    Resized();
    return true;
}

bool SdlDisplay::MakeFrameTexture() {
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
    if (SDL_GetRendererOutputSize(renderer_, &outputWidth_, &outputHeight_) != 0) {
        SDL_GetWindowSize(window_, &outputWidth_, &outputHeight_);
    }
    Letterbox box = FitView(outputWidth_, outputHeight_);
    bool sameSharp = sharp_ && box.scale == box_.scale;
    box_ = box;
    if (!sameSharp) MakeSharpTexture();
}

void SdlDisplay::MakeSharpTexture() {
    if (sharp_) SDL_DestroyTexture(sharp_);
    sharp_ = nullptr;
    if (box_.scale == 1 && box_.dest.Width() == Screen::kWidth) return;  // shown 1:1
    // Without a graphics card the two scaling steps cost more than half a core while a stage
    // plays; one nearest step keeps the pixels sharp at a fraction of that.
    if (software_) return;
    sharp_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_TARGET,
                               box_.IntermediateWidth(), box_.IntermediateHeight());
    // Without target textures the picture is still shown, scaled nearest in one step.
    if (sharp_) SDL_SetTextureScaleMode(sharp_, SDL_ScaleModeLinear);
}

void SdlDisplay::Upload(const uint32_t* frame, Rect area) {
    area = area.Intersection(Rect{0, 0, Screen::kWidth, Screen::kHeight});
    if (area.IsEmpty()) return;
    SDL_Rect r{area.left, area.top, area.Width(), area.Height()};
    SDL_UpdateTexture(frame_, &r, frame + area.top * Screen::kWidth + area.left,
                      Screen::kWidth * static_cast<int>(sizeof(uint32_t)));
}

void SdlDisplay::Show() {
    SDL_Texture* source = frame_;
    if (sharp_) {
        SDL_SetRenderTarget(renderer_, sharp_);
        SDL_RenderCopy(renderer_, frame_, nullptr, nullptr);
        SDL_SetRenderTarget(renderer_, nullptr);
        source = sharp_;
    }
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);
    SDL_Rect dest{box_.dest.left, box_.dest.top, box_.dest.Width(), box_.dest.Height()};
    SDL_RenderCopy(renderer_, source, nullptr, &dest);
    SDL_RenderPresent(renderer_);
}

void SdlDisplay::ShowAreas(const std::vector<Rect>& areas) {
    // Scaled, a part drawn alone could land a pixel off the whole picture's sampling; and a
    // graphics card redraws the whole window at no cost to the processor.
    if (!software_ || sharp_ || box_.dest.Width() != Screen::kWidth ||
        box_.dest.Height() != Screen::kHeight) {
        Show();
        return;
    }
    std::vector<SDL_Rect> window;
    for (const Rect& area : areas) {
        const SDL_Rect from{area.left, area.top, area.Width(), area.Height()};
        const SDL_Rect to{box_.dest.left + area.left, box_.dest.top + area.top, area.Width(),
                          area.Height()};
        SDL_RenderCopy(renderer_, frame_, &from, &to);
        window.push_back(to);
    }
    // The processor's renderer draws into the window's own surface: once its drawing is done,
    // only those parts go to the window system.
    if (SDL_RenderFlush(renderer_) != 0 ||
        SDL_UpdateWindowSurfaceRects(window_, window.data(), static_cast<int>(window.size())) !=
            0) {
        Show();
    }
}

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
    return SDL_Rect{x(view.left), y(view.top), x(view.right) - x(view.left),
                    y(view.bottom) - y(view.top)};
}

ViewPoint SdlDisplay::ToView(int windowX, int windowY) const {
    // Window coordinates differ from output pixels only on high-density screens.
    int windowWidth = 0, windowHeight = 0;
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    if (windowWidth > 0 && windowHeight > 0 &&
        (windowWidth != outputWidth_ || windowHeight != outputHeight_)) {
        windowX = static_cast<int>(static_cast<long long>(windowX) * outputWidth_ / windowWidth);
        windowY = static_cast<int>(static_cast<long long>(windowY) * outputHeight_ / windowHeight);
    }
    return WindowToView(box_, windowX, windowY);
}

}  // namespace platform
