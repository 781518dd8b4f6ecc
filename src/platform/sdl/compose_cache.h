#pragma once

#include <string>

namespace platform {

// X's keyboard input reads the locale's compose table (thousands of lines) at every start,
// about a fifth of SDL's start-up, unless it finds a compiled copy in a cache folder it only
// writes to when the folder exists (and never for root). The game gives it a folder of its own.

// The folder to name, or empty to leave X its own choice: a folder the user named
// (XCOMPOSECACHE), or the per-user one X uses when it exists (~/.compose-cache). Else
// $XDG_CACHE_HOME (when absolute, else ~/.cache) / dodoree / compose.
std::string ComposeCacheFolder(const char* composeCache, const char* cacheHome, const char* home);

// Makes that folder (mode 0700) and names it to X for this process; nothing when it cannot.
// Before SDL starts its video.
void UseComposeCache();

}  // namespace platform
