#pragma once

#include <string>

#include "platform/settings_store.h"

namespace platform {

// The store in the settings file at path, to be changed and saved over it by one of the game's
// writers (the profile, the display preference). False, said on stderr, when the file is there
// but cannot be read: saving over it would lose every child's records. A file that yielded
// nothing is kept aside first, and that is said too.
bool LoadSettingsForSave(const std::string& path, SettingsStore* store);

}  // namespace platform
