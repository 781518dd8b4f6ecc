/*
 * Chooses a cache folder from three environment values and one directory check, then creates it
 * and publishes it through the environment. An empty choice ends the work before the disk or the
 * environment is changed.
 */
#include "platform/sdl/compose_cache.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace platform {

namespace fs = std::filesystem;

std::string ComposeCacheFolder(const char* composeCache, const char* cacheHome, const char* home) {
    if (composeCache != nullptr) return "";
    // Relative paths count as unset, so the folder never depends on the working directory.
    const bool hasHome = home != nullptr && *home == '/';
    std::error_code failure;
    if (hasHome && fs::is_directory(fs::path(home) / ".compose-cache", failure)) return "";
    fs::path base;
    if (cacheHome != nullptr && *cacheHome == '/') {
        base = cacheHome;
    } else if (hasHome) {
        base = fs::path(home) / ".cache";
    } else {
        return "";
    }
    return (base / "dodoree" / "compose").string();
}

void UseComposeCache() {
    const std::string folder = ComposeCacheFolder(
        std::getenv("XCOMPOSECACHE"), std::getenv("XDG_CACHE_HOME"), std::getenv("HOME"));
    if (folder.empty()) return;
    std::error_code failure;
    fs::create_directories(folder, failure);
    if (failure) return;
    // X keeps its compiled tables only in a folder no one else can write to.
    fs::permissions(folder, fs::perms::owner_all, failure);
    // The variable is set last, so it names only a folder that exists with owner-only access.
    if (!failure) setenv("XCOMPOSECACHE", folder.c_str(), 0);
}

}  // namespace platform
