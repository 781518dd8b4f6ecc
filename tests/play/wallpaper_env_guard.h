/*
 * Changes environment variables for as long as the object lives, and on destruction sets each one
 * back to its first value, or removes it if it had none.
 */
#pragma once

#include <cstdlib>
#include <map>
#include <optional>
#include <string>

namespace wallpapertest {

// Sets environment variables for one test and puts the old values back afterwards.
class EnvGuard {
  public:
    ~EnvGuard() {
        for (const auto& [name, value] : saved_) {
            if (value) {
                ::setenv(name.c_str(), value->c_str(), 1);
            } else {
                ::unsetenv(name.c_str());
            }
        }
    }
    void Set(const std::string& name, const std::string& value) {
        Save(name);
        ::setenv(name.c_str(), value.c_str(), 1);
    }
    void Unset(const std::string& name) {
        Save(name);
        ::unsetenv(name.c_str());
    }

  private:
    void Save(const std::string& name) {
        // Only the first change of a name is saved. After a second Set the map must still hold the
        // value from before the test, not the one from the first Set.
        if (saved_.count(name) != 0) return;
        // The text is copied at once, because a later setenv may invalidate the pointer getenv
        // returns.
        const char* value = std::getenv(name.c_str());
        saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
    }
    // No value means that the variable was not set, which is kept apart from one set to an empty
    // text.
    std::map<std::string, std::optional<std::string>> saved_;
};

}  // namespace wallpapertest
