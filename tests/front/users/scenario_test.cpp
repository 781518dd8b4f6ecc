#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/settings_store.h"
#include "support/files.h"
#include "support/game_run.h"

namespace {

// After OK (or Return) at okAt for the first child: movie 1 skipped, stage 1's explanation, back
// to the hub and out through the save and end questions.
std::string OnToStageOneAndOutSaving(uint32_t okAt) {
    return At(okAt + 500, "click 5 5") +                                   // skips movie 1
           At(okAt + 1000, "click 325 361") +                              // stage 1's explanation
           At(okAt + 2000, "key Escape") + At(okAt + 2500, "text 무시") +  // nothing on the hub
           At(okAt + 3000, "key Escape") + At(okAt + 3500, "click 262 272") +  // save: yes
           At(okAt + 4000, "click 262 272") + "end " + std::to_string(okAt + 6500) + "\n";  // end
}

// A profile of its own in which slot 0 holds a child already, so a name made in another slot goes
// back to the user select.
struct ProfileWithMina {
    explicit ProfileWithMina(const std::string& name)
        : folder((std::filesystem::temp_directory_path() /
                  ("dodoree-names-" + std::to_string(::getpid()) + "-" + name))
                     .string()) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder + "/Meridak");
        std::ofstream(folder + "/Meridak/Dodoree.conf") << "[UsersInfo\\UserInfo01]\nName=Mina\n";
    }
    ~ProfileWithMina() { std::filesystem::remove_all(folder); }
    std::string Environment() const { return "XDG_CONFIG_HOME='" + folder + "'"; }
    std::string Name(int slot) const {
        const auto store =
            platform::SettingsStore::Parse(ReadWholeFile(folder + "/Meridak/Dodoree.conf"));
        return store.GetString("UsersInfo\\UserInfo" + std::to_string(101 + slot).substr(1), "Name",
                               "");
    }
    std::string folder;
};

// The user select after OK: out through the save and end questions.
std::string BackOutSaving(uint32_t from) {
    return At(from, "key Escape") + At(from + 300, "click 262 272") +
           At(from + 600, "click 262 272") + "end " + std::to_string(from + 2800) + "\n";
}

// A fresh profile, no --enter: the title, a name typed with the input method, stage 1 through
// its movie's place, back to the hub and out through the save and end questions.
TEST(UserEntryScenario, TheFirstChildIsNamedPlaysStageOneAndIsSavedOnLeaving) {
    std::string script;
    // The first click skips the opening movie, the next four go through the title.
    for (int i = 0; i < 5; ++i) script += At(400 + 100 * i, "click 5 5");
    script += At(1400, "ime latin") + At(1500, "text 민") + At(1600, "compose ㅈ") +
              At(1650, "shot compose.png") + At(1700, "text 지") + At(1800, "text 아") +
              At(1900, "key Backspace") + At(2000, "shot name.png") + At(2100, "key Q") +
              At(2100, "text q") + At(2200, "key Backspace") + At(2500, "click 320 306") +  // OK
              OnToStageOneAndOutSaving(2500);
    GameRun run = GameRun::Start(DODOREE_GAME, script);
    ASSERT_EQ(run.exitCode, 0);
    for (const char* event : {"command ID_OPENING 0", "scene ID_TITLE 0", "scene ID_USER_ENTRY 0",
                              "command ID_MOVIE1 0", "scene ID_STAGE1 0", "scene ID_SCENE_SELECT 0",
                              "panel save 1", "panel end 1", "command ID_QUIT 0"}) {
        EXPECT_TRUE(run.Has(event)) << event;
    }
    EXPECT_TRUE(run.Events("msgbox").empty());
    EXPECT_TRUE(run.Has("ime-mode latin"));
    // Text input is on exactly while the field has the focus.
    const std::vector<std::string> switches = run.Events("text-input ");
    ASSERT_FALSE(switches.empty());
    EXPECT_EQ(switches.back().substr(switches.back().size() - 1), "0");
    const Picture name = Picture::Load(run.folder + "/shots/name.png");
    ASSERT_EQ(name.width, 640);

    const auto store =
        platform::SettingsStore::Parse(ReadWholeFile(run.folder + "/config/Meridak/Dodoree.conf"));
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo01", "Name", ""), "민지");
    EXPECT_EQ(store.GetInt("UsersInfo\\UserInfo01", "Scene", -1), 0);
    for (int slot = 2; slot <= 10; ++slot) {
        const std::string section = "UsersInfo\\UserInfo" + std::to_string(100 + slot).substr(1);
        EXPECT_EQ(store.GetString(section, "Name", "?"), "") << section;
    }
    EXPECT_EQ(store.GetInt("UsersInfo", "Movie", -1), 1);

    // The next run's title leads to the hub with that child.
    GameRun second =
        GameRun::Start(DODOREE_GAME,
                       At(500, "click 5 5") + At(600, "click 5 5") + At(700, "click 5 5") +
                           At(800, "click 5 5") + "end 2000\n",
                       "--enter ID_TITLE", "", "XDG_CONFIG_HOME='" + run.folder + "/config'");
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.Has("command ID_SCENE_SELECT 0"));
    EXPECT_FALSE(second.Has("command ID_USER_ENTRY"));
}

// With no input method at all: the game composes Hangul from the keys, and Backspace takes jamo
// off the syllable being composed.
TEST(UserEntryScenario, KeysAreComposedIntoHangulAndReturnConfirms) {
    std::string script;
    uint32_t at = 500;
    for (const char* key :
         {"A", "L", "S", "W", "L", "Backspace", "Backspace", "W", "L", "Return"}) {
        script += At(at, std::string("key ") + key);
        at += 100;
    }
    GameRun run = GameRun::Start(DODOREE_GAME, script + OnToStageOneAndOutSaving(at - 100),
                                 "--enter ID_USER_ENTRY:0 --user 0");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.Has("command ID_MOVIE1 0")) << "the first child goes on as after OK";
    EXPECT_FALSE(run.Has("text-input 1")) << "no desktop input method was asked for";
    const auto store =
        platform::SettingsStore::Parse(ReadWholeFile(run.folder + "/config/Meridak/Dodoree.conf"));
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo01", "Name", ""), "민지");
}

// The big keys under the field, clicked and pressed with the pad's A under the stick's pointer.
TEST(UserEntryScenario, TheOnScreenKeysSpellANameThatOkStores) {
    const ProfileWithMina profile("OnScreenKeys");
    const std::string script = At(500, "click 219 361") +                               // ㅁ
                               At(600, "click 511 407") +                               // ㅣ
                               At(700, "click 81 361") +                                // ㄴ
                               At(800, "click 81 407") +                                // ㅈ
                               At(900, "stick 511 407") + At(950, "pad A") +            // ㅣ
                               At(1100, "shot keys.png") + At(1200, "click 320 306") +  // OK
                               BackOutSaving(1500);
    GameRun run =
        GameRun::Start(DODOREE_GAME, script, "--enter ID_USER_ENTRY:3", "", profile.Environment());
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.Events("sound play Data\\UserEntry\\Key.wav").size(), 5u);
    EXPECT_TRUE(run.Has("command ID_USER_SELECT 0"));
    EXPECT_EQ(profile.Name(3), "민지");
}

}  // namespace

namespace {

struct NameCase {
    const char* name;
    std::string typed;
    std::string stored;  // "" when nothing may be stored
};

class NamesThroughOk : public testing::TestWithParam<NameCase> {};

// A name made in slot 3 goes back to the user select, whose label shows it; then out through the
// save and end questions, and the file has it.
TEST_P(NamesThroughOk, AreStoredAsTheFieldKeptThemAndShownInTheirLabel) {
    const NameCase& c = GetParam();
    const ProfileWithMina profile(c.name);
    const std::string script = At(400, "ime latin") + At(500, "text " + c.typed) +
                               At(700, "click 320 306") + At(1000, "shot select.png") +
                               BackOutSaving(1200);
    GameRun run =
        GameRun::Start(DODOREE_GAME, script, "--enter ID_USER_ENTRY:3", "", profile.Environment());
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(profile.Name(3), c.stored);
    if (!c.stored.empty()) {
        EXPECT_TRUE(run.Has("scene ID_USER_SELECT 0"));
        // The label of slot 3 (305, 175)-(500, 193) holds dark text on its white box.
        const Picture shot = Picture::Load(run.folder + "/shots/select.png");
        ASSERT_EQ(shot.width, 640);
        int dark = 0;
        for (int y = 175; y < 193; ++y)
            for (int x = 305; x < 500; ++x) dark += (shot.At(x, y) & 0xFF) < 80;
        EXPECT_GT(dark, 20);
    } else {
        EXPECT_FALSE(run.Has("command ID_USER_SELECT 0 ")) << "OK did nothing";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, NamesThroughOk,
    testing::Values(NameCase{"TwelveSyllables", Repeat("민", 12), Repeat("민", 12)},
                    NameCase{"AThirteenthIsCut", Repeat("민", 13), Repeat("민", 12)},
                    NameCase{"TwentyFourLetters", Repeat("a", 24), Repeat("a", 24)},
                    NameCase{"ATwentyFifthIsCut", Repeat("a", 25), Repeat("a", 24)},
                    NameCase{"SyllablesAndLetters", Repeat("지", 11) + "ab",
                             Repeat("지", 11) + "ab"},
                    NameCase{"SpacesOnly", "   ", ""},
                    // '#' would start a comment in the script; the field keeps it too (unit test).
                    NameCase{"SignsOfTheFile", "=[;]\\", "=[;]\\"}),
    [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

}  // namespace
