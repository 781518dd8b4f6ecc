#pragma once

#include <string>

// Files and places of the game on Linux.
namespace platform {

bool FileExists(const std::string& path);

// Resolves a data path written with backslashes and any letter case ("Data\SceneSel\x.BMP")
// against base, one component at a time. Returns the real path, or "" when some component
// does not exist.
std::string ResolveDataPath(const std::string& base, const std::string& backslashPath);

// $DODOREE_DISC, else the mount point of the first ISO 9660 or UDF file system, else "".
std::string FindDiscRoot();

// $XDG_CONFIG_HOME/Meridak (default ~/.config/Meridak); created on demand by writers.
std::string ConfigFolder();
// The settings file: ConfigFolder()/Dodoree.conf.
std::string SettingsFilePath();
// The play history: $XDG_DATA_HOME/Meridak/Dodoree/history.tsv (default ~/.local/share/...).
std::string HistoryFilePath();

// Where wallpaper pictures go: Dodoree in the pictures folder ($XDG_PICTURES_DIR when it is an
// absolute path, else the XDG_PICTURES_DIR line of $XDG_CONFIG_HOME/user-dirs.dirs, else
// ~/Pictures). Not created here: only installing a wallpaper makes it.
std::string WallpaperFolder();

// Holds an exclusive lock on $XDG_RUNTIME_DIR/dodoree.lock (or a per-user file in the temporary
// folder) for the life of the object.
class SingleInstanceLock {
  public:
    SingleInstanceLock() = default;
    ~SingleInstanceLock();
    SingleInstanceLock(const SingleInstanceLock&) = delete;
    SingleInstanceLock& operator=(const SingleInstanceLock&) = delete;
    // False when another copy of the game holds the lock.
    bool Acquire();
    void Release();

  private:
    int fd_ = -1;
};

}  // namespace platform
