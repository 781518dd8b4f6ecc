#pragma once

#include <string>
#include <string_view>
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
    static SettingsStore Parse(std::string_view text);
    std::string Serialize() const;

    // The store kept in the file at path; empty when it is missing or cannot be read.
    static SettingsStore Load(const std::string& path);
    // Replaces the file at path in one step (temporary file in the same folder, synced, renamed
    // over it), creating its folder if needed. False when that failed; the old file then stays.
    bool Save(const std::string& path) const;

    // The integer stored under section/name; fallback when it is missing or not a number.
    int GetInt(std::string_view section, std::string_view name, int fallback) const;
    std::string GetString(std::string_view section, std::string_view name,
                          std::string_view fallback) const;
    void SetInt(std::string_view section, std::string_view name, int value);
    void SetString(std::string_view section, std::string_view name, std::string_view value);

  private:
    struct Value {
        std::string name;
        std::string text;
    };
    struct Section {
        std::string name;
        std::vector<Value> values;
    };
    const std::string* Find(std::string_view section, std::string_view name) const;
    Section& SectionNamed(std::string_view name);
    static void Put(Section& section, std::string_view name, std::string_view value);

    std::vector<Section> sections_;
};

}  // namespace platform
