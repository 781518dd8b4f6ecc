#pragma once

// A whole application on a test platform: a clock the test sets, keys the test holds down,
// message boxes answered from a list, sounds that play in the test's time, no window.

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/game_app.h"
#include "platform/headless/headless_sound_device.h"
#include "platform/platform.h"
#include "platform/screen.h"
#include "platform/trace.h"

class TestClock : public platform::Clock {
  public:
    uint32_t Milliseconds() override { return now; }
    uint32_t now = 0;
};

class TestServices : public platform::EventPump, public platform::Input, public platform::Dialogs {
  public:
    void WaitForEvents(double) override { ++waits; }
    bool IsKeyDown(int key) override { return keysDown.count(key) != 0; }
    void SetTextInput(bool on, platform::Rect = {}) override { textInput = on; }
    void ShowPointer(bool shown) override { pointerShown = shown; }
    void SetMouseCapture(bool captured) override { mouseCaptured = captured; }
    bool MessageBox(const std::string& text, platform::Buttons buttons) override;

    int waits = 0;
    std::set<int> keysDown;
    bool textInput = true;
    bool pointerShown = true;
    bool mouseCaptured = false;
    std::deque<bool> answers;        // queued answers; when empty: OK for OK-only, else Cancel
    std::vector<std::string> boxes;  // every text shown
};

// Settings, the lock and the trace go to a fresh temporary folder for each TestApp.
class TestApp {
  public:
    TestApp();
    ~TestApp();

    // InitInstance on the test platform, then the start-up messages are dropped.
    bool Start();
    // Dispatches every queued message (a quit message is left in the queue).
    void DispatchAll();
    // Advances the clock and delivers one clock message, as the idle loop would.
    void TickAt(uint32_t ms);
    // The trace's lines so far.
    std::vector<std::string> TraceLines() const;
    // How many trace lines end with event (the text after the time, or its end).
    int CountTraced(const std::string& event) const;

    std::string folder;
    TestClock clock;
    TestServices services;
    platform::HeadlessSoundDevice sound{clock};
    platform::Screen screen;
    std::unique_ptr<platform::Trace> trace;
    std::unique_ptr<platform::Platform> platform;
    std::unique_ptr<CGameApp> app;
};
