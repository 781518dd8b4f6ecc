/*
 * Checks which folder is chosen for X's compose cache, and that the choice is made on disk and
 * announced through the environment. The first test hands ComposeCacheFolder its three settings
 * directly, so the process environment plays no part in it. The second sets real variables and
 * calls UseComposeCache, reading the result back with getenv. Both work in a temporary home named
 * after the process id, so runs side by side do not share one.
 */
#include "platform/sdl/compose_cache.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform {
namespace {

namespace fs = std::filesystem;

class ComposeCacheTest : public testing::Test {
  protected:
    void SetUp() override {
        // Copied into a string at once, since the pointer from getenv may not outlive the setenv
        // that a test makes on HOME.
        if (const char* home = std::getenv("HOME")) savedHome_ = home;
        home_ = fs::temp_directory_path() / ("dodoree-compose-" + std::to_string(getpid()));
        fs::create_directories(home_);
    }
    void TearDown() override {
        fs::remove_all(home_);
        setenv("HOME", savedHome_.c_str(), 1);
        unsetenv("XCOMPOSECACHE");
        unsetenv("XDG_CACHE_HOME");
    }

    fs::path home_;
    std::string savedHome_;
};

TEST_F(ComposeCacheTest, AFolderOfTheGamesOwnUnlessTheUserOrXAlreadyHasOne) {
    const std::string home = home_.string();
    const std::string own = home + "/.cache/dodoree/compose";
    struct Case {
        const char* composeCache;
        const char* cacheHome;
        const char* home;
        // Empty means that no folder is chosen and X is left to its own ways.
        std::string folder;
    } cases[] = {
        {nullptr, nullptr, home.c_str(), own},
        {nullptr, "/var/tmp/c", home.c_str(), "/var/tmp/c/dodoree/compose"},
        {nullptr, "relative", home.c_str(), own},   // not absolute: as if unset
        {"/somewhere", nullptr, home.c_str(), ""},  // the user's choice stands
        {"", nullptr, home.c_str(), ""},
        {nullptr, nullptr, nullptr, ""},
        {nullptr, nullptr, "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ComposeCacheFolder(c.composeCache, c.cacheHome, c.home), c.folder)
            << (c.composeCache ? c.composeCache : "-") << " " << (c.cacheHome ? c.cacheHome : "-");
    }
    // Must come after the table: the same arguments as its first row now give an empty answer,
    // only because this folder exists.
    fs::create_directory(home_ / ".compose-cache");  // X's own, where it looks first
    EXPECT_EQ(ComposeCacheFolder(nullptr, nullptr, home.c_str()), "");
}

TEST_F(ComposeCacheTest, TheFolderIsMadePrivateAndNamedToXOnlyWhenTheUserNamedNone) {
    setenv("HOME", home_.c_str(), 1);
    // Inside home_, so TearDown removes whatever is created here.
    setenv("XDG_CACHE_HOME", (home_ / "cache").c_str(), 1);
    unsetenv("XCOMPOSECACHE");
    UseComposeCache();
    const fs::path folder = home_ / "cache/dodoree/compose";
    ASSERT_NE(std::getenv("XCOMPOSECACHE"), nullptr);
    EXPECT_EQ(fs::path(std::getenv("XCOMPOSECACHE")), folder);
    // The comparison is exact: a single permission bit for group or others fails it, as does one
    // missing for the owner.
    EXPECT_EQ(fs::status(folder).permissions() & fs::perms::all, fs::perms::owner_all);

    // Replaces the value left by the first call, so the second call meets a variable that is
    // already set.
    setenv("XCOMPOSECACHE", "/the/users", 1);
    UseComposeCache();
    EXPECT_STREQ(std::getenv("XCOMPOSECACHE"), "/the/users");
}

}  // namespace
}  // namespace platform
