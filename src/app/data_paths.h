#pragma once

#include <string>
#include <vector>

// Data paths and file utilities. The game names its data files with backslashes and any
// letter case ("Data\UserSel\Bkgnd.bmp"); the slash is accepted too.

// The disc root (platform::FindDiscRoot: $DODOREE_DISC, else the first ISO 9660/UDF mount), or
// "" when there is none. Linux has no drive letters; this root stands for the first CD-ROM drive.
std::string FindCdDrive();

// The name alone when either is empty; else the directory, a backslash unless it already ends
// with one (or a slash), and the name.
std::string JoinPath(const std::string& directory, const std::string& name);
// The text after the last dot; "" when there is none or the dot belongs to a directory name.
std::string ExtensionOf(const std::string& path);
// The path with its extension replaced (the dot kept); unchanged when it has no extension.
std::string ChangeExtension(const std::string& path, const std::string& extension);
// Nonzero when the file exists (platform::FileExists).
int FileExists(const std::string& path);

// One place LocateDataFile looks: the data path, resolved case-insensitively against base
// ("." for the working directory, else the disc root).
struct DataFileCandidate {
    std::string base;
    std::string path;
    // The candidate as the game names it: path, or JoinPath(root, path) for the disc.
    std::string Display() const { return base == "." ? path : JoinPath(base, path); }
    bool operator==(const DataFileCandidate&) const = default;
};

// The candidates of LocateDataFile, in its order: p; for a ".bmp" path p as ".zef" and ".kbg",
// then the disc's ".zef" and ".kbg"; then the disc's p. Disc candidates only when discRoot is
// not empty.
std::vector<DataFileCandidate> DataFileCandidates(const std::string& path,
                                                  const std::string& discRoot);
// The real path of the first candidate that exists, or "" (nothing shown).
std::string FindDataFile(const std::vector<DataFileCandidate>& candidates);
// The first existing candidate; when none exists, asks for the disc (string 7, OK retries,
// Cancel gives up with ""), and applies the volume again after the question was shown.
std::string LocateDataFile(const std::string& path, const std::string& discRoot);
