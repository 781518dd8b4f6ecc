/*
 * Checks how messages reach a window. Send runs WindowProc at once and returns its result; Post
 * stores the message until Take or Peek hands it out and Dispatch delivers it. The first three
 * tests use a queue of their own, while the last needs the shared Queue(), the one a destroyed
 * window has to vanish from.
 */
#include "platform/message_queue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/messages.h"

namespace {

using namespace platform;

// Doubling wParam gives Send a result that must come from the handler: 21 returns as 42.
class LoggingWindow : public Window {
  public:
    intptr_t WindowProc(uint32_t msg, uintptr_t wParam, intptr_t) override {
        received.push_back(msg);
        return static_cast<intptr_t>(wParam) * 2;
    }
    std::vector<uint32_t> received;
};

TEST(MessageQueue, SendRunsTheHandlerAtOnceWhilePostWaitsForDispatch) {
    MessageQueue queue;
    LoggingWindow w;
    EXPECT_EQ(queue.Send(&w, WM_COMMAND, 21), 42);
    queue.Post(&w, WM_TIMER, 1);
    EXPECT_EQ(w.received, std::vector<uint32_t>({WM_COMMAND}));
    Message m;
    ASSERT_TRUE(queue.Take(&m));
    queue.Dispatch(m);
    EXPECT_EQ(w.received, std::vector<uint32_t>({WM_COMMAND, WM_TIMER}));
    EXPECT_TRUE(queue.Empty());
}

TEST(MessageQueue, PeekFindsTheFirstMessageOfARangeAndRemovesOnlyWhenAsked) {
    MessageQueue queue;
    LoggingWindow w;
    queue.Post(&w, WM_MOUSEMOVE);
    queue.Post(&w, WM_KEYDOWN, 'A');
    queue.Post(&w, WM_KEYUP, 'A');
    Message m;
    // The range skips the mouse move posted first, which keeps its place in the queue. With kLeave
    // the key down stays too, so the next Peek finds it again.
    ASSERT_TRUE(queue.Peek(&m, WM_KEYDOWN, WM_KEYLAST, platform::MessageQueue::PeekMode::kLeave));
    EXPECT_EQ(m.msg, WM_KEYDOWN);
    ASSERT_TRUE(queue.Peek(&m, WM_KEYDOWN, WM_KEYLAST, platform::MessageQueue::PeekMode::kRemove));
    ASSERT_TRUE(queue.Peek(&m, WM_KEYDOWN, WM_KEYLAST, platform::MessageQueue::PeekMode::kRemove));
    EXPECT_EQ(m.msg, WM_KEYUP);
    EXPECT_FALSE(queue.Peek(&m, WM_KEYDOWN, WM_KEYLAST, platform::MessageQueue::PeekMode::kRemove));
    ASSERT_TRUE(queue.Take(&m));
    EXPECT_EQ(m.msg, WM_MOUSEMOVE);
}

TEST(MessageQueue, TextInputHandsItsTextToTheHandler) {
    MessageQueue queue;
    struct TextWindow : Window {
        intptr_t WindowProc(uint32_t, uintptr_t, intptr_t lParam) override {
            // For WM_TEXT_INPUT, the only message sent here, lParam is the address of a
            // std::string; the text is copied and the pointer not kept.
            text = *reinterpret_cast<const std::string*>(lParam);
            return 0;
        }
        std::string text;
    } w;
    queue.Post(&w, WM_TEXT_INPUT, 0, 0, "도도리");
    Message m;
    queue.Take(&m);
    queue.Dispatch(m);
    EXPECT_EQ(w.text, "도도리");
}

TEST(MessageQueue, MessagesOfAWindowThatGoesAwayAreDropped) {
    auto* w = new LoggingWindow;
    Queue().Post(w, WM_TIMER, 1);
    Queue().SetInputWindow(w);
    // The window is destroyed while a message for it is queued and while it holds the input. Both
    // pointers to it must go, or a later Dispatch would call into freed memory.
    delete w;
    EXPECT_EQ(Queue().InputWindow(), nullptr);
    Message m;
    EXPECT_FALSE(Queue().Peek(&m, WM_TIMER, WM_TIMER, platform::MessageQueue::PeekMode::kLeave));
}

}  // namespace
