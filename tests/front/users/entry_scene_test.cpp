/*
 * Drives the name entry through the application's view and checks the field, its two typing modes,
 * the on-screen keys and the screen it leaves for. EnterAt() opens the scene for one user slot and
 * ticks once so that the field has the focus, which the typing helpers count on. In 한 mode the
 * game composes syllables from key presses with the desktop's text input off; in 영 mode text input
 * is on. An accepted name goes into the slot and marks the users dirty, and the trace shows the
 * command that follows.
 */
#include "front/users/entry_scene.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/message_queue.h"
#include "platform/messages.h"
#include "platform/text_renderer.h"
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
    // The text is posted to the view, not handed to the field, so the focus decides whether it
    // arrives. It comes as finished text and skips the game's own composing.
    void Type(const std::string& text) {
        Queue().Post(t.app->m_pView, platform::WM_TEXT_INPUT, 0, 0, text);
        t.DispatchAll();
    }
    void Key(int key, intptr_t flags = 0) {
        Queue().Post(t.app->m_pView, platform::WM_KEYDOWN, key, flags);
        t.DispatchAll();
    }
    // Letter keys at their places on the keyboard, as the game's own Hangul typing reads them.
    void Keys(const std::string& letters) {
        for (const char c : letters) Key(c, platform::KeyPlaceParam(c));
    }
    // Press and release go straight to the view's window procedure, without the queue, so their
    // effect is there when the call returns.
    void Click(int x, int y) {
        t.app->m_pView->WindowProc(platform::WM_LBUTTONDOWN, 1, platform::MakePointParam(x, y));
        t.app->m_pView->WindowProc(platform::WM_LBUTTONUP, 0, platform::MakePointParam(x, y));
    }
    int Count(const std::string& event) const { return t.CountTraced(event); }
    bool Traced(const std::string& event) const { return Count(event) > 0; }

    TestApp t;
    CUserEntryScene* entry = nullptr;
};

TEST_F(UserEntryTest, AnEmptyNameIsRefusedWithTheBeepAndTheOkButtonBlinkingOnce) {
    CUserEntryScene& e = EnterAt(2);
    ASSERT_TRUE(e.m_edit->HasFocus());
    // Spaces alone count as no name.
    Type("   ");
    // The beeps so far are counted first, because the trace covers the whole run. The click on OK
    // and the Return key are each refused with one beep, hence the two more expected below.
    const int beeps = Count("sound play Data\\Common\\Beep.wav");
    EXPECT_EQ(e.OnClick(e.m_okButton), 0);
    Key(platform::VK_RETURN);
    EXPECT_EQ(Count("sound play Data\\Common\\Beep.wav"), beeps + 2) << "never silent";
    EXPECT_FALSE(e.m_okButton->IsVisible());
    t.TickAt(t.clock.now + 300);
    t.TickAt(t.clock.now + 300);
    EXPECT_TRUE(e.m_okButton->IsVisible()) << "back after its blink";
    EXPECT_TRUE(e.m_edit->HasFocus());
    EXPECT_EQ(t.app->m_usersDirty, 0);
    EXPECT_EQ(t.app->m_pScene, &e);
}

TEST_F(UserEntryTest, OkSitsLowerWhileHeldAndClicksOnlyWhenThereIsAName) {
    CUserEntryScene& e = EnterAt(2);
    platform::Rect r;
    e.m_okButton->GetRect(&r);
    const int x = (r.left + r.right) / 2, y = (r.top + r.bottom) / 2;
    // The resting height is read before the press, since the held button is drawn kPressedDrop
    // lower.
    const int restingY = e.m_okButton->GetY();
    t.app->m_pView->WindowProc(platform::WM_LBUTTONDOWN, 1, platform::MakePointParam(x, y));
    EXPECT_EQ(e.m_okButton->GetY(), restingY + CSprite::kPressedDrop);
    t.app->m_pView->WindowProc(platform::WM_LBUTTONUP, 0, platform::MakePointParam(x, y));
    EXPECT_EQ(Count("sound play Data\\Common\\Click.wav"), 0) << "no name: the beep alone";
    t.TickAt(t.clock.now + 300);
    t.TickAt(t.clock.now + 300);  // the refused OK blinks back
    Keys("ALSWL");                // 민지, its last syllable still composing
    t.app->m_movieOn = 0;
    Click(x, y);
    // The count covers both tries: the refused click added none and the accepted one added one.
    EXPECT_EQ(Count("sound play Data\\Common\\Click.wav"), 1);
}

// The field starts in 한 mode: the game composes from the keys, the desktop's text input off.
TEST_F(UserEntryTest, KeysComposeHangulAndReturnStoresTheName) {
    CUserEntryScene& e = EnterAt(0);
    EXPECT_FALSE(t.services.textInput);
    Keys("ALSWL");
    // Backspace takes one letter off the syllable being composed, not the whole syllable: 지
    // becomes ㅈ, then nothing, and W and L build 지 again. Were whole syllables removed, 민 would be
    // lost as well and the stored name would be 지.
    Key(platform::VK_BACK);
    Key(platform::VK_BACK);
    Keys("WL");
    EXPECT_EQ(e.m_edit->Text().Preedit(), "지");
    t.app->m_movieOn = 0;
    // Return comes while 지 is still being composed, so storing 민지 shows that the open syllable is
    // finished first.
    Key(platform::VK_RETURN);
    EXPECT_EQ(t.app->m_users[0].m_name, "민지");
    EXPECT_TRUE(Traced("command ID_STAGE1 0"));
}

TEST_F(UserEntryTest, TheModeSwitchTurnsTextInputOnAndIsKeptForTheNextVisit) {
    CUserEntryScene& e = EnterAt(1);
    Key(platform::VK_HANGUL);
    EXPECT_TRUE(t.services.textInput);
    EXPECT_TRUE(Traced("ime-mode latin"));
    EXPECT_EQ(e.m_modeMark->GetPhase(), 1) << "영 beside the field";
    Type("Mina");
    Key(platform::VK_ESCAPE);
    EnterAt(2);
    EXPECT_EQ(e.m_mode, NameInput::Mode::kLatin);
    // Text input is on as soon as the field has the focus, with no switch pressed on this visit.
    EXPECT_TRUE(t.services.textInput);
    Click(440, 242);  // the mark beside the field
    EXPECT_FALSE(t.services.textInput);
    EXPECT_TRUE(Traced("ime-mode hangul"));
}

TEST_F(UserEntryTest, APressInTheFieldPutsTheCaretAtTheNearestCharacterBoundary) {
    CUserEntryScene& e = EnterAt(2);
    Type("민지가");
    platform::TextBitmap line;
    ASSERT_TRUE(platform::TextRenderer::Default().RenderLine("민", 16, &line));
    // The width is measured with the text renderer at size 16, so the click points follow the
    // font. The text starts at x 222, and 3 pixels past the first syllable is still nearer to that
    // boundary than to the next one.
    const int syllable = line.width;
    Click(222 + syllable + 3, 242);  // just past the first syllable
    // The caret is a byte offset in the UTF-8 text: 3 after 민 and 9 after 민지가.
    EXPECT_EQ(e.m_edit->Text().Caret(), std::string("민").size());
    Click(222 + 1, 242);
    EXPECT_EQ(e.m_edit->Text().Caret(), 0u);
    Click(416, 242);
    EXPECT_EQ(e.m_edit->Text().Caret(), std::string("민지가").size());
    // The caret is at the end here, so 마 is composed after 가. The press at the front must leave it
    // there and not carry it to the new caret place.
    Keys("AK");  // a syllable being composed is finished where a press puts the caret
    Click(222 + 1, 242);
    EXPECT_EQ(e.m_edit->Text().Text(), "민지가마");
}

TEST_F(UserEntryTest, TheOnScreenKeysComposeLikeTheRealOnes) {
    CUserEntryScene& e = EnterAt(3);
    // Gives a point 20 pixels in from the key's top left corner; the numbers passed to press() are
    // indices into NameKeyboard::Layout().
    const auto keyAt = [](size_t i) {
        const NameKeyboard::Key& key = NameKeyboard::Layout()[i];
        return platform::Point{key.at.x + 20, key.at.y + 20};
    };
    const auto press = [&](size_t i) { Click(keyAt(i).x, keyAt(i).y); };
    const int ticks = Count("sound play Data\\UserEntry\\Key.wav");
    // 쌍 doubles the consonant after it, so 쌍, ㄱ and ㅏ make 까. It writes nothing by itself but
    // still sounds, which is why three ticks are expected.
    press(26);  // 쌍
    press(0);   // ㄱ
    press(14);  // ㅏ
    EXPECT_EQ(e.m_edit->GetWindowText(), "까");
    EXPECT_EQ(Count("sound play Data\\UserEntry\\Key.wav"), ticks + 3);
    // The first erase takes ㅏ off and leaves ㄲ, the second empties the field.
    press(29);  // 지우기
    press(29);
    EXPECT_EQ(e.m_edit->GetWindowText(), "");
    // After the switch the same keys give Latin letters: key 0 alone writes a capital A, while key
    // 1 pressed after key 26 writes a small b.
    press(28);  // 한/영
    press(0);
    press(27);  // 띄우기
    press(26);
    press(1);
    EXPECT_EQ(e.m_edit->GetWindowText(), "A b");
}
TEST_F(UserEntryTest, TheFirstChildGoesStraightToStageOneAsTheCurrentChild) {
    CUserEntryScene& e = EnterAt(0);
    Type("민지");
    // This press carries no key place and adds nothing to the name; the q in the stored 민지q comes
    // from the text input after it.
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
    // A name in another slot is what changes the way out: with it, storing the new child clears
    // the current child and goes to the user select instead of stage 1.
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
    // In 한 mode text input is off even with the focus, so only in 영 mode do the checks below show
    // that it follows the focus.
    Key(platform::VK_HANGUL);  // 영 mode: text input
    t.app->m_pView->SetFocus();
    EXPECT_FALSE(e.m_edit->HasFocus());
    EXPECT_FALSE(t.services.textInput);
    Type("민");
    EXPECT_EQ(e.m_edit->Text().Text(), "");
    // A press on the field gives the focus back.
    t.app->m_pView->WindowProc(platform::WM_LBUTTONDOWN, 1, platform::MakePointParam(230, 240));
    EXPECT_TRUE(e.m_edit->HasFocus());
    EXPECT_TRUE(t.services.textInput);
    EXPECT_TRUE(Traced("text-input 1"));
}

TEST_F(UserEntryTest, ASlotOutOfRangeGoesStraightBackTouchingNothing) {
    // The command is sent without EnterAt(), which expects the entry to be the current scene. The
    // queue is then run so that the way back is in the trace.
    t.app->OnSceneCommand(ID_USER_ENTRY, 12);
    t.DispatchAll();
    EXPECT_TRUE(Traced("command ID_USER_SELECT 0"));
    for (const CUserInfo& user : t.app->m_users) EXPECT_TRUE(user.IsEmpty());
    EXPECT_EQ(t.app->m_usersDirty, 0);
}

}  // namespace
