/*
 * Checks the rules of a single user record: when it counts as empty, which indices and stages it
 * accepts, and how its raising calls differ from plain setting. Refused calls return 0 and leave
 * the record as it was.
 */
#include "profile/user_info.h"

#include <gtest/gtest.h>

namespace {

TEST(UserInfoTest, StartsEmptyAndCountsProgressWithoutANameAsUsed) {
    CUserInfo user;
    EXPECT_TRUE(user.IsEmpty());
    EXPECT_EQ(user.TotalPoints(), 0);
    // Progress alone makes the slot used, and so does a name alone after Clear.
    user.SetScene(1);
    EXPECT_FALSE(user.IsEmpty());
    user.Clear();
    user.m_name = "Mina";
    EXPECT_FALSE(user.IsEmpty());
}

TEST(UserInfoTest, RefusesPointIndicesAndStagesOutOfRange) {
    CUserInfo user;
    // Valid indices are 0 to 4. Reading outside them gives 0 instead of failing.
    for (int index : {-1, 5, 100}) {
        EXPECT_EQ(user.SetPoint(index, 10), 0) << index;
        EXPECT_EQ(user.GetPoint(index), 0) << index;
    }
    for (int scene : {-1, 6}) EXPECT_EQ(user.SetScene(scene), 0) << scene;
    EXPECT_EQ(user.GetScene(), 0);
    EXPECT_EQ(user.SetScene(5), 1);
    EXPECT_EQ(user.SetPoint(4, 30), 1);
    EXPECT_EQ(user.SetPoint(0, -20), 1);
    // 30 and -20 make 10; the refused writes added nothing.
    EXPECT_EQ(user.TotalPoints(), 10);
}

TEST(UserInfoTest, RaisesOnlyUpwards) {
    CUserInfo user;
    user.SetPoint(2, -50);
    EXPECT_EQ(user.RaisePoint(2, -10), 1);  // signed: -10 beats -50
    EXPECT_EQ(user.RaisePoint(2, -30), 0);
    EXPECT_EQ(user.RaisePoint(2, -10), 0);  // equal is no raise
    EXPECT_EQ(user.GetPoint(2), -10);

    EXPECT_EQ(user.RaiseScene(2), 1);
    EXPECT_EQ(user.RaiseScene(1), 0);
    EXPECT_EQ(user.RaiseScene(-1), 0);  // as unsigned, -1 is above 2 but no stage
    EXPECT_EQ(user.RaiseScene(6), 0);
    EXPECT_EQ(user.GetScene(), 2);
}

}  // namespace
