#include "platform/sdl/sdl_backend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/display_preference.h"
#include "platform/message_queue.h"
#include "platform/pad.h"
#include "platform/screen.h"
#include "platform/script.h"
#include "platform/sdl/compose_cache.h"
#include "platform/sdl/key_map.h"
#include "platform/sdl/sdl_display.h"
#include "platform/stop_signals.h"

namespace platform {

namespace {

// Waits longer than this are cut so that a stop request is seen within a quarter of a second
// (SDL's wait goes on through a signal); a menu at rest then wakes four times a second.
constexpr int kLongestWaitMs = 250;
// SDL waits for events in whole milliseconds, and may wake a little after its time: it waits
// until this much before a deadline, and the rest is one precise sleep.
constexpr double kWakeMarginMs = 0.3;
// The left stick: how far it must lean to count, how fast it moves the pointer at full lean
// (view pixels a second), and how often the pointer steps meanwhile.
constexpr double kStickDeadZone = 0.25;
constexpr double kStickSpeed = 400;
constexpr double kStickStepMs = 16;

void Post(Window* target, uint32_t msg, uintptr_t wParam, intptr_t lParam, std::string text = {}) {
    // Before the game has its windows there is nobody to tell.
    if (target) Queue().Post(target, msg, wParam, lParam, std::move(text));
}

}  // namespace

SdlBackend::SdlBackend(const SdlOptions& options, Screen& screen, ScriptPlayer* script,
                       std::unique_ptr<SdlDisplay> display)
    : options_(options), screen_(screen), script_(script), display_(std::move(display)) {
    clock_gettime(CLOCK_MONOTONIC, &start_);
    const char* video = SDL_GetCurrentVideoDriver();
    eventsWake_ = video == nullptr ||
                  (SDL_strcmp(video, "dummy") != 0 && SDL_strcmp(video, "offscreen") != 0);
    // Letter keys must reach the game as keys until a name field asks for text.
    SDL_StopTextInput();
    // Until the game first waits, what it draws is shown at once: the first scene's picture
    // is on the screen while its music converts and its movie opens.
    screen_.SetPresentedHook([this] { ShowChanges(); });
}

SdlBackend::~SdlBackend() {
    screen_.SetPresentedHook(nullptr);
    display_.reset();
    SDL_Quit();
}

double SdlBackend::Now() const {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start_.tv_sec) * 1000.0 + (now.tv_nsec - start_.tv_nsec) / 1e6;
}

void SdlBackend::SleepUntil(double ms) const {
    const long long ns = start_.tv_sec * 1'000'000'000LL + start_.tv_nsec + std::llround(ms * 1e6);
    const timespec at{static_cast<time_t>(ns / 1'000'000'000),
                      static_cast<long>(ns % 1'000'000'000)};
    clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &at, nullptr);
}

uint32_t SdlBackend::Milliseconds() {
    return static_cast<uint32_t>(Now());
}

void SdlBackend::ShowChanges() {
    const std::vector<Rect> areas = screen_.TakeChangedAreas();
    // The whole window after it was uncovered, resized or reset; else only what changed.
    if (redraw_) {
        display_->Show(screen_.Frame());
        redraw_ = false;
    } else if (!areas.empty()) {
        display_->ShowAreas(screen_.Frame(), areas);
    }
}

void SdlBackend::WaitForEvents(double deadlineMs) {
    MessageQueue& queue = Queue();
    // The game reads whole milliseconds: the deadline is reached when that count gets there.
    const double deadline = deadlineMs >= 0 ? std::ceil(deadlineMs) : -1.0;
    screen_.SetPresentedHook(nullptr);  // from now on each wait shows what changed
    ShowChanges();
    for (;;) {
        SDL_Event event;
        while (SDL_PollEvent(&event)) Translate(event);
        // A stop before the main window exists waits for it.
        if (queue.MainWindow() && TakeStopRequest()) Post(queue.MainWindow(), WM_CLOSE, 0, 0);
        double now = Now();
        if (script_) script_->RunDue(static_cast<uint32_t>(now));
        if (redraw_) ShowChanges();
        if (!queue.Empty()) return;
        if (deadline >= 0 && now >= deadline) return;

        if (StickHeld() && now >= stickMovedMs_ + kStickStepMs) MovePointerWithStick(now);
        if (!queue.Empty()) return;
        double until = deadline >= 0 ? deadline : std::numeric_limits<double>::infinity();
        if (script_) until = std::min(until, script_->NextTime());
        if (StickHeld()) until = std::min(until, stickMovedMs_ + kStickStepMs);
        const double remaining = until - now;
        const int ms =
            static_cast<int>(std::min(remaining - kWakeMarginMs, double(kLongestWaitMs)));
        if (ms >= 1 && !eventsWake_) {
            // SDL's drivers without a window system have nothing to wait on and would poll
            // every millisecond: a plain sleep instead, cut as a wait is.
            SleepUntil(now + ms);
        } else if (ms >= 1) {
            if (SDL_WaitEventTimeout(&event, ms)) Translate(event);
        } else if (remaining > 0) {
            // The last stretch, under 1.3 ms: an event meanwhile waits at most that long.
            SleepUntil(until);
        }
    }
}

void SdlBackend::Translate(const SDL_Event& event) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            PostKey(event);
            break;
        case SDL_MOUSEMOTION:
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            PostMouse(event);
            break;
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
        case SDL_CONTROLLERAXISMOTION:
            OnPadEvent(event);
            break;
        case SDL_TEXTINPUT:
            Post(Queue().InputWindow(), WM_TEXT_INPUT, 0, 0, event.text.text);
            break;
        case SDL_TEXTEDITING:
            Post(Queue().InputWindow(), WM_TEXT_EDITING, 0, 0, event.edit.text);
            break;
        case SDL_WINDOWEVENT:
            OnWindowEvent(event);
            break;
        case SDL_RENDER_TARGETS_RESET:
            redraw_ = true;
            break;
        case SDL_RENDER_DEVICE_RESET:
            display_->RecreateTextures();
            redraw_ = true;
            break;
        default:
            // SDL_QUIT among them (it follows the window's close, handled above): the game is
            // left only through its own exit questions.
            break;
    }
}

// F11 and Alt+Enter switch between the whole screen and a window; no scene sees them (Enter is a
// key of the stages).
bool SdlBackend::TakeDisplayToggle(const SDL_Event& event) {
    const SDL_Keycode sym = event.key.keysym.sym;
    const bool toggle =
        sym == SDLK_F11 || (sym == SDLK_RETURN && (event.key.keysym.mod & KMOD_ALT));
    if (!toggle) return false;
    if (event.type == SDL_KEYDOWN && !event.key.repeat) {
        const bool fullScreen = !display_->IsFullScreen();
        if (display_->SetFullScreen(fullScreen)) WriteFullScreenPreference(fullScreen);
        redraw_ = true;
    }
    return true;
}

void SdlBackend::PostKey(const SDL_Event& event) {
    if (TakeDisplayToggle(event)) return;
    const SDL_Scancode scancode = event.key.keysym.scancode;
    VirtualKey key = MapKey(event.key.keysym.sym);
    const int place = LetterAtPlace(scancode);
    // A letter key of a layout without Latin letters still reaches the game by its place.
    if (key.code == 0 && place != 0) key.code = place;
    if (scancode == SDL_SCANCODE_LANG1) key.code = VK_HANGUL;
    if (key.code == 0) return;
    bool down = event.type == SDL_KEYDOWN;
    intptr_t flags = (key.extended ? KEY_EXTENDED : 0) | KeyPlaceParam(place);
    // A key going up was down before; a key going down was already down only on auto-repeat.
    if (!down || event.key.repeat) flags |= KEY_WAS_DOWN;
    Post(Queue().InputWindow(), down ? WM_KEYDOWN : WM_KEYUP, key.code, flags);
}

void SdlBackend::OnPadEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED:
            SDL_GameControllerOpen(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            if (SDL_GameController* pad = SDL_GameControllerFromInstanceID(event.cdevice.which))
                SDL_GameControllerClose(pad);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            PostPadButton(MapPadButton(event.cbutton.button),
                          event.type == SDL_CONTROLLERBUTTONDOWN, padPointer_);
            break;
        case SDL_CONTROLLERAXISMOTION: {
            const double value = event.caxis.value / 32767.0;
            const double held = std::abs(value) < kStickDeadZone ? 0 : std::clamp(value, -1.0, 1.0);
            const bool wasHeld = StickHeld();
            // The lean so far moves the pointer first, however late this change is read.
            if (wasHeld) MovePointerWithStick(Now());
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) stickX_ = held;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) stickY_ = held;
            if (!wasHeld) stickMovedMs_ = Now();
            break;
        }
        default:
            break;
    }
}

bool SdlBackend::StickHeld() const {
    return stickX_ != 0 || stickY_ != 0;
}

void SdlBackend::MovePointerWithStick(double now) {
    const double seconds = (now - stickMovedMs_) / 1000.0;
    stickMovedMs_ = now;
    const int x =
        std::clamp(padPointer_.x + static_cast<int>(std::lround(stickX_ * kStickSpeed * seconds)),
                   0, Screen::kWidth - 1);
    const int y =
        std::clamp(padPointer_.y + static_cast<int>(std::lround(stickY_ * kStickSpeed * seconds)),
                   0, Screen::kHeight - 1);
    if (x == padPointer_.x && y == padPointer_.y) return;
    padPointer_ = Point{x, y};
    const SDL_Rect at = display_->ToWindow(Rect{x, y, x + 1, y + 1});
    SDL_WarpMouseInWindow(display_->Window(), at.x, at.y);
    Post(Queue().InputWindow(), WM_MOUSEMOVE, 0, MakePointParam(x, y));
}

void SdlBackend::PostMouse(const SDL_Event& event) {
    Window* view = Queue().InputWindow();
    if (event.type == SDL_MOUSEMOTION) {
        bool leftDown = (event.motion.state & SDL_BUTTON_LMASK) != 0;
        ViewPoint p = display_->ToView(event.motion.x, event.motion.y);
        // The pad's A clicks wherever the pointer is, however it got there.
        if (p.inView) padPointer_ = Point{p.x, p.y};
        // Over the bars the pointer is off the view, unless a drag started on it.
        if (p.inView || leftDown) {
            Post(view, WM_MOUSEMOVE, leftDown ? 1 : 0, MakePointParam(p.x, p.y));
        }
        return;
    }
    if (event.button.button != SDL_BUTTON_LEFT) return;
    ViewPoint p = display_->ToView(event.button.x, event.button.y);
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        // A press on the bars lands beside the picture: it hits no button, and a screen that
        // takes a click anywhere (a movie skipped) takes it there too.
        Post(view, WM_LBUTTONDOWN, 1, MakePointParam(p.x, p.y));
    } else {
        // Released anywhere: the view decides whether it was holding the button.
        Post(view, WM_LBUTTONUP, 0, MakePointParam(p.x, p.y));
    }
}

void SdlBackend::OnWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            Post(Queue().MainWindow(), WM_ACTIVATEAPP, 1, 0);
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            Post(Queue().MainWindow(), WM_ACTIVATEAPP, 0, 0);
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            display_->Resized();
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            redraw_ = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            // In a window the desktop's close asks the child; over the whole screen, as the
            // system's own shortcuts, it does nothing.
            if (!display_->IsFullScreen()) Post(Queue().MainWindow(), WM_CLOSE_REQUEST, 0, 0);
            break;
        default:
            break;
    }
}

bool SdlBackend::IsKeyDown(int virtualKey) {
    if (script_ && script_->IsKeyDown(virtualKey)) return true;
    int count = 0;
    const Uint8* state = SDL_GetKeyboardState(&count);
    for (int scancode = 0; scancode < count; ++scancode) {
        if (state[scancode] &&
            KeyMatches(SDL_GetKeyFromScancode(static_cast<SDL_Scancode>(scancode)), virtualKey)) {
            return true;
        }
    }
    return false;
}

void SdlBackend::SetTextInput(bool on, Rect area) {
    if (script_) script_->SetTextInput(on);
    if (on) {
        SDL_Rect where = display_->ToWindow(area);
        SDL_SetTextInputRect(&where);
        SDL_StartTextInput();
    } else {
        SDL_StopTextInput();
    }
}

void SdlBackend::ShowPointer(bool shown) {
    pointerShown_ = shown;
    SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlBackend::SetMouseCapture(bool captured) {
    captured_ = captured;
    SDL_CaptureMouse(captured ? SDL_TRUE : SDL_FALSE);
}

std::unique_ptr<SdlBackend> CreateSdlBackend(const SdlOptions& options, Screen& screen,
                                             ScriptPlayer* script, std::string* error) {
    // SIGTERM and SIGINT are ours: they close the game the way its exit does.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // The window's class is the menu entry's, so a desktop matches the two (SDL reads it from the
    // environment; one set by the user wins).
    setenv("SDL_VIDEO_X11_WMCLASS", DODOREE_APP_ID, 0);
    UseComposeCache();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        *error = std::string("cannot start SDL: ") + SDL_GetError();
        return nullptr;
    }
    // Game pads are welcome but not needed: without the subsystem the game plays on.
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    InstallStopSignals();
    std::unique_ptr<SdlDisplay> display =
        SdlDisplay::Create(options.title, options.windowed, error);
    if (!display) {
        SDL_Quit();
        return nullptr;
    }
    return std::make_unique<SdlBackend>(options, screen, script, std::move(display));
}

}  // namespace platform
