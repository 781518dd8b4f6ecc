/*
 * Leaves the decision to SettingsStore::LoadForReplace and reports it on stderr: error is printed
 * only with a refusal, while a non-empty keptAs goes with success, so the caller may still save.
 */
#include "platform/settings_file.h"

#include <cstdio>

namespace platform {

bool LoadSettingsForSave(const std::string& path, SettingsStore* store) {
    std::string keptAs;
    std::string error;
    if (!SettingsStore::LoadForReplace(path, store, &keptAs, &error)) {
        std::fprintf(stderr, "dodoree: %s cannot be read (%s); nothing was saved over it\n",
                     path.c_str(), error.c_str());
        return false;
    }
    if (!keptAs.empty()) {
        std::fprintf(stderr, "dodoree: %s held nothing the game could read; it is kept as %s\n",
                     path.c_str(), keptAs.c_str());
    }
    return true;
}

}  // namespace platform
