/*
 * Reads, appends to and replaces files through raw descriptors, so that the type and size checks
 * look at the very file that was opened and not at a name that may point elsewhere a moment later.
 * A replacement runs through cleanup, a fresh temporary, write, fsync, close, rename and a sync of
 * the folder. An error in writing, syncing or closing skips the rename, and the temporary is then
 * unlinked.
 */
#include "platform/guarded_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::string Reason(int err) {
    // With O_NOFOLLOW, open gives ELOOP for a link at the path, and the system's own text for it
    // would speak of link levels instead.
    return err == ELOOP ? "a symbolic link" : std::strerror(err);
}

std::string TooLarge(size_t limit) {
    return "larger than " + std::to_string(limit) + " bytes";
}

constexpr char kTemporarySuffix[] = ".tmp";

// Errors are dropped here because, with the folder still not there, the open or mkostemp that
// follows fails in turn and gives the reason.
void CreateFolderOf(const std::filesystem::path& path) {
    std::error_code ignored;
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ignored);
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

// Empty when fd is a regular file of at most limit bytes, else why it is refused.
std::string RefusalOf(int fd, size_t limit) {
    struct stat info {};
    if (fstat(fd, &info) != 0) return Reason(errno);
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    if (static_cast<unsigned long long>(info.st_size) > limit) return TooLarge(limit);
    return "";
}

}  // namespace

bool ReadRegularFile(const std::string& path, size_t limit, std::string* text, bool* missing,
                     std::string* error, Links links) {
    *missing = false;
    // O_NONBLOCK lets the open of a FIFO without a writer return at once, so that RefusalOf gets
    // to refuse it.
    const int flags =
        O_RDONLY | O_NONBLOCK | O_CLOEXEC | (links == Links::kRefuse ? O_NOFOLLOW : 0);
    const int fd = open(path.c_str(), flags);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return Fail(error, Reason(errno));
    }
    const std::string refusal = RefusalOf(fd, limit);
    bool ok = refusal.empty() || Fail(error, refusal);
    char block[16 * 1024];
    while (ok) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = Fail(error, Reason(errno));
        if (got <= 0) break;
        text->append(block, static_cast<size_t>(got));
        // A file of 90 bytes at fstat that has grown to 150 is caught here under a limit of 100.
        // Text is appended to and not cleared, so what the caller left in it counts too, and a
        // failure keeps the blocks read so far.
        if (text->size() > limit) ok = Fail(error, TooLarge(limit));  // it grew while read
    }
    close(fd);
    return ok;
}

int OpenRegularFileForAppend(const std::string& path, std::string* error) {
    CreateFolderOf(path);
    const int fd = open(path.c_str(),
                        O_WRONLY | O_APPEND | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
    const std::string refusal = fd < 0 ? Reason(errno) : RefusalOf(fd, static_cast<size_t>(-1));
    if (refusal.empty()) return fd;
    if (fd >= 0) close(fd);
    Fail(error, refusal);
    return -1;
}

bool WriteWhole(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that returns 0 sets no errno, so one is put there for the caller to report.
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string prefix = path.filename().string() + kTemporarySuffix;
    std::error_code ignored;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        // A name from mkostemp is the prefix, a dash and six characters, hence the 7: for
        // settings.ini the prefix has 16 characters and a match 23. Longer names that merely begin
        // alike stay.
        if (name == prefix ||
            (name.size() == prefix.size() + 7 && name.starts_with(prefix + "-"))) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

int CreateTemporaryBeside(const std::string& target, std::string* temporary) {
    *temporary = target + kTemporarySuffix + "-XXXXXX";
    return mkostemp(temporary->data(), O_CLOEXEC);
}

bool ReplaceFile(const std::string& path, const std::string& bytes, std::string* error,
                 int* errorNumber) {
    CreateFolderOf(path);
    RemoveStaleTemporaries(path);
    std::string temporary;
    const int fd = CreateTemporaryBeside(path, &temporary);
    int err = fd < 0 ? errno : 0;
    if (fd >= 0) {
        struct stat old {};
        if (stat(path.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);  // else mkostemp's 0600
        // The data must be on disk before the rename, or a crash could leave the new name on an
        // incomplete file.
        if (!WriteWhole(fd, bytes) || fsync(fd) != 0) err = errno;
        if (close(fd) != 0 && err == 0) err = errno;
        if (err == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) err = errno;
        if (err != 0) unlink(temporary.c_str());
    }
    if (err != 0) {
        if (errorNumber) *errorNumber = err;
        return Fail(error, Reason(err));
    }
    SyncFolder(std::filesystem::path(path).parent_path());  // so that the rename survives a crash
    return true;
}

}  // namespace platform
