/*
 * Works the user select and delete scenes from inside, on a started test application. The tests
 * call the scenes' click, key and mouse handlers, then read their members, the application's user
 * records and the trace of commands and sounds. Records are set before the scene is entered, so
 * that it meets them on entry. Trace counts add up over a whole test, which is why the expected
 * numbers grow from step to step.
 */
#include "front/users/select_scene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "front/users/delete_scene.h"
#include "platform/messages.h"
#include "platform/settings_store.h"
#include "platform/system.h"
#include "scene/scene_ids.h"
#include "support/file_limits.h"
#include "support/files.h"
#include "support/test_app.h"

namespace {

// The user screens on the application with the generated tree (the tests run beside Data).
// Slots 0 and 3 hold children; the rest are free.
class UserScreensTest : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(t.Start());
        t.app->m_users[0].m_name = "민지";
        t.app->m_users[0].SetPoint(0, 1200);
        t.app->m_users[3].m_name = "Jun";
    }
    CUserSelectScene& EnterSelect() {
        // The command makes the scene current at once, so m_pScene can be read straight after it.
        // The pointer is kept in select for tests that leave the scene and come back.
        t.app->OnSceneCommand(ID_USER_SELECT, 0);
        select = dynamic_cast<CUserSelectScene*>(t.app->m_pScene);
        EXPECT_NE(select, nullptr);
        return *select;
    }
    int Count(const std::string& event) {
        const std::vector<std::string> lines = t.TraceLines();
        return static_cast<int>(
            std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
                // Matches the end of a line, with something required before it. "panel save2 1" is
                // therefore not counted for "panel save 1", and an event's number must match in
                // full.
                return l.size() > event.size() &&
                       l.compare(l.size() - event.size(), event.size(), event) == 0;
            }));
    }
    int Beeps() { return Count("sound play Data\\Common\\Beep.wav"); }

    TestApp t;
    CUserSelectScene* select = nullptr;
};

TEST_F(UserScreensTest, WhatCannotBeDoneOnlySoundsTheRefusal) {
    CUserSelectScene& s = EnterSelect();
    // -1 means that no stone is chosen, which is how the scene starts when there is no current
    // child.
    ASSERT_EQ(s.m_selected, -1);
    for (CPhasedSprite* b : {s.m_loadButton, s.m_entryButton, s.m_deleteButton}) s.OnClick(b);
    EXPECT_EQ(Beeps(), 3) << "nothing selected";
    s.OnClick(s.m_stones[3]);
    s.OnClick(s.m_entryButton);
    EXPECT_EQ(Beeps(), 4) << "a used slot takes no new child";
    s.OnClick(s.m_stones[5]);
    s.OnClick(s.m_loadButton);
    s.OnClick(s.m_deleteButton);
    EXPECT_EQ(Beeps(), 6) << "an empty slot has nobody to load or delete";
    // Nothing has changed a record since the start, so there is nothing unsaved to ask about.
    s.OnClick(s.m_saveButton);
    EXPECT_EQ(Beeps(), 7) << "nothing to save";
    EXPECT_FALSE(s.m_save2Panel->IsVisible());
    EXPECT_EQ(Count("command ID_SCENE_SELECT 0") + Count("command ID_USER_ENTRY 5"), 0);
}

TEST_F(UserScreensTest, LoadMakesTheChildCurrentAndEntryTakesTheFreeSlot) {
    CUserSelectScene& s = EnterSelect();
    s.OnClick(s.m_stones[5]);
    EXPECT_EQ(s.m_stones[5]->GetPhase(), 1);
    // 1 is the answer of a click that leaves the scene; the refused and panel-opening clicks stay
    // in it.
    EXPECT_EQ(s.OnClick(s.m_entryButton), 1);
    EXPECT_EQ(Count("command ID_USER_ENTRY 5"), 1);
    EnterSelect();
    const int hubsBefore = Count("command ID_SCENE_SELECT 0");  // the entry's stand-in went there
    select->OnClick(select->m_stones[3]);
    EXPECT_EQ(select->OnClick(select->m_loadButton), 1);
    EXPECT_EQ(t.app->m_currentUser, 3);
    EXPECT_EQ(Count("command ID_SCENE_SELECT 0"), hubsBefore + 1);
}

TEST_F(UserScreensTest, TheCurrentChildsStoneIsSelectedAndKeepsItsLook) {
    t.app->m_currentUser = 3;
    CUserSelectScene& s = EnterSelect();
    EXPECT_EQ(s.m_selected, 3);
    EXPECT_EQ(s.m_stones[3]->GetPhase(), 1);
    // Hovering answers 0 and changes nothing on the chosen stone, which keeps phase 1. A free
    // stone answers 1 and takes the hover look, phase 2.
    EXPECT_EQ(s.OnHover(s.m_stones[3], 1), 0);
    EXPECT_EQ(s.m_stones[3]->GetPhase(), 1);
    EXPECT_EQ(s.OnHover(s.m_stones[4], 1), 1);
    EXPECT_EQ(s.m_stones[4]->GetPhase(), 2);
    // The points label shows the total; a nameless slot shows none.
    EXPECT_NE(s.m_pointLabels[0]->GetFace(), s.m_pointLabels[1]->GetFace());
}

TEST_F(UserScreensTest, EveryTotalOfTheLoadedRangeShowsWholeBesideTheName) {
    for (int j = 0; j < 5; ++j) {
        // Five stages of 99,999,999 add up to 499,999,995; the negative total is longer still by
        // its sign.
        t.app->m_users[0].SetPoint(j, 99'999'999);
        t.app->m_users[3].SetPoint(j, -99'999'999);
    }
    t.app->m_users[5].m_name = "Mina";
    t.app->m_users[5].SetPoint(4, 1200);
    CUserSelectScene& s = EnterSelect();
    // Guards the test itself: if this text fitted into the usual 50 pixels (550 to 600), the
    // checks below would prove nothing about widening.
    ASSERT_GT(LabelTextWidth("499999995", 16), 50) << "wider than the plank's field";
    for (const auto& [slot, text] :
         {std::pair{0, "499999995"}, std::pair{3, "-499999995"}, std::pair{5, "1200"}}) {
        SCOPED_TRACE(text);
        const platform::Rect box = s.m_pointLabels[slot]->GetRect();
        // The right edge stays at 600 and the label grows to the left, towards the name, which it
        // must not reach.
        EXPECT_EQ(box.right, 600);
        EXPECT_GE(box.Width(), LabelTextWidth(text, 16));
        EXPECT_GT(box.left, s.m_nameLabels[slot]->GetRect().right) << "clear of the name";
    }
    EXPECT_EQ(s.m_pointLabels[5]->GetRect().left, 550) << "a usual total keeps the plank's field";
}

TEST_F(UserScreensTest, LeavingWithUnsavedRecordsAsksToSaveThenToLeave) {
    t.app->m_usersDirty = 1;
    CUserSelectScene& s = EnterSelect();
    // Q asks to leave as Escape does. The unsaved mark puts the save question first, and the
    // stones are disabled while it is up.
    EXPECT_EQ(s.OnKeyDown(81), 0);  // Q
    EXPECT_TRUE(s.m_savePanel->IsVisible());
    EXPECT_FALSE(s.m_stones[0]->IsEnabled());
    s.OnKeyDown(platform::VK_ESCAPE);
    EXPECT_FALSE(s.m_endPanel->IsVisible()) << "keys do nothing over a panel";
    // No to saving still goes on to the end question; No there returns to the scene with the
    // records still marked unsaved.
    s.OnClick(s.m_saveNo);
    EXPECT_TRUE(s.m_endPanel->IsVisible());
    s.OnClick(s.m_endNo);
    EXPECT_FALSE(s.m_endPanel->IsVisible());
    EXPECT_TRUE(s.m_stones[0]->IsEnabled());
    EXPECT_EQ(t.app->m_usersDirty, 1);

    // The Save button has a question of its own, save2, which does not lead on to leaving.
    s.OnClick(s.m_saveButton);
    EXPECT_TRUE(s.m_save2Panel->IsVisible());
    s.OnClick(s.m_save2Yes);
    EXPECT_FALSE(s.m_save2Panel->IsVisible());
    EXPECT_EQ(t.app->m_usersDirty, 0);
    const auto store = platform::SettingsStore::Load(platform::SettingsFilePath());
    // Read back from the file and not from memory. Sections count from 1, so slot 3 is UserInfo04.
    EXPECT_EQ(store.GetString("UsersInfo\\UserInfo04", "Name", ""), "Jun");
    EXPECT_EQ(Count("panel save2 1"), 1);

    s.OnKeyDown(platform::VK_ESCAPE);
    EXPECT_TRUE(s.m_endPanel->IsVisible()) << "saved: straight to the end question";
    EXPECT_EQ(s.OnClick(s.m_endYes), 1);
    EXPECT_EQ(Count("command ID_QUIT 0"), 1);
}

TEST_F(UserScreensTest, ASaveThatFailsKeepsItsQuestionUp) {
    // Writes a good file first: its size sets the limit below, and its content must survive the
    // failed saves.
    t.app->SaveUsers();
    const std::string old = ReadWholeFile(platform::SettingsFilePath());
    // Makes the new file certainly longer than the old one, so that it runs into the limit.
    t.app->m_users[3].m_name = std::string(3000, 'x');
    t.app->m_usersDirty = 1;
    CUserSelectScene& s = EnterSelect();
    s.OnClick(s.m_saveButton);
    {
        // Lasts for this block only. Both ways to a save are tried under it: the Save button's own
        // question, and the one asked on leaving, where a failure must not lead on to the end
        // question.
        FileSizeLimit limit(old.size());
        s.OnClick(s.m_save2Yes);
        EXPECT_TRUE(s.m_save2Panel->IsVisible());
        s.OnClick(s.m_save2No);
        s.OnClick(s.m_exitButton);
        s.OnClick(s.m_saveYes);
        EXPECT_TRUE(s.m_savePanel->IsVisible());
        EXPECT_FALSE(s.m_endPanel->IsVisible());
    }
    EXPECT_EQ(t.services.boxes,
              (std::vector<std::string>(2, "저장하지 못했어요: 디스크가 가득 찼어요")))
        << "each failed save says why";
    EXPECT_EQ(t.app->m_usersDirty, 1);
    EXPECT_EQ(ReadWholeFile(platform::SettingsFilePath()), old);
}

// The middle of a sprite, where a child presses it.
platform::Point Middle(const CSprite* sprite) {
    platform::Rect r;
    sprite->GetRect(&r);
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

TEST_F(UserScreensTest, APressOnANamePlankSelectsAsOneOnItsStoneDoes) {
    CUserSelectScene& s = EnterSelect();
    // Planks stand 40 apart from y 50, and 12 is a little way into one: 50 + 120 + 12 = 182 for
    // slot 3. Adding 40 gives the plank of slot 4.
    const int plank3 = 50 + 40 * 3 + 12;
    s.OnLButtonDown(420, plank3);
    s.OnLButtonUp(420, plank3);
    EXPECT_EQ(s.m_selected, 3);
    EXPECT_EQ(s.m_stones[3]->GetPhase(), 1);
    EXPECT_EQ(Count("sound play Data\\Common\\Click.wav"), 1);
    // Pressed on plank 4 and released on plank 3: a choice needs both on the same plank.
    s.OnLButtonDown(420, plank3 + 40);
    s.OnLButtonUp(420, plank3);
    EXPECT_EQ(s.m_selected, 3) << "released on another plank: no choice";
    s.OnClick(s.m_helpButton);
    s.OnLButtonDown(420, plank3 + 40);
    s.OnLButtonUp(420, plank3 + 40);
    EXPECT_EQ(s.m_selected, 3) << "the planks rest while the help is up";
}

TEST_F(UserScreensTest, TheSelectionStaysAfterADeleteAnsweredNo) {
    CUserSelectScene& s = EnterSelect();
    s.OnClick(s.m_stones[3]);
    ASSERT_EQ(s.OnClick(s.m_deleteButton), 1);
    auto* del = dynamic_cast<CUserDeleteScene*>(t.app->m_pScene);
    ASSERT_NE(del, nullptr);
    del->OnClick(del->m_noButton);
    t.DispatchAll();
    // The very same scene object is current again, so its selection lasted through the question.
    ASSERT_EQ(t.app->m_pScene, select);
    EXPECT_EQ(select->m_selected, 3);
    EXPECT_EQ(select->m_stones[3]->GetPhase(), 1);
}

TEST_F(UserScreensTest, EachUsedPlankShowsTheStagesItsChildHasPassed) {
    t.app->m_users[0].SetScene(2);
    t.app->m_users[3].SetScene(5);
    // Slot 6 has progress but no name, and still counts as used, so its mark must show. The mark's
    // phase is the number of stages passed.
    t.app->m_users[6].SetScene(1);  // no name, but progress: in use
    CUserSelectScene& s = EnterSelect();
    for (int slot = 0; slot < CUserSelectScene::kSlots; ++slot) {
        const bool used = slot == 0 || slot == 3 || slot == 6;
        EXPECT_EQ(s.m_stageMarks[slot]->IsVisible(), used ? 1 : 0) << slot;
        EXPECT_EQ(s.m_stageMarks[slot]->GetPhase(), t.app->m_users[slot].GetScene()) << slot;
    }
    s.OnClick(s.m_exitButton);
    EXPECT_TRUE(s.m_endPanel->IsVisible());
    // The topmost sprite at the middle of the No button must be the button itself; a stage mark
    // lying above the panel would take the click.
    EXPECT_TRUE(s.m_sprites.HitTest(Middle(s.m_endNo).x, Middle(s.m_endNo).y) == s.m_endNo)
        << "the marks lie beneath the panels";
}

TEST_F(UserScreensTest, AHeldButtonSitsLowerAndOnlyAClickThatActsClicks) {
    CUserSelectScene& s = EnterSelect();
    const platform::Point help = Middle(s.m_helpButton);
    const int restingY = s.m_helpButton->GetY();
    s.OnLButtonDown(help.x, help.y);
    EXPECT_EQ(s.m_helpButton->GetY(), restingY + CSprite::kPressedDrop);
    // The button is still held here but the pointer has left it. Moving back and then releasing
    // over it counts as a full click.
    s.OnMouseMove(5, 5, 1);
    EXPECT_EQ(s.m_helpButton->GetY(), restingY) << "dragged off, it comes back up";
    s.OnMouseMove(help.x, help.y, 1);
    s.OnLButtonUp(help.x, help.y);
    EXPECT_EQ(s.m_helpButton->GetY(), restingY);
    EXPECT_TRUE(s.m_helpPanel->IsVisible());
    EXPECT_EQ(Count("sound play Data\\Common\\Click.wav"), 1);
    s.OnClick(s.m_helpReturn);

    const platform::Point load = Middle(s.m_loadButton);
    s.OnLButtonDown(load.x, load.y);
    s.OnLButtonUp(load.x, load.y);
    EXPECT_EQ(Beeps(), 1) << "nobody selected";
    // Still the one click from opening the help: the sound waits until the click is known to act.
    EXPECT_EQ(Count("sound play Data\\Common\\Click.wav"), 1) << "a refusal does not click";
}

TEST_F(UserScreensTest, DeletingClearsTheRecordAndLeavesNoCurrentChild) {
    // Child 0 is current while slot 3 is deleted, yet afterwards nobody is current, whichever slot
    // was cleared.
    t.app->m_currentUser = 0;
    t.app->OnSceneCommand(ID_USER_DELETE, 3);
    auto* del = dynamic_cast<CUserDeleteScene*>(t.app->m_pScene);
    ASSERT_NE(del, nullptr);
    EXPECT_EQ(del->OnClick(del->m_yesButton), 1);
    EXPECT_TRUE(t.app->m_users[3].IsEmpty());
    EXPECT_EQ(t.app->m_currentUser, -1);
    EXPECT_EQ(t.app->m_usersDirty, 1);
    EXPECT_EQ(Count("command ID_USER_SELECT 0"), 1);
}

TEST_F(UserScreensTest, NoEscapeOrASlotOutOfRangeChangeNothing) {
    t.app->m_currentUser = 0;
    t.app->OnSceneCommand(ID_USER_DELETE, 3);
    auto* del = dynamic_cast<CUserDeleteScene*>(t.app->m_pScene);
    ASSERT_NE(del, nullptr);
    del->OnClick(del->m_noButton);
    // Puts the question again after No. The test goes on using del, so it relies on the delete
    // scene being the same object the second time.
    t.app->OnSceneCommand(ID_USER_DELETE, 3);
    del->OnKeyDown(platform::VK_ESCAPE);
    t.app->OnSceneCommand(ID_USER_DELETE, 12);
    t.DispatchAll();
    // One return each for No, for Escape and for slot 12, which is out of range and goes back
    // without a question.
    EXPECT_EQ(Count("command ID_USER_SELECT 0"), 3);
    EXPECT_EQ(t.app->m_users[3].m_name, "Jun");
    EXPECT_EQ(t.app->m_currentUser, 0);
    EXPECT_EQ(t.app->m_usersDirty, 0);
}

}  // namespace
