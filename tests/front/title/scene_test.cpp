#include "front/title/scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "support/test_app.h"

namespace {

struct FirstScreenCase {
    const char* name;
    std::vector<int> namedSlots;
    int progressOnlySlot;  // a slot with no name but progress 2; -1 for none
    const char* command;
    int currentUser;  // after the fourth click; -2: left as it was
};

class TitleFirstScreen : public testing::TestWithParam<FirstScreenCase> {};

// The title on the application with the generated tree (the tests run beside Data); four
// clicks go through the sequence and leave at the fourth for the users there are.
TEST_P(TitleFirstScreen, FourClicksLeaveForTheScreenTheUsersCallFor) {
    TestApp t;
    ASSERT_TRUE(t.Start());
    const FirstScreenCase& c = GetParam();
    for (int slot : c.namedSlots) t.app->m_users[slot].m_name = "아이";
    if (c.progressOnlySlot >= 0) t.app->m_users[c.progressOnlySlot].SetScene(2);
    t.app->m_currentUser = 7;
    t.app->OnSceneCommand(ID_TITLE, 0);
    ASSERT_NE(t.app->m_pScene, nullptr);
    auto* title = dynamic_cast<CTitleScene*>(t.app->m_pScene);
    ASSERT_NE(title, nullptr);
    for (int click = 1; click <= 3; ++click) {
        title->OnLButtonDown(5, 5);
        EXPECT_EQ(title->m_step, click);
    }
    EXPECT_TRUE(title->m_pTitlePicture->IsVisible());
    title->OnLButtonDown(5, 5);
    const std::vector<std::string> lines = t.TraceLines();
    const std::string expected = std::string("command ") + c.command + " 0";
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
        return l.find(expected) != std::string::npos;
    })) << expected;
    EXPECT_EQ(t.app->m_currentUser, c.currentUser == -2 ? 7 : c.currentUser);
}

// Enter, Space and Escape go through the title as clicks do; under the title picture the hint
// blinks every half second until the child acts.
TEST(TitleScene, KeysActAsClicksAndTheHintBlinksUnderTheTitlePicture) {
    TestApp t;
    ASSERT_TRUE(t.Start());
    t.app->OnSceneCommand(ID_TITLE, 0);
    auto* title = dynamic_cast<CTitleScene*>(t.app->m_pScene);
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->OnKeyDown('A'), 0) << "other keys do nothing";
    EXPECT_EQ(title->m_step, 0);
    for (int key : {platform::VK_RETURN, platform::VK_SPACE}) EXPECT_EQ(title->OnKeyDown(key), 1);
    EXPECT_EQ(title->m_step, 2);
    EXPECT_FALSE(title->m_pHint->IsVisible()) << "no hint before the title picture";
    title->OnKeyDown(platform::VK_ESCAPE);
    ASSERT_EQ(title->m_step, 3);
    EXPECT_TRUE(title->m_pHint->IsVisible());
    t.TickAt(t.clock.now + 500);
    EXPECT_FALSE(title->m_pHint->IsVisible());
    t.TickAt(t.clock.now + 500);
    EXPECT_TRUE(title->m_pHint->IsVisible());
    EXPECT_EQ(t.app->m_pScene, title) << "blinking is no timeout";
}

INSTANTIATE_TEST_SUITE_P(
    Users, TitleFirstScreen,
    testing::Values(FirstScreenCase{"None", {}, -1, "ID_USER_ENTRY", -1},
                    FirstScreenCase{"OnlyTheFourth", {3}, -1, "ID_SCENE_SELECT", 3},
                    FirstScreenCase{"ProgressWithoutAName", {}, 5, "ID_SCENE_SELECT", 5},
                    FirstScreenCase{"Two", {0, 9}, -1, "ID_USER_SELECT", -2}),
    [](const testing::TestParamInfo<FirstScreenCase>& info) { return info.param.name; });

}  // namespace
