#pragma once

#include <cstddef>
#include <string>

// Files of the game's own that anyone could have replaced: only a regular file is used, never
// one reached through a symbolic link, and the open never blocks (a FIFO placed there).
namespace platform {

enum class GuardedRead {
    kRead,        // text holds the whole file
    kMissing,     // nothing there: text is empty
    kUnreadable,  // there, but not a regular file of at most the limit: leave it alone
};
// The whole of the file at path, at most limit bytes; error says why it was not read.
GuardedRead ReadGuardedFile(const std::string& path, size_t limit, std::string* text,
                            std::string* error);

// The file at path opened to append to, created 0600 (with its folder) when missing; -1 with
// error when it is not a regular file or cannot be opened.
int OpenGuardedForAppend(const std::string& path, std::string* error);

// Puts text in place of the file at path in one step: a fresh temporary file beside it, synced,
// renamed over it. False with error when that failed; the old file then stays as it was.
bool ReplaceGuardedFile(const std::string& path, const std::string& text, std::string* error);

// Writes all of bytes to fd, going on after interruptions; false with errno set when it failed.
bool WriteWhole(int fd, const std::string& bytes);

}  // namespace platform
