#include "platform/guarded_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::string TooLarge(size_t limit) {
    return "larger than " + std::to_string(limit) + " bytes";
}

constexpr char kTemporarySuffix[] = ".tmp";

}  // namespace

bool ReadRegularFile(const std::string& path, size_t limit, std::string* text, bool* missing,
                     std::string* error) {
    *missing = false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return Fail(error, std::strerror(errno));
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    if (!ok) {
        Fail(error, std::strerror(errno));
    } else if (!S_ISREG(info.st_mode)) {
        ok = Fail(error, "not a regular file");
    } else if (static_cast<unsigned long long>(info.st_size) > limit) {
        ok = Fail(error, TooLarge(limit));
    }
    char block[16 * 1024];
    while (ok) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = Fail(error, std::strerror(errno));
        if (got <= 0) break;
        text->append(block, static_cast<size_t>(got));
        if (text->size() > limit) ok = Fail(error, TooLarge(limit));
    }
    close(fd);
    return ok;
}

void RemoveStaleTemporaries(const std::string& target) {
    const std::filesystem::path path(target);
    const std::string prefix = path.filename().string() + kTemporarySuffix;
    std::error_code ignored;
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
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

}  // namespace platform
