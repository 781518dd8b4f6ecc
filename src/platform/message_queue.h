#pragma once

#include <cstdint>
#include <deque>
#include <string>

namespace platform {

// Anything that receives messages: the main window and the view.
class Window {
  public:
    virtual ~Window();
    virtual intptr_t WindowProc(uint32_t msg, uintptr_t wParam, intptr_t lParam) = 0;
};

struct Message {
    Window* target = nullptr;  // null: a thread message (the quit message)
    uint32_t msg = 0;
    uintptr_t wParam = 0;
    intptr_t lParam = 0;
    std::string text;  // payload of WM_TEXT_INPUT and WM_TEXT_EDITING
};

// The one thread's message queue. Posting queues; sending runs the handler at once.
class MessageQueue {
  public:
    void Post(Window* target, uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0,
              std::string text = {});
    intptr_t Send(Window* target, uint32_t msg, uintptr_t wParam = 0, intptr_t lParam = 0);
    void PostQuit(int exitCode);

    bool Empty() const { return messages_.empty(); }
    enum class PeekMode { kLeave, kRemove };
    // Looks for the first message with msg in [first, last] (0, 0 = any); kRemove takes it.
    bool Peek(Message* out, uint32_t first, uint32_t last, PeekMode mode);
    // Takes the oldest message, if any.
    bool Take(Message* out);
    // Hands a taken message to its window; thread messages are not dispatched.
    intptr_t Dispatch(const Message& m);

    // Drops every message addressed to a window that is going away.
    void Forget(Window* target);

    // Where input and window-level events go: the view and the main window.
    void SetInputWindow(Window* view) { inputWindow_ = view; }
    void SetMainWindow(Window* frame) { mainWindow_ = frame; }
    Window* InputWindow() const { return inputWindow_; }
    Window* MainWindow() const { return mainWindow_; }

  private:
    std::deque<Message> messages_;
    Window* inputWindow_ = nullptr;
    Window* mainWindow_ = nullptr;
};

// The queue of the game's one thread.
MessageQueue& Queue();

}  // namespace platform
