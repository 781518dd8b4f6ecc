// Any bytes through the settings file reader: what it keeps must survive writing and reading.
#include <cstdlib>
#include <string_view>

#include "platform/settings_store.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const platform::SettingsStore store = platform::SettingsStore::Parse(text);
    const std::string written = store.Serialize();
    if (platform::SettingsStore::Parse(written).Serialize() != written) std::abort();

    // Whatever a name holds, it comes back unchanged.
    platform::SettingsStore names = store;
    names.SetString("UsersInfo\\UserInfo01", "Name", text);
    const auto back = platform::SettingsStore::Parse(names.Serialize());
    if (back.GetString("UsersInfo\\UserInfo01", "Name", "") != text) std::abort();
    return 0;
}
