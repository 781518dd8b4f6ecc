#pragma once

#include <string>
#include <string_view>
#include <vector>

// The play history: one line for every evaluated stage or course, in history.tsv under the
// data folder. It is what a grown-up reads to see a child improve; the records (best points,
// stages reached) stay in the profile.
namespace profile {

struct HistoryEntry {
    std::string time;  // local, ISO 8601 with the offset: 2026-12-19T20:01:02+09:00
    int slot = 0;      // 1..10, as in UsersInfo\UserInfo01..10
    int record = 0;    // the slot's record number: which of the children it has held
    std::string name;
    int stage = 0;
    int course = -1;  // -1 for stages 1 and 2
    int percent = 0;
    int points = 0;
    int passed = 0;
    int easy = 0;
};

inline constexpr char kHistoryHeader[] =
    "time\tslot\trecord\tname\tstage\tcourse\tpercent\tpoints\tpassed\teasy\n";
// The file never holds more lines than this (the header included); the oldest half goes.
inline constexpr size_t kHistoryMaxLines = 20000;
// Far above 20,000 lines of the longest names: anything larger is not a history of ours.
inline constexpr size_t kHistoryMaxBytes = 8 << 20;

// One line of the file, ending in a newline. A tab, newline or backslash in the name is
// written as \t, \n or \\ so that a line stays a line.
std::string FormatHistoryLine(const HistoryEntry& entry);
// The entries of the file's text in file order; the header and lines that do not read as an
// entry (a hand edit, a damaged disc) are skipped.
std::vector<HistoryEntry> ParseHistory(std::string_view text);
// The current local time as HistoryEntry::time wants it.
std::string LocalTimeStamp();

// Appends entries to the history file, one write per line, keeping it within kHistoryMaxLines.
// The file is opened on the first append and synced and closed by Finish (at a scene's end).
class HistoryWriter {
  public:
    explicit HistoryWriter(std::string path) : path_(std::move(path)) {}
    ~HistoryWriter() { Finish(); }
    HistoryWriter(const HistoryWriter&) = delete;
    HistoryWriter& operator=(const HistoryWriter&) = delete;

    // False with the reason when the line could not be written; a file there that is not a
    // history of ours (a link, a FIFO, too large) is left as it is.
    bool Append(const HistoryEntry& entry, std::string* error);
    void Finish();

  private:
    bool Open(std::string* error);

    std::string path_;
    int fd_ = -1;
    size_t lines_ = 0;
};

// Reads the history file at path: true (entries filled, possibly none) when it is there and
// readable or missing; false with the reason when it is there but not to be read.
bool LoadHistory(const std::string& path, std::vector<HistoryEntry>* entries, std::string* error);

}  // namespace profile
