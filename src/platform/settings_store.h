#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace platform {

// The profile store as an INI file: sections named by key paths ("UsersInfo",
// "UsersInfo\UserInfo01"), each holding named integers and strings, kept in file order.
// Section and value names compare without regard to ASCII case: a hand-edited file still reads.
//
// Values are written after "name=" exactly as they are, except that a backslash, a CR and an LF
// become \\, \r and \n, so any text the child typed reads back unchanged.
class SettingsStore {
  public:
    // Reads INI text leniently: lines that are neither sections nor "name=value" are skipped.
    // UTF-8 (with or without a byte-order mark) or UTF-16 with its mark; lines end in LF, CR LF
    // or a CR alone.
    static SettingsStore Parse(std::string_view bytes);
    std::string Serialize() const;

    // Ten users need a few kilobytes; anything much larger is not a profile of ours.
    static constexpr size_t kMaxFileBytes = 1 << 20;

    enum class FileState {
        kRead,        // read (or missing, or blank: an empty store)
        kUnreadable,  // there, but not a regular file we can read whole: never to be replaced
        kUnparsed,    // read, but not one value came of its bytes: replacing it would lose them
    };
    // The store kept in the file at path; empty when it is missing or cannot be read. Only a
    // regular file of at most kMaxFileBytes is read; state says which it was, error why not.
    static SettingsStore Load(const std::string& path, FileState* state = nullptr,
                              std::string* error = nullptr);
    // The store to change and then save over the file at path. False (why in error) when the
    // file is there but unreadable: it must not be replaced. An unparsed file is first kept
    // beside it as "<path>.bad-YYYYMMDD-HHMMSS", named in keptAs ("" when nothing was kept),
    // and the store starts empty; false when that cannot be done.
    static bool LoadForReplace(const std::string& path, SettingsStore* store, std::string* keptAs,
                               std::string* error);
    // Replaces the file at path in one step (a new temporary file in the same folder, synced,
    // renamed over it), creating its folder if needed; the file keeps its mode, a new one is
    // 0600. False when that failed, with the reason in error (and its errno in errorNumber); the
    // old file then stays as it was.
    bool Save(const std::string& path, std::string* error = nullptr,
              int* errorNumber = nullptr) const;

    // The integer stored under section/name; fallback when it is missing or not a number.
    int GetInt(std::string_view section, std::string_view name, int fallback) const;
    std::string GetString(std::string_view section, std::string_view name,
                          std::string_view fallback) const;
    void SetInt(std::string_view section, std::string_view name, int value);
    void SetString(std::string_view section, std::string_view name, std::string_view value);

  private:
    bool HoldsValues() const;

    struct Value {
        std::string name;
        std::string text;
    };
    // Names are looked up by their lower-case form, so a large file still reads in linear time.
    struct Section {
        std::string name;
        std::vector<Value> values;
        std::unordered_map<std::string, size_t> byName;
    };
    const std::string* Find(std::string_view section, std::string_view name) const;
    Section& SectionNamed(std::string_view name);
    static void Put(Section& section, std::string_view name, std::string_view value);

    std::vector<Section> sections_;
    std::unordered_map<std::string, size_t> sectionsByName_;
};

}  // namespace platform
