#pragma once

#include <functional>

class CGameApp;

// Parses the platform options, starts a backend and runs the game; returns the exit code.
// prepare runs once the application object exists, before it starts (test builds put their
// own scenes in with it).
int RunDodoree(int argc, char** argv, const std::function<void(CGameApp&)>& prepare = {});
