#include "front/users/entry_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/message_queue.h"
#include "platform/messages.h"
#include "scene/scene_ids.h"
#include "support/test_app.h"
#include "view/vw.h"

namespace {

using platform::Queue;

// The user entry on the application with the generated tree (the tests run beside Data).
class UserEntryTest : public testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(t.Start()); }
    CUserEntryScene& EnterAt(int slot) {
        t.app->OnSceneCommand(ID_USER_ENTRY, slot);
        entry = dynamic_cast<CUserEntryScene*>(t.app->m_pScene);
        EXPECT_NE(entry, nullptr);
        t.TickAt(t.clock.now + 300);  // the first tick gives the field the focus
        return *entry;
    }
    void Type(const std::string& text) {
        Queue().Post(t.app->m_pView, platform::WM_TEXT_INPUT, 0, 0, text);
        t.DispatchAll();
    }
    void Key(int key) {
        Queue().Post(t.app->m_pView, platform::WM_KEYDOWN, key, 0);
        t.DispatchAll();
    }
    bool Traced(const std::string& event) {
        const std::vector<std::string> lines = t.TraceLines();
        return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) {
            return l.size() > event.size() &&
                   l.compare(l.size() - event.size(), event.size(), event) == 0;
        });
    }

    TestApp t;
    CUserEntryScene* entry = nullptr;
};

TEST_F(UserEntryTest, OkWithAnEmptyFieldDoesNothingAndTheFieldStaysListening) {
    CUserEntryScene& e = EnterAt(2);
    ASSERT_TRUE(e.m_edit->HasFocus());
    Type("   ");
    EXPECT_EQ(e.OnClick(e.m_okButton), 0);
    EXPECT_TRUE(e.m_edit->HasFocus());
    EXPECT_TRUE(t.services.textInput);
    EXPECT_EQ(t.app->m_usersDirty, 0);
    EXPECT_EQ(t.app->m_pScene, &e);
}

TEST_F(UserEntryTest, TheFirstChildGoesStraightToStageOneAsTheCurrentChild) {
    CUserEntryScene& e = EnterAt(0);
    Type("민지");
    Key('Q');  // a letter in the field, not a way out
    Type("q");
    EXPECT_EQ(t.app->m_pScene, &e);
    t.app->m_movieOn = 0;
    EXPECT_EQ(e.OnClick(e.m_okButton), 1);
    EXPECT_EQ(t.app->m_users[0].m_name, "민지q");
    EXPECT_EQ(t.app->m_currentUser, 0);
    EXPECT_EQ(t.app->m_usersDirty, 1);
    EXPECT_TRUE(Traced("command ID_STAGE1 0"));
    EXPECT_FALSE(t.services.textInput);
}

TEST_F(UserEntryTest, AnotherChildGoesBackToTheUserSelectWithNoCurrentChild) {
    t.app->m_users[4].m_name = "민지";
    t.app->m_currentUser = 4;
    CUserEntryScene& e = EnterAt(1);
    Type("민지");  // the same name as another child is fine
    EXPECT_EQ(e.OnClick(e.m_okButton), 1);
    EXPECT_EQ(t.app->m_users[1].m_name, "민지");
    EXPECT_EQ(t.app->m_currentUser, -1);
    EXPECT_TRUE(Traced("command ID_USER_SELECT 0"));
}

TEST_F(UserEntryTest, EscapeLeavesFromTheFieldWithNothingStored) {
    CUserEntryScene& e = EnterAt(3);
    Type("민");
    ASSERT_TRUE(e.m_edit->HasFocus());
    Key(platform::VK_ESCAPE);
    EXPECT_TRUE(Traced("command ID_USER_SELECT 0"));
    EXPECT_TRUE(t.app->m_users[3].IsEmpty());
    EXPECT_EQ(t.app->m_usersDirty, 0);
    EXPECT_FALSE(t.services.textInput) << "the field is gone with its text input";
}

TEST_F(UserEntryTest, TextOnlyReachesTheFieldWhileItHasTheFocus) {
    CUserEntryScene& e = EnterAt(3);
    t.app->m_pView->SetFocus();
    EXPECT_FALSE(e.m_edit->HasFocus());
    EXPECT_FALSE(t.services.textInput);
    Type("민");
    EXPECT_EQ(e.m_edit->Text().Text(), "");
    // A press on the field gives the focus back.
    t.app->m_pView->WindowProc(platform::WM_LBUTTONDOWN, 1, platform::MakePointParam(230, 240));
    EXPECT_TRUE(e.m_edit->HasFocus());
    EXPECT_TRUE(Traced("text-input 1"));
}

TEST_F(UserEntryTest, ASlotOutOfRangeGoesStraightBackTouchingNothing) {
    t.app->OnSceneCommand(ID_USER_ENTRY, 12);
    t.DispatchAll();
    EXPECT_TRUE(Traced("command ID_USER_SELECT 0"));
    for (const CUserInfo& user : t.app->m_users) EXPECT_TRUE(user.IsEmpty());
    EXPECT_EQ(t.app->m_usersDirty, 0);
}

}  // namespace
