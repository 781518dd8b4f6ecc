#pragma once

namespace platform {

// SIGTERM, SIGINT and SIGHUP end the game the way its own exit does; the pump turns a request
// into a close of the main window. SIGXFSZ is ignored, so an oversized write fails instead of
// ending the game.
void InstallStopSignals();
// True once for each stop request since the last call.
bool TakeStopRequest();
// Whether a stop request is waiting to be taken (it stays waiting).
bool StopRequested();

}  // namespace platform
