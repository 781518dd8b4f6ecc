#pragma once

namespace platform {

// SIGTERM and SIGINT end the game the way its own exit does; the pump turns a request into a
// close of the main window.
void InstallStopSignals();
// True once for each stop request since the last call.
bool TakeStopRequest();

}  // namespace platform
