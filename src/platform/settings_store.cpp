#include "platform/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>

namespace platform {

namespace {

// Names compare without regard to ASCII case.
std::string Folded(std::string_view name) {
    std::string out(name);
    for (char& c : out) {
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    }
    return out;
}

std::string_view Trim(std::string_view s) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!s.empty() && blank(s.front())) s.remove_prefix(1);
    while (!s.empty() && blank(s.back())) s.remove_suffix(1);
    return s;
}

std::string Escape(std::string_view text) {
    std::string out;
    for (char c : text) {
        switch (c) {
            case '\\':
                out += "\\\\";
                break;
            case '\n':
                out += "\\n";
                break;
            case '\r':
                out += "\\r";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// Unknown escapes are kept as they stand: a hand-edited file loses nothing.
std::string Unescape(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\\' || i + 1 == text.size()) {
            out += text[i];
            continue;
        }
        const char next = text[i + 1];
        if (next == '\\') {
            out += '\\';
        } else if (next == 'n') {
            out += '\n';
        } else if (next == 'r') {
            out += '\r';
        } else {
            out += '\\';
            continue;
        }
        ++i;
    }
    return out;
}

bool WriteAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n == 0) errno = ENOSPC;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

// Temporary files a killed run left beside the file (the game runs one copy at a time, so no
// save is under way): "Dodoree.conf.tmp-" and six characters, or the older "Dodoree.conf.tmp".
void RemoveStaleTemporaries(const std::filesystem::path& target) {
    const std::string prefix = target.filename().string() + ".tmp";
    std::error_code ignored;
    const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
    for (const auto& entry : std::filesystem::directory_iterator(folder, ignored)) {
        const std::string name = entry.path().filename().string();
        if (name == prefix ||
            (name.size() == prefix.size() + 7 && name.starts_with(prefix + "-"))) {
            std::filesystem::remove(entry.path(), ignored);
        }
    }
}

void SyncFolder(const std::filesystem::path& folder) {
    const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

SettingsStore SettingsStore::Parse(std::string_view text) {
    SettingsStore store;
    Section* current = nullptr;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors elsewhere write one
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);

        const std::string_view trimmed = Trim(line);
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']' && trimmed.size() >= 2) {
            current = &store.SectionNamed(trimmed.substr(1, trimmed.size() - 2));
            continue;
        }
        const size_t equals = line.find('=');
        if (!current || equals == std::string_view::npos) continue;
        Put(*current, Trim(line.substr(0, equals)), Unescape(line.substr(equals + 1)));
    }
    return store;
}

std::string SettingsStore::Serialize() const {
    std::string out;
    for (const Section& section : sections_) {
        if (!out.empty()) out += '\n';
        out += '[' + section.name + "]\n";
        for (const Value& value : section.values) {
            out += value.name + '=' + Escape(value.text) + '\n';
        }
    }
    return out;
}

namespace {

bool Fail(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::string Reason(int err) {
    return std::strerror(err);
}

// The whole of a regular file, at most limit bytes. A FIFO must not block the open, and a
// device or a file that grows past the limit is refused rather than read for ever.
bool ReadRegularFile(const std::string& path, size_t limit, std::string* text, bool* missing,
                     std::string* error) {
    *missing = false;
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        *missing = errno == ENOENT;
        return Fail(error, Reason(errno));
    }
    struct stat info {};
    bool ok = fstat(fd, &info) == 0;
    if (!ok) {
        Fail(error, Reason(errno));
    } else if (!S_ISREG(info.st_mode)) {
        ok = Fail(error, "not a regular file");
    } else if (static_cast<unsigned long long>(info.st_size) > limit) {
        ok = Fail(error, "larger than " + std::to_string(limit) + " bytes");
    }
    char block[16 * 1024];
    while (ok) {
        const ssize_t got = read(fd, block, sizeof block);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) ok = Fail(error, Reason(errno));
        if (got <= 0) break;
        text->append(block, static_cast<size_t>(got));
        if (text->size() > limit)
            ok = Fail(error, "larger than " + std::to_string(limit) + " bytes");
    }
    close(fd);
    return ok;
}

}  // namespace

SettingsStore SettingsStore::Load(const std::string& path, FileState* state, std::string* error) {
    std::string text;
    bool missing = false;
    const bool read = ReadRegularFile(path, kMaxFileBytes, &text, &missing, error);
    if (state) *state = read || missing ? FileState::kRead : FileState::kUnreadable;
    return read ? Parse(text) : SettingsStore{};
}

bool SettingsStore::Save(const std::string& path, std::string* error, int* errorNumber) const {
    const std::filesystem::path target(path);
    std::error_code ignored;
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ignored);

    // A fresh name each time, created exclusively: nothing placed at it beforehand (a link, a
    // stale file of a killed run) is written through or reused.
    RemoveStaleTemporaries(target);
    std::string temporary = path + ".tmp-XXXXXX";
    const int fd = mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) {
        if (errorNumber) *errorNumber = errno;
        return Fail(error, Reason(errno));
    }
    struct stat old {};
    if (stat(path.c_str(), &old) == 0) fchmod(fd, old.st_mode & 07777);  // else mkostemp's 0600
    int err = 0;
    if (!WriteAll(fd, Serialize()) || fsync(fd) != 0) err = errno;
    if (close(fd) != 0 && err == 0) err = errno;
    if (err == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) err = errno;
    if (err != 0) {
        unlink(temporary.c_str());
        if (errorNumber) *errorNumber = err;
        return Fail(error, Reason(err));
    }
    SyncFolder(target.parent_path());  // so that the rename itself survives a crash
    return true;
}

const std::string* SettingsStore::Find(std::string_view section, std::string_view name) const {
    const auto s = sectionsByName_.find(Folded(section));
    if (s == sectionsByName_.end()) return nullptr;
    const Section& found = sections_[s->second];
    const auto v = found.byName.find(Folded(name));
    return v == found.byName.end() ? nullptr : &found.values[v->second].text;
}

SettingsStore::Section& SettingsStore::SectionNamed(std::string_view name) {
    const auto [it, added] = sectionsByName_.try_emplace(Folded(name), sections_.size());
    if (added) sections_.push_back({std::string(name), {}, {}});
    return sections_[it->second];
}

int SettingsStore::GetInt(std::string_view section, std::string_view name, int fallback) const {
    const std::string* text = Find(section, name);
    if (!text) return fallback;
    std::string_view digits = Trim(*text);
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec != std::errc() || result.ptr != digits.data() + digits.size()) return fallback;
    return value;
}

std::string SettingsStore::GetString(std::string_view section, std::string_view name,
                                     std::string_view fallback) const {
    const std::string* text = Find(section, name);
    return text ? *text : std::string(fallback);
}

void SettingsStore::SetInt(std::string_view section, std::string_view name, int value) {
    SetString(section, name, std::to_string(value));
}

void SettingsStore::SetString(std::string_view section, std::string_view name,
                              std::string_view value) {
    Put(SectionNamed(section), name, value);
}

void SettingsStore::Put(Section& section, std::string_view name, std::string_view value) {
    const auto [it, added] = section.byName.try_emplace(Folded(name), section.values.size());
    if (added) {
        section.values.push_back({std::string(name), std::string(value)});
    } else {
        section.values[it->second].text = value;
    }
}

}  // namespace platform
