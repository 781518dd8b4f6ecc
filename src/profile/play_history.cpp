/*
 * Keeps the play history as tab-separated text, written through HistoryWriter and read back
 * through LoadHistory. Append opens the file when needed; Open counts its lines, trims a full file
 * to its newest half and mends its start or end before any entry goes in. FormatHistoryLine and
 * ParseLine must agree on the ten fields and their order, and EscapeName and UnescapeName on the
 * name's escapes.
 */
#include "profile/play_history.h"

#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

#include "platform/guarded_files.h"

namespace profile {

namespace {

constexpr size_t kFieldCount = 10;

// The history as it stands ("" when there is none yet); false when it is there but is no small
// regular file of its own (a link, a FIFO, too large): it is then left alone.
bool ReadHistoryFile(const std::string& path, std::string* text, std::string* error) {
    bool missing = false;
    if (platform::ReadRegularFile(path, kHistoryMaxBytes, text, &missing, error,
                                  platform::Links::kRefuse) ||
        missing) {
        return true;
    }
    text->clear();
    return false;
}

std::string EscapeName(std::string_view name) {
    std::string out;
    for (char c : name) {
        if (c == '\t') {
            out += "\\t";
        } else if (c == '\n') {
            out += "\\n";
        } else if (c == '\r') {
            out += "\\r";
        } else if (c == '\\') {
            // Doubled so that a typed backslash followed by t does not read back as a tab.
            out += "\\\\";
        } else {
            out += c;
        }
    }
    return out;
}

std::string UnescapeName(std::string_view text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        const char meant = next == 't' ? '\t' : next == 'n' ? '\n' : next == 'r' ? '\r' : next;
        // Both characters are consumed together, so an escaped backslash followed by n gives a
        // backslash and an n, not a newline. A backslash before anything else, or at the end,
        // stays as it is.
        if (text[i] == '\\' && (next == 't' || next == 'n' || next == 'r' || next == '\\')) {
            out += meant;
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

bool ReadInt(std::string_view text, int* value) {
    const auto result = std::from_chars(text.data(), text.data() + text.size(), *value);
    // The whole field must be a number: an empty one or "12x" fails, while "-1" passes, as a
    // course may need.
    return result.ec == std::errc() && result.ptr == text.data() + text.size();
}

bool ParseLine(std::string_view line, HistoryEntry* entry) {
    std::string_view fields[kFieldCount];
    size_t count = 0;
    while (count < kFieldCount) {
        const size_t tab = line.find('\t');
        fields[count++] = line.substr(0, tab);
        if (tab == std::string_view::npos) break;
        line.remove_prefix(tab + 1);
        if (count == kFieldCount) return false;  // more fields than an entry has
    }
    if (count != kFieldCount || fields[0].empty()) return false;
    entry->time = std::string(fields[0]);
    entry->name = UnescapeName(fields[3]);
    int* numbers[] = {&entry->slot,   &entry->record, nullptr,
                      &entry->stage,  &entry->course, &entry->percent,
                      &entry->points, &entry->passed, &entry->easy};
    // numbers starts at field 1, hence i - 1; its null entry is the name, field 3, already taken
    // above.
    for (size_t i = 1; i < kFieldCount; ++i) {
        if (numbers[i - 1] != nullptr && !ReadInt(fields[i], numbers[i - 1])) return false;
    }
    return entry->slot >= 1 && entry->slot <= 10;
}

size_t CountLines(std::string_view text) {
    const size_t ends = static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
    // A last line without its newline counts too: "a\nb" is 2 lines.
    return ends + (!text.empty() && text.back() != '\n' ? 1 : 0);
}

// The header and the newest lines of text, half of what the file may hold.
std::string NewestHalf(std::string_view text) {
    if (!text.empty() && text.back() == '\n') text.remove_suffix(1);
    size_t start = text.size();
    // Each round moves start back to the newline before one more line. With a limit of 20000 that
    // is 9999 lines, and the header makes 10000.
    for (size_t kept = 0; kept < kHistoryMaxLines / 2 - 1; ++kept) {
        const size_t end = start == 0 ? std::string_view::npos : text.rfind('\n', start - 1);
        if (end == std::string_view::npos) {
            start = 0;
            break;
        }
        start = end;
    }
    std::string_view newest = text.substr(start);
    if (newest.starts_with('\n')) newest.remove_prefix(1);
    // When the kept part reaches back to the old header, that is dropped, since a fresh one is put
    // in front.
    if (newest.starts_with("time\t"))
        newest.remove_prefix(std::min(newest.size(), newest.find('\n') + 1));
    return kHistoryHeader + std::string(newest) + "\n";
}

}  // namespace

std::string FormatHistoryLine(const HistoryEntry& e) {
    std::string line = e.time + '\t' + std::to_string(e.slot) + '\t' + std::to_string(e.record) +
                       '\t' + EscapeName(e.name);
    for (int number : {e.stage, e.course, e.percent, e.points, e.passed, e.easy})
        line += '\t' + std::to_string(number);
    return line + '\n';
}

std::vector<HistoryEntry> ParseHistory(std::string_view text) {
    std::vector<HistoryEntry> entries;
    // Reused for every line; a line that fails may leave it half filled, but one that succeeds
    // sets all ten fields, so nothing old gets into the list.
    HistoryEntry entry;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // An editor's CRLF ending would otherwise stay on the last number and make ReadInt refuse
        // the line.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (ParseLine(line, &entry)) entries.push_back(entry);
    }
    return entries;
}

std::string LocalTimeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[40];
    const size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &local);
    const long offset = local.tm_gmtoff / 60;
    // The sign is written separately, because -30 minutes has 0 whole hours and would lose it. An
    // offset of -210 gives "-03:30".
    const long minutes = offset < 0 ? -offset : offset;
    std::snprintf(text + length, sizeof text - length, "%c%02ld:%02ld", offset < 0 ? '-' : '+',
                  minutes / 60, minutes % 60);
    return text;
}

bool HistoryWriter::Open(std::string* error) {
    std::string text;
    if (!ReadHistoryFile(path_, &text, error)) return false;
    lines_ = CountLines(text);
    // Trimming comes before the file is opened for appending, so new lines go to the trimmed file.
    // The count is then taken again from what was kept.
    if (lines_ >= kHistoryMaxLines) {
        text = NewestHalf(text);
        if (!platform::ReplaceFile(path_, text, error)) return false;
        lines_ = CountLines(text);
    }
    fd_ = platform::OpenRegularFileForAppend(path_, error);
    if (fd_ < 0) return false;
    // A new file starts with its header; a last line cut short (a full disc) gets its end, so
    // the next line is a line of its own.
    const std::string start = text.empty() ? kHistoryHeader : text.back() != '\n' ? "\n" : "";
    if (start.empty() || platform::WriteWhole(fd_, start)) {
        // Only a new header adds a line; a cut last line was already counted by CountLines.
        lines_ += text.empty() ? 1 : 0;
        return true;
    }
    *error = "cannot write";
    Finish();
    return false;
}

bool HistoryWriter::Append(const HistoryEntry& entry, std::string* error) {
    if (fd_ >= 0 && lines_ >= kHistoryMaxLines) Finish();
    if (fd_ < 0 && !Open(error)) return false;
    if (!platform::WriteWhole(fd_, FormatHistoryLine(entry))) {
        *error = "cannot write";
        return false;
    }
    ++lines_;
    return true;
}

// May be called repeatedly, as the destructor does after an explicit call. A later Append opens
// the file again and recounts its lines.
void HistoryWriter::Finish() {
    if (fd_ < 0) return;
    fsync(fd_);
    close(fd_);
    fd_ = -1;
}

bool LoadHistory(const std::string& path, std::vector<HistoryEntry>* entries, std::string* error) {
    std::string text;
    // Cleared first, so a failed read leaves no entries from an earlier load.
    entries->clear();
    if (!ReadHistoryFile(path, &text, error)) return false;
    *entries = ParseHistory(text);
    return true;
}

}  // namespace profile
