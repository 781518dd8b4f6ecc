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
    sigaction(SIGHUP, &action, nullptr);  // the terminal was closed: leave as from the exit button
    // A write over the file-size limit then fails with EFBIG, and the save says so, instead of the
    // signal ending the game in the middle of writing the settings.
    std::signal(SIGXFSZ, SIG_IGN);
}

bool StopRequested() {
    return stopRequested != 0;
}

bool TakeStopRequest() {
    if (stopRequested == 0) return false;
    stopRequested = 0;
    return true;
}

}  // namespace platform
