#include "platform/stop_signals.h"

#include <csignal>

namespace platform {

namespace {

volatile std::sig_atomic_t stopRequested = 0;

void OnStopSignal(int) {
    stopRequested = 1;
}

}  // namespace

void InstallStopSignals() {
    struct sigaction action {};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

bool TakeStopRequest() {
    if (stopRequested == 0) return false;
    stopRequested = 0;
    return true;
}

}  // namespace platform
