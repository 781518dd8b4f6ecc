/*
 * Runs the game on virtual time: the clock stands still until WaitForEvents finds nothing queued
 * and no deadline reached, then jumps to the script's next time or the deadline, whichever is
 * earlier. Each round lets due script steps act before the queue is looked at, so a message they
 * post ends the wait at the same virtual moment.
 */
#include "platform/headless/headless_backend.h"

#include <cmath>
#include <limits>

#include "platform/message_queue.h"
#include "platform/script.h"
#include "platform/stop_signals.h"

namespace platform {

void HeadlessBackend::WaitForEvents(double deadlineMs) {
    MessageQueue& queue = Queue();
    for (;;) {
        if (TakeStopRequest()) queue.Post(queue.MainWindow(), WM_CLOSE);
        if (script_ != nullptr) script_->RunDue(now_);
        if (!queue.Empty()) return;
        if (deadlineMs >= 0 && deadlineMs <= now_) return;

        double next =
            script_ != nullptr ? script_->NextTime() : std::numeric_limits<double>::infinity();
        // A negative deadline means none. Rounding up matters because the clock counts whole
        // milliseconds: at 16 with a deadline of 16.2, truncation would leave it at 16 and the
        // loop would spin, while 17 passes the deadline.
        if (deadlineMs >= 0) next = std::min(next, std::ceil(deadlineMs));
        if (std::isinf(next)) {
            // Nothing can ever happen again: end the run as the game's own exit does.
            if (queue.MainWindow() != nullptr) {
                queue.Post(queue.MainWindow(), WM_CLOSE);
            } else {
                queue.PostQuit(0);
            }
            return;
        }
        now_ = std::max(now_, static_cast<uint32_t>(next));
    }
}

bool HeadlessBackend::IsKeyDown(int virtualKey) {
    return script_ != nullptr && script_->IsKeyDown(virtualKey);
}

void HeadlessBackend::SetTextInput(bool on, Rect) {
    if (script_ != nullptr) script_->SetTextInput(on);
}

bool HeadlessBackend::MessageBox(const std::string&, Buttons buttons) {
    const bool okCancel = buttons != Buttons::kOk;
    bool ok = false;
    if (script_ != nullptr && script_->TakeAnswer(&ok)) return ok;
    // Unanswered boxes take the choice that can never loop forever.
    return !okCancel;
}

}  // namespace platform
