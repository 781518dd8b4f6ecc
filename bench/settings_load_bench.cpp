// How long the settings store takes to read a profile: ten users, and files of many keys up to
// the 1 MiB it accepts. Prints milliseconds per parse.

#include <chrono>
#include <cstdio>
#include <string>

#include "platform/settings_store.h"

namespace {

// keysPerSection 0: all in one section.
std::string ManyKeys(size_t bytes, int keysPerSection) {
    std::string text = "[UsersInfo]\n";
    // The size is tested before each round, so the text ends at or just past `bytes`, always on a
    // whole line.
    for (int i = 0; text.size() < bytes; ++i) {
        // With 1000 a section, key 0 opens Section0 and key 1000 opens Section1; key numbers run
        // on across sections, so no key name repeats.
        if (keysPerSection > 0 && i % keysPerSection == 0)
            text += "[Section" + std::to_string(i / keysPerSection) + "]\n";
        text += "Key" + std::to_string(i) + "=" + std::to_string(i * 7) + "\n";
    }
    return text;
}

std::string TenUsers() {
    platform::SettingsStore store;
    for (int slot = 1; slot <= 10; ++slot) {
        // Adding 100 and dropping the first digit pads the slot to two places: 1 gives "101" and
        // then "01", 10 gives "110" and then "10".
        const std::string section = "UsersInfo\\UserInfo" + std::to_string(100 + slot).substr(1);
        store.SetString(section, "Name", "도도리" + std::to_string(slot));
        store.SetInt(section, "Scene", 3);
        for (int p = 1; p <= 5; ++p) store.SetInt(section, "Point" + std::to_string(p), 1000 * p);
    }
    return store.Serialize();
}

void Measure(const char* what, const std::string& text, int repeats) {
    const auto start = std::chrono::steady_clock::now();
    // Summing the serialized sizes uses every parse's result, so the work can't be dropped as
    // unused; the time per round therefore covers Serialize as well as Parse.
    size_t sink = 0;
    for (int i = 0; i < repeats; ++i)
        sink += platform::SettingsStore::Parse(text).Serialize().size();
    const double ms =
        std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("%-22s %8zu bytes  %9.3f ms a parse (%zu)\n", what, text.size(), ms / repeats,
                sink / repeats);
}

}  // namespace

int main() {
    Measure("ten users", TenUsers(), 2000);
    Measure("100 KiB, one section", ManyKeys(100 << 10, 0), 5);
    Measure("1 MiB, one section", ManyKeys(platform::SettingsStore::kMaxFileBytes, 0), 2);
    Measure("1 MiB, 1000 a section", ManyKeys(platform::SettingsStore::kMaxFileBytes, 1000), 2);
    return 0;
}
