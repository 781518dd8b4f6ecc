#include "platform/system.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/guarded_files.h"

namespace platform {

namespace {

std::string EnvOr(const char* name, const std::string& fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::string(value) : fallback;
}

std::string HomeFolder() {
    return EnvOr("HOME", "/tmp");
}

// Mount points in /proc/self/mounts escape spaces and other bytes as \ooo.
std::string UnescapeMountField(const std::string& field) {
    std::string out;
    for (size_t i = 0; i < field.size(); ++i) {
        if (field[i] == '\\' && i + 3 < field.size()) {
            int value = 0;
            bool octal = true;
            for (size_t k = 1; k <= 3; ++k) {
                char c = field[i + k];
                if (c < '0' || c > '7') octal = false;
                value = value * 8 + (c - '0');
            }
            if (octal) {
                out += static_cast<char>(value);
                i += 3;
                continue;
            }
        }
        out += field[i];
    }
    return out;
}

// The XDG_PICTURES_DIR line of user-dirs.dirs: XDG_PICTURES_DIR="$HOME/Pictures", the value
// quoted, $HOME (or ${HOME}) the only variable allowed in it. "" when the file has no such line,
// or when it switches the folder off (the home folder itself) or is not an absolute path.
std::string PicturesDirFromUserDirs() {
    std::string configHome = EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config");
    // Read at every wallpaper check, so a FIFO or a device put there must neither block nor
    // run on: the settings file's rules, with a limit far above any real one.
    constexpr size_t kMaxUserDirsBytes = 64 * 1024;
    std::string text;
    bool missing = false;
    if (!ReadRegularFile(configHome + "/user-dirs.dirs", kMaxUserDirsBytes, &text, &missing,
                         nullptr))
        return {};
    std::istringstream dirs(text);
    const std::string key = "XDG_PICTURES_DIR=";
    std::string line;
    while (std::getline(dirs, line)) {
        size_t start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value = line.substr(start + key.size());
        while (!value.empty() && (value.back() == '\r' || value.back() == ' ')) value.pop_back();
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        for (const std::string home : {"${HOME}", "$HOME"}) {
            if (value.compare(0, home.size(), home) != 0) continue;
            const std::string rest = value.substr(home.size());
            if (rest.empty() || rest == "/") return {};  // the folder is switched off
            value = HomeFolder() + rest;
            break;
        }
        if (value.starts_with('/')) return value;
    }
    return {};
}

}  // namespace

bool FileExists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

std::string FindDiscRoot() {
    std::string configured = EnvOr("DODOREE_DISC", "");
    if (!configured.empty()) return configured;
    std::ifstream mounts("/proc/self/mounts");
    std::string line;
    while (std::getline(mounts, line)) {
        std::istringstream fields(line);
        std::string device, mountPoint, type;
        if (!(fields >> device >> mountPoint >> type)) continue;
        if (type == "iso9660" || type == "udf") return UnescapeMountField(mountPoint);
    }
    return {};
}

std::string ConfigFolder() {
    return EnvOr("XDG_CONFIG_HOME", HomeFolder() + "/.config") + "/Meridak";
}

std::string SettingsFilePath() {
    return ConfigFolder() + "/Dodoree.conf";
}

std::string HistoryFilePath() {
    return EnvOr("XDG_DATA_HOME", HomeFolder() + "/.local/share") + "/Meridak/Dodoree/history.tsv";
}

std::string WallpaperFolder() {
    std::string pictures = EnvOr("XDG_PICTURES_DIR", "");
    if (!pictures.starts_with('/')) pictures = PicturesDirFromUserDirs();  // relative: invalid
    if (pictures.empty()) pictures = HomeFolder() + "/Pictures";
    return pictures + "/Dodoree";
}

SingleInstanceLock::~SingleInstanceLock() {
    Release();
}

bool SingleInstanceLock::Acquire() {
    if (fd_ >= 0) return true;
    std::string folder = EnvOr("XDG_RUNTIME_DIR", "");
    std::string path = folder.empty() ? "/tmp/dodoree-" + std::to_string(::getuid()) + ".lock"
                                      : folder + "/dodoree.lock";
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0) return true;  // no place for a lock: do not stop the child from playing
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    fd_ = fd;
    return true;
}

void SingleInstanceLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
}

}  // namespace platform
