#pragma once

#include <string>

namespace platform {

// Where the game finds its Data when started from anywhere.
struct DataHome {
    std::string folder;  // to become the working directory; "" to stay where it is
    std::string error;   // one line, when $DODOREE_DATA names a folder without Data/Common
};

// With dodoreeData set (the $DODOREE_DATA variable) that folder and no other, which must hold
// Data/Common; else the first of these that holds Data/Common: the working directory (then
// folder is ""), the executable's own folder (a build tree), its ../share/games/dodoree and
// ../share/dodoree (an installed game) and dodoree/ under each of xdgDataDirs (colon-separated;
// null or empty for /usr/local/share:/usr/share). None: folder "" (the game then asks for its
// disc). A bare Data entry (a file, an empty folder) never hides the installed data.
DataHome FindDataHome(const std::string& workingDir, const std::string& executable,
                      const char* dodoreeData, const char* xdgDataDirs);

}  // namespace platform
