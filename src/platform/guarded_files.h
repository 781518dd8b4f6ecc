#pragma once

#include <cstddef>
#include <string>

// How the game reads and replaces the small files it keeps outside its data (the settings file,
// the play history, the wallpaper pictures) and reads of the desktop's (user-dirs.dirs): only
// whole regular files are read, never blocking and never past a limit; a replacement is written
// under a fresh temporary name beside its target, and those a killed run left behind go at the
// next write.
namespace platform {

// The whole of the regular file at path, at most limit bytes, into text. A FIFO must not block
// the open, and a device or a file that grows past the limit is refused rather than read for
// ever. False with the reason in error; *missing says whether the file was simply not there.
// With Links::kRefuse a symbolic link at path is refused too.
enum class Links { kFollow, kRefuse };
bool ReadRegularFile(const std::string& path, size_t limit, std::string* text, bool* missing,
                     std::string* error, Links links = Links::kFollow);

// The regular file at path (never a link) opened to append to, created 0600 with its folder when
// missing; -1 with the reason in error otherwise.
int OpenRegularFileForAppend(const std::string& path, std::string* error);

// Writes all of bytes to fd, going on after interruptions; false with errno set when it failed.
bool WriteWhole(int fd, const std::string& bytes);

// Puts bytes in place of the file at path in one step (its folder made when missing): a fresh
// temporary beside it, with the old file's mode, synced and renamed over it, the rename synced
// too. False with the reason in error and its errno in errorNumber; the old file then stays.
bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error,
                 int* errorNumber = nullptr);

// Removes the temporary files a killed run left beside target: "<target>.tmp-" and six
// characters, or the older "<target>.tmp". The game runs one copy at a time, so none of them
// belongs to a write under way.
void RemoveStaleTemporaries(const std::string& target);

// Creates "<target>.tmp-XXXXXX" exclusively (mode 0600, close-on-exec): nothing placed at a
// temporary name beforehand, a link or a stale file, is ever written through or reused. The
// open descriptor, its name in *temporary; -1 with errno set on failure.
int CreateTemporaryBeside(const std::string& target, std::string* temporary);

}  // namespace platform
