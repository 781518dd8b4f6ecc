/*
 * Reads, holds and writes settings as sections of name=value lines. Parse turns bytes into a store
 * and Serialize turns it back, with Unescape and Escape as the matching pair that keeps a value on
 * one line. Lookups and changes go through maps from the folded name to a position, so the
 * sections and values themselves stay in the order they were first added. Load also judges what
 * the file was, and LoadForReplace uses that verdict to decide whether a later Save over the same
 * path may go ahead, setting unparsed content aside first.
 */
#include "platform/settings_store.h"

#include <fcntl.h>
#include <iconv.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>

#include "platform/guarded_files.h"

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

// The backslash is doubled as well, so that a value holding a real backslash followed by n is
// written as two backslashes and n, and does not come back as a line feed.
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
        // A backslash at the very end has no partner and is copied as it is.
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
            // Only the backslash is consumed here; the next turn of the loop copies the character
            // after it, so \q stays \q.
            continue;
        }
        ++i;
    }
    return out;
}

// UTF-16 text of either byte order, with the mark that says which, as UTF-8 ("" when it is
// not valid UTF-16): editors elsewhere save a hand-edited profile so.
std::string Utf16AsUtf8(std::string_view bytes) {
    const iconv_t converter = iconv_open("UTF-8", "UTF-16");  // the mark picks the order
    if (converter == reinterpret_cast<iconv_t>(-1)) return {};
    std::string in(bytes);
    // Since the buffer always suffices, a failure of iconv means bad input, such as an odd byte
    // left at the end, and not a lack of room.
    std::string out(bytes.size() * 2, '\0');  // 2 bytes become at most 3, 4 at most 4
    char* from = in.data();
    char* to = out.data();
    size_t inLeft = in.size();
    size_t outLeft = out.size();
    const bool converted =
        iconv(converter, &from, &inLeft, &to, &outLeft) != static_cast<size_t>(-1);
    iconv_close(converter);
    if (!converted) return {};
    out.resize(out.size() - outLeft);
    return out;
}

bool IsUtf16(std::string_view bytes) {
    return bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF");
}

// The next line of text, its end (LF, CR LF or a CR alone) taken off text.
std::string_view TakeLine(std::string_view& text) {
    // For "a\r\nb", end is 1 and taken becomes 2, then 3 because a line feed follows, which leaves
    // "b". Without that step CR LF would yield an extra empty line. With no line end at all, the
    // whole rest is the line and text becomes empty, which ends the loop in Parse.
    const size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    size_t taken = end == std::string_view::npos ? text.size() : end + 1;
    if (end != std::string_view::npos && text[end] == '\r' && taken < text.size() &&
        text[taken] == '\n')
        ++taken;
    text.remove_prefix(taken);
    return line;
}

}  // namespace

SettingsStore SettingsStore::Parse(std::string_view bytes) {
    SettingsStore store;
    Section* current = nullptr;
    // text only looks into decoded, so decoded has to live as long as the loop below. UTF-16 that
    // fails to convert gives an empty store, which Load then reports as unparsed, because the raw
    // bytes are not blank.
    const std::string decoded = IsUtf16(bytes) ? Utf16AsUtf8(bytes) : std::string();
    std::string_view text = IsUtf16(bytes) ? std::string_view(decoded) : bytes;
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // editors elsewhere write one
    while (!text.empty()) {
        const std::string_view line = TakeLine(text);

        const std::string_view trimmed = Trim(line);
        // Comment lines are not stored, so a store that is loaded and saved again writes none of
        // them.
        if (trimmed.empty() || trimmed.front() == ';' || trimmed.front() == '#') continue;
        if (trimmed.front() == '[' && trimmed.back() == ']' && trimmed.size() >= 2) {
            // A header that repeats an earlier name, in whatever case, continues that section
            // instead of starting a second one.
            current = &store.SectionNamed(trimmed.substr(1, trimmed.size() - 2));
            continue;
        }
        const size_t equals = line.find('=');
        // Values ahead of the first header belong to no section and are dropped, as are lines
        // without an equals sign.
        if (!current || equals == std::string_view::npos) continue;
        // The first equals sign divides the line, so a=b=c gives a the value b=c. Blanks around
        // the name go but those in the value stay: "a = 5" stores " 5", which GetInt trims for
        // itself and GetString returns whole.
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

bool Refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return false;
}

std::string SystemReason(int err) {
    return std::strerror(err);
}

}  // namespace

SettingsStore SettingsStore::Load(const std::string& path, FileState* state, std::string* error) {
    std::string text;
    bool missing = false;
    const bool read = ReadRegularFile(path, kMaxFileBytes, &text, &missing, error);
    if (!read) {
        // A missing file counts as read: there is nothing in it to lose, so LoadForReplace lets a
        // first save proceed with an empty store.
        if (state) *state = missing ? FileState::kRead : FileState::kUnreadable;
        return {};
    }
    SettingsStore store = Parse(text);
    // An empty or blank file is also kRead and is not kept aside. One with only comments or bare
    // section headers is not blank yet holds no values, so it is kUnparsed.
    const bool blank = text.find_first_not_of(" \t\r\n") == std::string::npos;
    const bool unparsed = !blank && !store.HoldsValues();
    if (unparsed && error) *error = "it holds no value this game can read";
    if (state) *state = unparsed ? FileState::kUnparsed : FileState::kRead;
    return store;
}

namespace {

// "20261219-184535": when a file was kept aside, to the second.
std::string Stamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Keeps the file at path under the fresh name kept, never replacing anything there: a hard link
// where the file system has them (the file stays at path until it is replaced), else a rename.
bool KeepAs(const std::string& path, const std::string& kept) {
    if (link(path.c_str(), kept.c_str()) == 0) return true;
    // The caller reads errno after a false return: EEXIST, from either call, means the name is
    // taken and another can be tried.
    if (errno == EEXIST) return false;
    return renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, kept.c_str(), RENAME_NOREPLACE) == 0;
}

}  // namespace

bool SettingsStore::LoadForReplace(const std::string& path, SettingsStore* store,
                                   std::string* keptAs, std::string* error) {
    FileState state;
    *store = Load(path, &state, error);
    // Cleared first, so that a non-empty keptAs always means this call set a file aside. After
    // that outcome error still holds the reason from Load, although the result is true; the return
    // value is what tells success.
    keptAs->clear();
    if (state == FileState::kRead) return true;
    if (state == FileState::kUnreadable) return false;
    // Two saves within a second: the second copy takes a number.
    const std::string stem = path + ".bad-" + Stamp();
    // The first try is the bare stem, then come -2 to -99. Only a taken name leads to another try;
    // any other failure would meet the next name too and ends the loop, and the file is then
    // reported as not to be saved over.
    for (int n = 1; n <= 99; ++n) {
        const std::string kept = n == 1 ? stem : stem + "-" + std::to_string(n);
        if (KeepAs(path, kept)) {
            *keptAs = kept;
            return true;
        }
        if (errno != EEXIST) break;
    }
    return Refuse(error, std::string("it could not be kept aside: ") + SystemReason(errno));
}

bool SettingsStore::Save(const std::string& path, std::string* error, int* errorNumber) const {
    return ReplaceFile(path, Serialize(), error, errorNumber);
}

bool SettingsStore::HoldsValues() const {
    return std::any_of(sections_.begin(), sections_.end(),
                       [](const Section& s) { return !s.values.empty(); });
}

// Null means the value is absent, which differs from a value that is present but empty. The
// pointer leads into the store itself, so use it before the store is changed.
const std::string* SettingsStore::Find(std::string_view section, std::string_view name) const {
    const auto s = sectionsByName_.find(Folded(section));
    if (s == sectionsByName_.end()) return nullptr;
    const Section& found = sections_[s->second];
    const auto v = found.byName.find(Folded(name));
    return v == found.byName.end() ? nullptr : &found.values[v->second].text;
}

SettingsStore::Section& SettingsStore::SectionNamed(std::string_view name) {
    // The size is taken before push_back, so it is exactly the position the new section will get.
    // If the name is known, try_emplace leaves the old position alone and nothing is added.
    const auto [it, added] = sectionsByName_.try_emplace(Folded(name), sections_.size());
    if (added) sections_.push_back({std::string(name), {}, {}});
    return sections_[it->second];
}

int SettingsStore::GetInt(std::string_view section, std::string_view name, int fallback) const {
    const std::string* text = Find(section, name);
    if (!text) return fallback;
    std::string_view digits = Trim(*text);
    // from_chars accepts a minus sign but no plus, so a plus is removed first.
    if (digits.starts_with('+')) digits.remove_prefix(1);
    int value = 0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The whole text must be a number that fits an int: "12x" stops early, 99999999999 is out of
    // range and an empty text has no digits, and each gives the fallback.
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
        // A repeated name replaces the text only, so the last value wins while the first spelling
        // and place in the file remain.
        section.values[it->second].text = value;
    }
}

}  // namespace platform
