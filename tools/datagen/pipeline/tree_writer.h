#pragma once

// Makes manifest entries and puts them into a data tree, touching only files whose bytes change.

#include <filesystem>
#include <string>
#include <vector>

#include "manifest/manifest.h"

namespace datagen {

enum class FileStatus { Unchanged, Written, NoMaker, Failed };

struct FileOutcome {
    const manifest::Entry* entry = nullptr;
    FileStatus status = FileStatus::Failed;
    std::string message;
    double seconds = 0;  // the time spent making it
};

// Makes every entry on `jobs` threads, the costliest first, under root (the folder that holds
// "Data"). The outcomes come back in the order of `entries`.
std::vector<FileOutcome> WriteTree(const std::vector<const manifest::Entry*>& entries,
                                   const std::filesystem::path& root, int jobs);

}  // namespace datagen
