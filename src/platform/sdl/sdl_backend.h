#pragma once

#include <cstdint>
#include <ctime>
#include <memory>
#include <string>

#include "platform/platform.h"
#include "platform/screen.h"

union SDL_Event;

namespace platform {

class ScriptPlayer;
class SdlDisplay;
struct MessageBoxFace;

struct SdlOptions {
    bool windowed = false;         // a resizable 640 x 480 window instead of the whole screen
    std::string title = "도도리";  // the name the logo shows
};

// The real machine: an SDL window showing the screen, keyboard and mouse turned into the
// game's messages, the monotonic clock, message boxes. An optional script plays alongside.
class SdlBackend : public Clock, public EventPump, public Input, public Dialogs {
  public:
    SdlBackend(const SdlOptions& options, Screen& screen, ScriptPlayer* script,
               std::unique_ptr<SdlDisplay> display);
    ~SdlBackend() override;
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    uint32_t Milliseconds() override;
    void WaitForEvents(double deadlineMs) override;

    bool IsKeyDown(int virtualKey) override;
    void SetTextInput(bool on, Rect area = {}) override;
    void ShowPointer(bool shown) override;
    void SetMouseCapture(bool captured) override;

    bool MessageBox(const std::string& text, Buttons buttons) override;

  private:
    double Now() const;                // fractional milliseconds since start
    void SleepUntil(double ms) const;  // on the same count
    void ShowChanges();
    void Translate(const SDL_Event& event);
    bool TakeDisplayToggle(const SDL_Event& event);
    void PostKey(const SDL_Event& event);
    void PostMouse(const SDL_Event& event);
    void OnPadEvent(const SDL_Event& event);
    // While the left stick is off centre the pointer glides with it; when it next moves.
    bool StickHeld() const;
    void MovePointerWithStick(double now);
    void OnWindowEvent(const SDL_Event& event);
    // One event while a message box is up: its answer (a MessageBoxFace choice), or -1.
    int AnswerOf(const SDL_Event& event, const MessageBoxFace& face, bool okCancel,
                 int* highlighted);

    SdlOptions options_;
    Screen& screen_;
    ScriptPlayer* script_;
    std::unique_ptr<SdlDisplay> display_;
    timespec start_{};
    bool eventsWake_ = true;  // SDL can wait for the next event (a window system)
    bool redraw_ = true;
    bool pointerShown_ = true;
    bool captured_ = false;
    Point padPointer_{Screen::kWidth / 2, Screen::kHeight / 2};  // where the pad's A clicks
    double stickX_ = 0;                                          // -1..1, 0 inside the dead zone
    double stickY_ = 0;
    double stickMovedMs_ = 0;
};

// Starts SDL's video and events, installs the stop signals and opens the window. Returns null
// with the reason in error when SDL or the window cannot be started. The sound device opens
// SDL's audio itself.
std::unique_ptr<SdlBackend> CreateSdlBackend(const SdlOptions& options, Screen& screen,
                                             ScriptPlayer* script, std::string* error);

}  // namespace platform
