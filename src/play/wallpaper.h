#pragma once

#include <string>

// The wallpaper pictures a good result earns, and how they reach the wallpaper folder.
namespace wallpaper {

// "Data\Config\<name>.bmp", the picture in the game's data.
std::string SourcePath(const std::string& name);
// <folder>/<name>.bmp.
std::string InstalledPath(const std::string& folder, const std::string& name);

// Copies source to target unless target exists, never replacing a file that appears under
// target while the copy runs; makes target's folder when there is a picture to put in it. The
// picture gets 0644 less the umask. Temporary copies a killed run left beside target go first.
// False when nothing was installed.
bool CopyWithoutOverwrite(const std::string& source, const std::string& target);
// The two halves of it: a complete copy of source under a fresh temporary name beside target
// ("<target>.tmp-XXXXXX", "" on failure), then that copy put in place only if target is still
// free; the temporary name is removed either way.
std::string WriteTemporaryCopy(const std::string& source, const std::string& target);
bool PlaceWithoutOverwrite(const std::string& temporary, const std::string& target);
// Where neither hard links nor a rename that must not replace work: creates target exclusively
// (never replacing or following anything there) and copies source into it. False, and no
// target left behind, when that failed.
bool CopyIntoNewFile(const std::string& source, const std::string& target);

// The offer rule after a Finish: points as the stage counts them.
struct OfferFacts {
    int stage = 0;
    int points = 0;
    bool easyMode = false;
    bool installed = false;
    bool unlockAll = false;
};
bool IsOffered(const OfferFacts& facts);

}  // namespace wallpaper
