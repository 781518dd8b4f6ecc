#pragma once

#include <fstream>

// Why a named load or save failed. The readers only say what went wrong; whoever asked for the
// file decides what the player is told.
enum class FileError {
    kNone,
    kOpen,   // the file could not be opened
    kRead,   // opened, but its contents could not be read as the format
    kWrite,  // the contents could not be written
};

// Notes why in error (when given) and returns the readers' 0 for failure.
inline int FailWith(FileError* error, FileError why) {
    if (error) *error = why;
    return 0;
}

// Opens the file at path for reading and hands it to read (the format's stream reader).
template <typename Read>
int ReadFileAt(const char* path, FileError* error, Read read) {
    if (error) *error = FileError::kNone;
    if (!path || !*path) return FailWith(error, FileError::kOpen);
    std::ifstream file(path, std::ios::binary);
    if (!file) return FailWith(error, FileError::kOpen);
    return read(file) ? 1 : FailWith(error, FileError::kRead);
}
