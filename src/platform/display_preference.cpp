/*
 * Keeps one 0-or-1 entry in the settings file through SettingsStore. Both functions load the file
 * anew on each call, so nothing is cached between them.
 */
#include "platform/display_preference.h"

#include <cstdio>
#include <string>

#include "platform/settings_file.h"
#include "platform/settings_store.h"
#include "platform/system.h"

namespace platform {

namespace {

constexpr char kSection[] = "Display";
constexpr char kFullScreen[] = "FullScreen";

}  // namespace

bool ReadFullScreenPreference(bool fallback) {
    const SettingsStore store = SettingsStore::Load(SettingsFilePath());
    return store.GetInt(kSection, kFullScreen, fallback ? 1 : 0) != 0;
}

void WriteFullScreenPreference(bool fullScreen) {
    const std::string path = SettingsFilePath();
    SettingsStore store;
    if (!LoadSettingsForSave(path, &store)) return;
    const int value = fullScreen ? 1 : 0;
    // The fallback -1 equals neither 0 nor 1, so a missing entry counts as changed and the first
    // choice is written.
    if (store.GetInt(kSection, kFullScreen, -1) == value) return;
    store.SetInt(kSection, kFullScreen, value);
    std::string error;
    if (!store.Save(path, &error)) {
        std::fprintf(stderr, "dodoree: could not save %s (%s)\n", path.c_str(), error.c_str());
    }
}

}  // namespace platform
