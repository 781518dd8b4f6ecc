#include "platform/settings_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <filesystem>

namespace platform {

namespace {

bool SameName(std::string_view a, std::string_view b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        return lower(x) == lower(y);
    });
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
        if (n < 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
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

SettingsStore SettingsStore::Load(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) return {};
    std::string text;
    char block[16 * 1024];
    size_t got;
    while ((got = std::fread(block, 1, sizeof block, file)) > 0) text.append(block, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    if (failed) return {};
    return Parse(text);
}

bool SettingsStore::Save(const std::string& path) const {
    const std::filesystem::path target(path);
    std::error_code ignored;
    if (target.has_parent_path())
        std::filesystem::create_directories(target.parent_path(), ignored);

    const std::string temporary = path + ".tmp";
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const bool written = WriteAll(fd, Serialize()) && fsync(fd) == 0;
    const bool closed = close(fd) == 0;
    if (!written || !closed || std::rename(temporary.c_str(), path.c_str()) != 0) {
        unlink(temporary.c_str());
        return false;
    }
    SyncFolder(target.parent_path());  // so that the rename itself survives a crash
    return true;
}

const std::string* SettingsStore::Find(std::string_view section, std::string_view name) const {
    for (const Section& s : sections_) {
        if (!SameName(s.name, section)) continue;
        for (const Value& v : s.values) {
            if (SameName(v.name, name)) return &v.text;
        }
    }
    return nullptr;
}

SettingsStore::Section& SettingsStore::SectionNamed(std::string_view name) {
    auto it = std::find_if(sections_.begin(), sections_.end(),
                           [&](const Section& s) { return SameName(s.name, name); });
    if (it != sections_.end()) return *it;
    sections_.push_back({std::string(name), {}});
    return sections_.back();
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
    auto it = std::find_if(section.values.begin(), section.values.end(),
                           [&](const Value& v) { return SameName(v.name, name); });
    if (it != section.values.end()) {
        it->text = value;
    } else {
        section.values.push_back({std::string(name), std::string(value)});
    }
}

}  // namespace platform
