#pragma once

namespace platform {

// The one setting of our own: whether the game fills the screen or sits in a window, kept in the
// [Display] section of the settings file. Read at start (fallback when it was never chosen);
// written only when it changes, touching no other key, and never over a file that cannot be read.
bool ReadFullScreenPreference(bool fallback);
void WriteFullScreenPreference(bool fullScreen);

}  // namespace platform
