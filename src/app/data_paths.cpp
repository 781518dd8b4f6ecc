#include "app/data_paths.h"

#include <cctype>

#include "app/game_app.h"
#include "app/message_box.h"
#include "app/string_table.h"
#include "platform/system.h"

namespace {

bool IsSeparator(char c) {
    return c == '\\' || c == '/';
}

bool EqualsNoCase(const std::string& a, const char* b) {
    size_t i = 0;
    for (; i < a.size() && b[i] != '\0'; ++i) {
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    }
    return i == a.size() && b[i] == '\0';
}

}  // namespace

std::string FindCdDrive() {
    return platform::FindDiscRoot();
}

std::string JoinPath(const std::string& directory, const std::string& name) {
    if (directory.empty() || name.empty()) return name;
    if (IsSeparator(directory.back())) return directory + name;
    return directory + "\\" + name;
}

std::string ExtensionOf(const std::string& path) {
    size_t dot = path.rfind('.');
    if (dot == std::string::npos) return "";
    std::string extension = path.substr(dot + 1);
    // A separator after the dot means the dot belongs to a directory name.
    for (char c : extension) {
        if (IsSeparator(c)) return "";
    }
    return extension;
}

std::string ChangeExtension(const std::string& path, const std::string& extension) {
    std::string old = ExtensionOf(path);
    if (old.empty()) return path;
    return path.substr(0, path.size() - old.size()) + extension;
}

int FileExists(const std::string& path) {
    return platform::FileExists(path) ? 1 : 0;
}

std::vector<DataFileCandidate> DataFileCandidates(const std::string& path,
                                                  const std::string& discRoot) {
    std::vector<DataFileCandidate> candidates;
    bool disc = !discRoot.empty();
    candidates.push_back({".", path});
    if (EqualsNoCase(ExtensionOf(path), "bmp")) {
        candidates.push_back({".", ChangeExtension(path, "zef")});
        candidates.push_back({".", ChangeExtension(path, "kbg")});
        if (disc) {
            candidates.push_back({discRoot, ChangeExtension(path, "zef")});
            candidates.push_back({discRoot, ChangeExtension(path, "kbg")});
        }
    }
    if (disc) candidates.push_back({discRoot, path});
    return candidates;
}

std::string FindDataFile(const std::vector<DataFileCandidate>& candidates) {
    for (const DataFileCandidate& candidate : candidates) {
        std::string base = candidate.base;
        std::string path = candidate.path;
        // A path that is already absolute (a tool's own file) is resolved from the root.
        if (!path.empty() && path[0] == '/') {
            if (base != ".") continue;
            base = "/";
            path = path.substr(1);
        }
        std::string real = platform::ResolveDataPath(base, path);
        if (!real.empty() && FileExists(real)) return real;
    }
    return "";
}

namespace {

// Says in the trace which file was looked for in vain, before the disc question.
void TraceMissing(const std::string& path) {
    if (CGameApp* app = GameApp()) app->TraceEvent("missing " + path);
}

}  // namespace

std::string LocateDataFile(const std::string& path, const std::string& discRoot) {
    if (path.empty()) return "";
    // The list is built once; each OK on the disc question tries it again.
    std::vector<DataFileCandidate> candidates = DataFileCandidates(path, discRoot);
    bool asked = false;
    std::string found;
    for (;;) {
        found = FindDataFile(candidates);
        if (!found.empty()) break;
        if (!asked) TraceMissing(path);
        asked = true;
        if (!ShowMessage(strings::kInsertDisc, platform::Buttons::kOkCancel)) break;
    }
    // The message box may have disturbed the sound; the old game set the volume again.
    if (asked && GameApp()) GameApp()->ApplyVolume();
    return found;
}
