/*
 * Holds posted messages in order of arrival until they are taken and Dispatch hands them to their
 * target's WindowProc; Send skips the queue and calls that handler directly. Messages carry bare
 * Window pointers, so a window's destructor calls Forget to keep the queue from reaching a window
 * that is gone.
 */
#include "platform/message_queue.h"

#include <algorithm>
#include <utility>

#include "platform/messages.h"

namespace platform {

Window::~Window() {
    Queue().Forget(this);
}

void MessageQueue::Post(Window* target, uint32_t msg, uintptr_t wParam, intptr_t lParam,
                        std::string text) {
    messages_.push_back(Message{target, msg, wParam, lParam, std::move(text)});
}

intptr_t MessageQueue::Send(Window* target, uint32_t msg, uintptr_t wParam, intptr_t lParam) {
    if (target == nullptr) return 0;
    return target->WindowProc(msg, wParam, lParam);
}

void MessageQueue::PostQuit(int exitCode) {
    // The null target makes Dispatch pass over it, so the code that takes messages has to look for
    // WM_QUIT itself; the exit code travels in wParam.
    messages_.push_back(Message{nullptr, WM_QUIT, static_cast<uintptr_t>(exitCode), 0, {}});
}

bool MessageQueue::Peek(Message* out, uint32_t first, uint32_t last, PeekMode mode) {
    auto matches = [&](const Message& m) {
        return (first == 0 && last == 0) || (m.msg >= first && m.msg <= last);
    };
    // Messages outside the range stay where they are, so a later match can overtake earlier ones.
    auto it = std::find_if(messages_.begin(), messages_.end(), matches);
    if (it == messages_.end()) return false;
    if (out != nullptr) *out = *it;
    if (mode == PeekMode::kRemove) messages_.erase(it);
    return true;
}

bool MessageQueue::Take(Message* out) {
    return Peek(out, 0, 0, PeekMode::kRemove);
}

intptr_t MessageQueue::Dispatch(const Message& m) {
    if (m.target == nullptr) return 0;
    // Text input hands its handler the text itself, valid for the call.
    const bool text = m.msg == WM_TEXT_INPUT || m.msg == WM_TEXT_EDITING;
    intptr_t lParam = text ? reinterpret_cast<intptr_t>(&m.text) : m.lParam;
    return m.target->WindowProc(m.msg, m.wParam, lParam);
}

void MessageQueue::Forget(Window* target) {
    std::erase_if(messages_, [target](const Message& m) { return m.target == target; });
    if (inputWindow_ == target) inputWindow_ = nullptr;
    if (mainWindow_ == target) mainWindow_ = nullptr;
}

MessageQueue& Queue() {
    static MessageQueue queue;
    return queue;
}

}  // namespace platform
