#include "play/wallpaper.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "platform/guarded_files.h"

namespace wallpaper {

namespace {

bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        ssize_t written = ::write(fd, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

bool CopyContents(int from, int to) {
    std::vector<char> buffer(64 * 1024);
    for (;;) {
        ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return false;
        if (got == 0) return true;
        if (!WriteAll(to, buffer.data(), static_cast<size_t>(got))) return false;
    }
}

// A picture for the desktop to read: 0644 less the umask, as any file the user makes.
mode_t PictureMode() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0644 & ~mask;
}

}  // namespace

std::string SourcePath(const std::string& name) {
    return "Data\\Config\\" + name + ".bmp";
}

std::string InstalledPath(const std::string& folder, const std::string& name) {
    return folder + "/" + name + ".bmp";
}

std::string WriteTemporaryCopy(const std::string& source, const std::string& target) {
    int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return {};
    // The folder is made only for a picture that is really there to install.
    std::error_code ignored;
    std::filesystem::create_directories(std::filesystem::path(target).parent_path(), ignored);
    std::string temporary;
    int to = platform::CreateTemporaryBeside(target, &temporary);
    if (to < 0) {
        ::close(from);
        return {};
    }
    bool copied = ::fchmod(to, PictureMode()) == 0 && CopyContents(from, to) && ::fsync(to) == 0;
    ::close(from);
    if (::close(to) != 0) copied = false;
    if (!copied) {
        ::unlink(temporary.c_str());
        return {};
    }
    return temporary;
}

bool CopyIntoNewFile(const std::string& source, const std::string& target) {
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC);
    if (from < 0) return false;
    // O_EXCL refuses an existing name (and a link placed there) atomically on any file system.
    const int to =
        ::open(target.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (to < 0) {
        ::close(from);
        return false;
    }
    bool copied = CopyContents(from, to) && ::fsync(to) == 0;
    ::close(from);
    if (::close(to) != 0) copied = false;
    // The name is ours: a half copy would stand in the way of the next try.
    if (!copied) ::unlink(target.c_str());
    return copied;
}

bool PlaceWithoutOverwrite(const std::string& temporary, const std::string& target) {
    // link() refuses an existing name atomically; a rename that must not replace does the same
    // where hard links are missing; where neither works (vfat, exFAT, many FUSE and network
    // mounts) the final name is created exclusively and the copy written into it.
    bool placed = ::link(temporary.c_str(), target.c_str()) == 0;
    if (!placed && errno != EEXIST) {
        placed = ::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, target.c_str(),
                             RENAME_NOREPLACE) == 0;
        if (!placed && errno != EEXIST) placed = CopyIntoNewFile(temporary, target);
    }
    ::unlink(temporary.c_str());
    return placed;
}

bool CopyWithoutOverwrite(const std::string& source, const std::string& target) {
    // A run killed while it copied (or placed) the picture left its temporary name behind.
    platform::RemoveStaleTemporaries(target);
    if (::access(target.c_str(), F_OK) == 0) return false;
    std::string temporary = WriteTemporaryCopy(source, target);
    if (temporary.empty()) return false;
    return PlaceWithoutOverwrite(temporary, target);
}

bool IsOffered(const OfferFacts& facts) {
    int threshold = 0;
    bool easyModeOffers = true;
    switch (facts.stage) {
        case 1:
            threshold = 25000;
            easyModeOffers = false;
            break;
        case 2:
            threshold = 6000;
            break;
        case 3:
            threshold = 30000;
            easyModeOffers = false;
            break;
        case 4:
        case 5:
            threshold = 35000;
            break;
        default:
            return false;
    }
    if (facts.easyMode && !easyModeOffers) return false;
    if (facts.unlockAll) return true;
    return facts.points >= threshold && !facts.installed;
}

}  // namespace wallpaper
