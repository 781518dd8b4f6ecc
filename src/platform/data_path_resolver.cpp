// Case-insensitive resolution of the game's data paths ("Data\SceneSel\x.BMP") on a file system
// that tells letter cases apart.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "platform/system.h"

namespace platform {
namespace {

bool Exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

bool SameNoCase(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        unsigned char x = static_cast<unsigned char>(a[i]);
        unsigned char y = static_cast<unsigned char>(b[i]);
        if (x < 0x80) x = static_cast<unsigned char>(std::tolower(x));
        if (y < 0x80) y = static_cast<unsigned char>(std::tolower(y));
        if (x != y) return false;
    }
    return true;
}

std::string Join(const std::string& dir, const std::string& name) {
    if (dir.empty()) return name;
    if (dir == ".") return name;
    if (dir.back() == '/') return dir + name;
    return dir + "/" + name;
}

// The entry of dir that matches name without regard to case: the exact spelling when it exists,
// else the first match in byte order, so the answer never depends on the directory's order.
std::string FindEntry(const std::string& dir, const std::string& name) {
    std::string exact = Join(dir, name);
    if (Exists(exact)) return exact;
    DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
    if (!d) return "";
    std::vector<std::string> matches;
    while (dirent* e = ::readdir(d)) {
        std::string entry = e->d_name;
        if (entry == "." || entry == "..") continue;
        if (SameNoCase(entry, name)) matches.push_back(entry);
    }
    ::closedir(d);
    if (matches.empty()) return "";
    std::sort(matches.begin(), matches.end());
    return Join(dir, matches.front());
}

}  // namespace

std::string ResolveDataPath(const std::string& base, const std::string& backslashPath) {
    std::vector<std::string> parts;
    std::string part;
    for (char c : backslashPath) {
        if (c == '\\' || c == '/') {
            if (!part.empty()) parts.push_back(part);
            part.clear();
        } else {
            part += c;
        }
    }
    if (!part.empty()) parts.push_back(part);
    if (parts.empty()) return "";

    std::string current = base.empty() ? "." : base;
    for (const std::string& p : parts) {
        if (p == ".") continue;
        if (p == "..") {
            current = Join(current, "..");
            if (!Exists(current)) return "";
            continue;
        }
        std::string next = FindEntry(current, p);
        if (next.empty()) return "";
        current = next;
    }
    return current;
}

}  // namespace platform
