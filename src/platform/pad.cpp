/*
 * Turns game pad buttons into the keyboard and mouse messages they stand for. PadButtonNamed finds
 * a button by its spelled-out name, and PostPadButton posts one message, or none, to the input
 * window for its press or release.
 */
#include "platform/pad.h"

#include "platform/message_queue.h"
#include "platform/messages.h"

namespace platform {

PadButton PadButtonNamed(const std::string& name) {
    struct Named {
        const char* name;
        PadButton button;
    };
    static constexpr Named kNames[] = {
        {"DPadLeft", PadButton::kDPadLeft},
        {"DPadRight", PadButton::kDPadRight},
        {"LeftShoulder", PadButton::kLeftShoulder},
        {"RightShoulder", PadButton::kRightShoulder},
        {"A", PadButton::kA},
        {"B", PadButton::kB},
        {"Start", PadButton::kStart},
    };
    // The match is exact, case included: "a" gives kNone.
    for (const Named& n : kNames) {
        if (name == n.name) return n.button;
    }
    return PadButton::kNone;
}

void PostPadButton(PadButton button, bool down, Point pointer) {
    MessageQueue& queue = Queue();
    int key = 0;
    switch (button) {
        case PadButton::kDPadLeft:
        case PadButton::kLeftShoulder:
            key = VK_LEFT;
            break;
        case PadButton::kDPadRight:
        case PadButton::kRightShoulder:
            key = VK_RIGHT;
            break;
        case PadButton::kB:
            key = VK_ESCAPE;
            break;
        case PadButton::kA:
            // The 1 says the left button is held, as in a mouse's own message; a click carries a
            // point, so it skips the key post below.
            queue.Post(queue.InputWindow(), down ? WM_LBUTTONDOWN : WM_LBUTTONUP, down ? 1 : 0,
                       MakePointParam(pointer.x, pointer.y));
            return;
        default:
            return;
    }
    // A press carries no flag, so it always counts as new and not as a repeat.
    queue.Post(queue.InputWindow(), down ? WM_KEYDOWN : WM_KEYUP, key, down ? 0 : KEY_WAS_DOWN);
}

}  // namespace platform
