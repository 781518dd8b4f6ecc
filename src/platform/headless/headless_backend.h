#pragma once

#include <cstdint>
#include <memory>

#include "platform/platform.h"

namespace platform {

class ScriptPlayer;

// The test backend: virtual milliseconds that jump to the next thing due, input from a script,
// no window and no device. A three-minute stage plays in well under a second.
class HeadlessBackend : public Clock, public EventPump, public Input, public Dialogs {
  public:
    explicit HeadlessBackend(ScriptPlayer* script) : script_(script) {}

    uint32_t Milliseconds() override { return now_; }
    void WaitForEvents(double deadlineMs) override;

    bool IsKeyDown(int virtualKey) override;
    void SetTextInput(bool on, Rect area = {}) override;
    void ShowPointer(bool) override {}
    void SetMouseCapture(bool) override {}

    bool MessageBox(const std::string& text, Buttons buttons) override;

  private:
    ScriptPlayer* script_;
    uint32_t now_ = 0;
};

}  // namespace platform
