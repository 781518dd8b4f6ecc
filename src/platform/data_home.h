#pragma once

#include <string>

namespace platform {

// Where the game finds its Data when started from anywhere: the folder that is to become the
// working directory, or "" to stay where it is. With dodoreeData set (the $DODOREE_DATA
// variable) that folder and no other; else the working directory when it holds Data; else the
// first of the executable's own folder (a build tree), its ../share/games/dodoree and
// ../share/dodoree (an installed game) and dodoree/ under each of xdgDataDirs (colon-separated;
// null or empty for /usr/local/share:/usr/share) that holds Data/Common. None: "" (the game then
// asks for its disc).
std::string FindDataHome(const std::string& workingDir, const std::string& executable,
                         const char* dodoreeData, const char* xdgDataDirs);

}  // namespace platform
