/*
 * Checks scripted input from its text to the messages a window receives. ParseScript turns the
 * lines into commands in time order, with the answers kept in a list apart, or refuses the text
 * with an error that names the line. A ScriptPlayer then takes the Script over, and RunDue plays
 * what is due by a given time. The player tests register a recording window with the shared
 * Queue() first, and drain that queue afterwards to see what arrived.
 */
#include "platform/script.h"

#include <gtest/gtest.h>

#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/screen.h"

namespace {

using namespace platform;
using Kind = ScriptCommand::Kind;

TEST(Script, TapsExpandToDownAndUpAndCommandsRunInTimeThenFileOrder) {
    Script s;
    std::string error;
    ASSERT_TRUE(
        ParseScript("# a comment\n"
                    "at 100 key Left\n"
                    "at 110 down RCtrl   # right control\n"
                    "at 100 click 5 6\n"
                    "answer Cancel\n"
                    "end 900\n",
                    &s, &error))
        << error;
    // Four lines make six commands: key and click give a down and an up each, down and end give
    // one each, and the answer is not a command. The key's release comes 20 after its press, at
    // 120, and so lands behind the RCtrl line at 110. At 100 the key stands before the click, as
    // in the file.
    ASSERT_EQ(s.commands.size(), 6u);
    EXPECT_EQ(s.commands[0].kind, Kind::KeyDown);
    EXPECT_EQ(s.commands[0].key, VK_LEFT);
    EXPECT_EQ(s.commands[1].kind, Kind::ButtonDown);
    EXPECT_EQ(s.commands[1].at, 100u);
    EXPECT_EQ(s.commands[2].kind, Kind::KeyDown);
    EXPECT_TRUE(s.commands[2].extended);
    EXPECT_EQ(s.commands[3].kind, Kind::KeyUp);
    EXPECT_EQ(s.commands[3].at, 120u);
    EXPECT_EQ(s.commands[4].kind, Kind::ButtonUp);
    EXPECT_EQ(s.commands[5].kind, Kind::End);
    EXPECT_EQ(s.commands[5].at, 900u);
    ASSERT_EQ(s.answers.size(), 1u);
    EXPECT_FALSE(s.answers.front());
}

TEST(Script, WithoutEndTheRunClosesTenSecondsAfterTheLastCommand) {
    Script s;
    std::string error;
    ASSERT_TRUE(ParseScript("at 2500 shot a.png\nat 300 text 도도\n", &s, &error));
    EXPECT_EQ(s.commands.back().kind, Kind::End);
    // The latest time counts, not the last line: 2500 + 10000, although the text at 300 is written
    // below it.
    EXPECT_EQ(s.commands.back().at, 12500u);
    EXPECT_EQ(s.commands[0].text, "도도");
}

TEST(Script, BadLinesAreRefusedWithTheirLineNumber) {
    // The limit follows from the room needed after a command: 4294957276 + 20 for a tap's release
    // + 10000 for the close is 4294967296, one more than 32 bits hold. It applies to shot and end
    // as well, which have no release.
    const char* bad[] = {"at x key Left", "at 10 key Enter", "at 10 shot ../up.png",
                         "at 10 click 5", "answer Maybe", "jump 10", "at 10 pad X", "at 10 stick 4",
                         "at 10 ime korean",
                         // times that would wrap the 32-bit clock, or leave no room after them
                         "at 99999999999 key A", "at 4294967290 key A", "end 4294957276",
                         "at 4294957276 shot a.png", "at -5 key A", "end +5"};
    for (const char* line : bad) {
        Script s;
        std::string error;
        // The empty line in front makes the bad line the second, so blank lines must be counted
        // too.
        EXPECT_FALSE(ParseScript(std::string("\n") + line + "\n", &s, &error)) << line;
        // With position 0, rfind can match only at the very start of the error.
        EXPECT_EQ(error.rfind("line 2:", 0), 0u) << error;
    }
}

TEST(Script, TheLatestTimeLeavesRoomForItsTapAndTheClose) {
    Script s;
    std::string error;
    ASSERT_TRUE(ParseScript("at 4294957275 key A\n", &s, &error)) << error;
    ASSERT_EQ(s.commands.size(), 3u);
    // The release is 4294957275 + 20, and the close is counted from there, not from the press:
    // 10000 more gives 4294967295, the largest 32-bit value.
    EXPECT_EQ(s.commands[1].at, 4294957295u);
    EXPECT_EQ(s.commands[2].kind, Kind::End);
    EXPECT_EQ(s.commands[2].at, 4294967295u);
}

TEST(Script, KeyNamesMapToVirtualKeys) {
    bool extended = false;
    EXPECT_EQ(ScriptKeyCode("A", &extended), 'A');
    EXPECT_EQ(ScriptKeyCode("7", &extended), '7');
    EXPECT_EQ(ScriptKeyCode("F12", &extended), VK_F1 + 11);
    EXPECT_EQ(ScriptKeyCode("F13", &extended), 0);
    EXPECT_EQ(ScriptKeyCode("Escape", &extended), VK_ESCAPE);
    EXPECT_EQ(ScriptKeyCode("RCtrl", &extended), VK_CONTROL);
    // The flag was set by the RCtrl call just above; the code alone is the same for both Ctrl
    // keys.
    EXPECT_TRUE(extended);
    EXPECT_EQ(ScriptKeyCode("Hangul", &extended), VK_HANGUL);
}

}  // namespace

namespace {

TEST(ScriptPlayer, EachControlKeyIsHeldOnItsOwnAndARepeatIsFlaggedPerKeyALetterByItsPlace) {
    platform::Script s;
    std::string error;
    ASSERT_TRUE(
        platform::ParseScript("at 0 down LCtrl\nat 10 down RCtrl\nat 20 down RCtrl\n"
                              "at 30 up LCtrl\nat 30 down Q\n",
                              &s, &error));
    platform::Screen screen;
    // The script is moved into the player, so s must not be used after this.
    platform::ScriptPlayer player(std::move(s), screen, ".");
    // Key ups are ignored, so flags holds one lParam for each key down, in order of arrival.
    struct Keys : platform::Window {
        intptr_t WindowProc(uint32_t msg, uintptr_t, intptr_t lParam) override {
            if (msg == platform::WM_KEYDOWN) flags.push_back(lParam);
            return 0;
        }
        std::vector<intptr_t> flags;
    } view;
    platform::Queue().SetInputWindow(&view);
    // 30 is also the time of the last two lines, so a command due exactly now must run as well.
    player.RunDue(30);
    platform::Message m;
    while (platform::Queue().Take(&m)) platform::Queue().Dispatch(m);
    using platform::KEY_EXTENDED;
    using platform::KEY_WAS_DOWN;
    // Left Ctrl gives 0. Right Ctrl then gives only the extended flag: the left one being down
    // does not make it a repeat, though both share VK_CONTROL. Its second press is a repeat and
    // adds KEY_WAS_DOWN. Q carries its place on the keyboard.
    EXPECT_EQ(view.flags, std::vector<intptr_t>({0, KEY_EXTENDED, KEY_EXTENDED | KEY_WAS_DOWN,
                                                 platform::KeyPlaceParam('Q')}));
    EXPECT_EQ(platform::KeyPlace(view.flags.back()), 'Q');
    // Only the left key was lifted, and the generic code asks about either side.
    EXPECT_TRUE(player.IsKeyDown(platform::VK_CONTROL)) << "the right one is still held";
}

TEST(ScriptPlayer, PadButtonsPlayAsKeysAndAClickWhereTheStickLeftThePointer) {
    platform::Script s;
    std::string error;
    ASSERT_TRUE(
        platform::ParseScript("at 0 pad DPadLeft\nat 40 pad RightShoulder\nat 80 pad B\n"
                              "at 120 pad Start\nat 160 stick 301 376\nat 200 pad A\n",
                              &s, &error))
        << error;
    platform::Screen screen;
    platform::ScriptPlayer player(std::move(s), screen, ".");
    struct Input : platform::Window {
        intptr_t WindowProc(uint32_t msg, uintptr_t wParam, intptr_t lParam) override {
            using namespace platform;
            if (msg == WM_KEYDOWN || msg == WM_KEYUP) {
                seen.push_back((msg == WM_KEYDOWN ? "down " : "up ") + std::to_string(wParam));
            } else if (msg == WM_MOUSEMOVE || msg == WM_LBUTTONDOWN || msg == WM_LBUTTONUP) {
                const char* what = msg == WM_MOUSEMOVE     ? "move "
                                   : msg == WM_LBUTTONDOWN ? "press "
                                                           : "release ";
                // Both coordinates travel packed in the one lParam.
                seen.push_back(what + std::to_string(PointParamX(lParam)) + "," +
                               std::to_string(PointParamY(lParam)));
            }
            return 0;
        }
        std::vector<std::string> seen;
    } view;
    platform::Queue().SetInputWindow(&view);
    // Late enough for the releases that follow the last line at 200.
    player.RunDue(300);
    platform::Message m;
    while (platform::Queue().Take(&m)) platform::Queue().Dispatch(m);
    const std::string left = std::to_string(platform::VK_LEFT);
    const std::string right = std::to_string(platform::VK_RIGHT);
    const std::string escape = std::to_string(platform::VK_ESCAPE);
    // The pad line for A names no point, so its press and release at 301,376 show that the stick's
    // position was kept. B and Start together leave a single Escape pair: one of them causes none
    // of the messages this window records.
    EXPECT_EQ(view.seen,
              (std::vector<std::string>{"down " + left, "up " + left, "down " + right,
                                        "up " + right, "down " + escape, "up " + escape,
                                        "move 301,376", "press 301,376", "release 301,376"}));
}

}  // namespace
