/*
 * Picks the folder from which the game's relative data paths can be resolved, by probing
 * candidates with ResolveDataPath. An explicit dodoreeData decides alone, even when it fails;
 * otherwise the first match in a fixed order wins.
 */
#include "platform/data_home.h"

#include <filesystem>
#include <sstream>
#include <vector>

#include "platform/system.h"

namespace platform {

namespace {

namespace fs = std::filesystem;

bool HoldsData(const fs::path& folder) {
    return !ResolveDataPath(folder.string(), "Data\\Common").empty();
}

// Resolves links and the ".." of the candidates below: without links, /opt/bin/../share/dodoree
// becomes /opt/share/dodoree.
std::string Canonical(const fs::path& folder) {
    std::error_code error;
    return fs::weakly_canonical(folder, error).string();
}

}  // namespace

DataHome FindDataHome(const std::string& workingDir, const std::string& executable,
                      const char* dodoreeData, const char* xdgDataDirs) {
    if (dodoreeData != nullptr && *dodoreeData != '\0') {
        if (!HoldsData(dodoreeData)) {
            return {"", std::string("DODOREE_DATA=") + dodoreeData + " holds no Data/Common"};
        }
        return {Canonical(dodoreeData), ""};
    }
    if (HoldsData(workingDir)) return {};
    const fs::path bin = fs::path(executable).parent_path();
    std::vector<fs::path> candidates = {bin, bin / ".." / "share" / "games" / "dodoree",
                                        bin / ".." / "share" / "dodoree"};
    const std::string dirs = xdgDataDirs != nullptr && *xdgDataDirs != '\0'
                                 ? xdgDataDirs
                                 : "/usr/local/share:/usr/share";
    std::stringstream list(dirs);
    for (std::string dir; std::getline(list, dir, ':');) {
        // An empty entry, as in "/a::/b", would give the relative path "dodoree" and so probe
        // below the working directory.
        if (!dir.empty()) candidates.push_back(fs::path(dir) / "dodoree");
    }
    for (const fs::path& candidate : candidates) {
        if (HoldsData(candidate)) return {Canonical(candidate), ""};
    }
    return {};
}

}  // namespace platform
