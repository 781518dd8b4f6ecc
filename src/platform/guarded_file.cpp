/*
 * Reads, appends to and replaces files by descriptor. Reading and appending open first and then
 * check the descriptor with RefusalOf, so the check and the later use concern the same file even
 * if the path changes meanwhile. Replacing never opens the old file: it fills a temporary one
 * through WriteWhole and renames it into place.
 */
#include "platform/guarded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

// ELOOP is what open gives when O_NOFOLLOW meets a symbolic link at the end of the path.
std::string Reason(int err) {
    return err == ELOOP ? "a symbolic link" : std::strerror(err);
}

// Empty when fd is a regular file, else why it is refused.
std::string RefusalOf(int fd, size_t limit) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return Reason(errno);
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    // A file of exactly limit bytes passes. Appending passes the largest size_t, which amounts to
    // no limit.
    if (static_cast<unsigned long long>(info.st_size) > limit)
        return "larger than " + std::to_string(limit) + " bytes";
    return "";
}

void CreateFolderOf(const std::string& path) {
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    // Not reported here: if the folder is still missing, the open that follows fails and gives the
    // reason.
    std::error_code ignored;
    if (!parent.empty()) std::filesystem::create_directories(parent, ignored);
}

}  // namespace

GuardedRead ReadGuardedFile(const std::string& path, size_t limit, std::string* text,
                            std::string* error) {
    text->clear();
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return GuardedRead::kMissing;
        *error = Reason(errno);
        return GuardedRead::kUnreadable;
    }
    *error = RefusalOf(fd, limit);
    char block[64 * 1024];
    // Not entered when RefusalOf gave a reason. With a limit of 100000, two full blocks make
    // 131072 bytes, which sets error and ends the loop.
    while (error->empty()) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) *error = Reason(errno);
        if (got <= 0) break;
        text->append(block, static_cast<size_t>(got));
        // The file may grow while it is read.
        if (text->size() > limit) *error = "larger than " + std::to_string(limit) + " bytes";
    }
    close(fd);
    if (error->empty()) return GuardedRead::kRead;
    // Drops what was read before the failure, so a caller never gets part of a file.
    text->clear();
    return GuardedRead::kUnreadable;
}

int OpenGuardedForAppend(const std::string& path, std::string* error) {
    CreateFolderOf(path);
    const int fd = open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    if (fd < 0) {
        *error = Reason(errno);
        return -1;
    }
    *error = RefusalOf(fd, static_cast<size_t>(-1));
    if (error->empty()) return fd;
    close(fd);
    return -1;
}

bool ReplaceGuardedFile(const std::string& path, const std::string& text, std::string* error) {
    CreateFolderOf(path);
    // Created exclusively under a fresh name: nothing placed there beforehand is written through.
    std::string temporary = path + ".tmp-XXXXXX";
    // Replaces the X's in temporary itself, so the rename and unlink below use the name really
    // created.
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        *error = Reason(errno);
        return false;
    }
    int err = 0;
    // Synced before the rename, so that the path does not come to name a file whose bytes have not
    // reached the disk.
    if (!WriteWhole(fd, text) || fsync(fd) != 0) err = errno;
    // Closed in any case, but an earlier error is kept as the one to report.
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) err = errno;
    if (err == 0) return true;
    unlink(temporary.c_str());
    *error = Reason(err);
    return false;
}

bool WriteWhole(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // A write may take only part: after 4 of 10 bytes, the next one starts at offset 4 with 6
        // left.
        const ssize_t wrote = write(fd, bytes.data() + done, bytes.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return false;
        done += static_cast<size_t>(wrote);
    }
    return true;
}

}  // namespace platform
