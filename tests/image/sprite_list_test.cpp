/*
 * Checks a list that keeps sprites sorted by depth, the smallest at the head and in front. Insert
 * makes the list's watcher the sprite's watcher; from then on a change goes from the sprite's
 * setter through that watcher to the dirty sink as rectangles, and a new depth also re-sorts the
 * list. Hit tests search from the head, while drawing goes from the tail. Destroying the list does
 * not delete its sprites, so each test relies on DeleteAll or deletes what it took out.
 */
#include "image/sprite_list.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "image/phased_sprite.h"
#include "image/sprite_watcher_recorder.h"

namespace {

// Raised by each TestSprite destructor and shared by all tests, so a test that reads it must first
// set it to 0.
int g_destroyed = 0;

// A phased sprite of w x h filled with value (corner included unless told), at (x, y).
struct TestSprite : CPhasedSprite {
    TestSprite(int w, int h, uint8_t value, int x = 0, int y = 0, int depth = 50) {
        Create(w, h);
        std::memset(GetPixels(), value, GetPixelBytes());
        ResetTransparency();
        // Must come after the reset: the corner holds value as well, and taking it as transparent
        // would make the whole sprite see-through.
        m_transparentIndex = 0;  // only 0 is see-through
        m_x = x;
        m_y = y;
        m_depth = depth;
    }
    ~TestSprite() override { ++g_destroyed; }
};

// Copies the pointers from head to tail, front sprite first, for comparison with an expected
// order.
std::vector<CSprite*> Order(CSpriteList& list) {
    return {list.begin(), list.end()};
}

class SpriteListTest : public testing::Test {
  protected:
    void SetUp() override {
        g_destroyed = 0;
        list.SetDirtySink(&sink);
    }
    // Frees the sprites still in the list, which therefore must come from new. A sprite on the
    // stack must not be left in it.
    void TearDown() override { list.DeleteAll(); }

    CSpriteList list;
    RecordingSink sink;
};

}  // namespace

TEST_F(SpriteListTest, EqualDepthsPutTheNewestInFront) {
    auto* a = new TestSprite(10, 10, 1);
    auto* b = new TestSprite(10, 10, 2);
    auto* c = new TestSprite(10, 10, 3, 0, 0, 10);
    EXPECT_EQ(list.Insert(a), 1);
    EXPECT_EQ(list.Insert(b), 1);
    EXPECT_EQ(list.Insert(c), 1);
    // c leads with depth 10; a and b share 50, and b was inserted later.
    EXPECT_EQ(Order(list), (std::vector<CSprite*>{c, b, a}));
    EXPECT_EQ(a->GetWatcher(), list.GetWatcher());
    // All three cover (5, 5), so the front one is found.
    EXPECT_EQ(list.HitTest(5, 5), c);
    EXPECT_EQ(list.GetHead(), c);
    EXPECT_EQ(list.GetTail(), a);
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetAt(1), b);
    // Valid positions are 0..2; past the end the result is null.
    EXPECT_EQ(list.GetAt(3), nullptr);
    EXPECT_TRUE(sink.rects.empty());  // inserting sends nothing
}

TEST_F(SpriteListTest, DrawingTailToHeadLetsTheFrontCover) {
    auto* a = new TestSprite(10, 10, 1);
    auto* b = new TestSprite(10, 10, 2, 5, 0);
    list.Insert(a);
    list.Insert(b);  // b is in front
    CDIB offscreen;
    offscreen.Create(20, 10);
    platform::Rect all{0, 0, 20, 10};
    // Sprites painted later cover earlier ones, so the walk has to start at the back.
    for (auto it = list.rbegin(); it != list.rend(); ++it) (*it)->Render(&offscreen, &all);
    EXPECT_EQ(*offscreen.PixelAddress(3, 3), 1);
    // a covers x 0..9 and b x 5..14. At 7 they overlap and b wins; 3 belongs to a alone and 12 to
    // b alone.
    EXPECT_EQ(*offscreen.PixelAddress(7, 3), 2);
    EXPECT_EQ(*offscreen.PixelAddress(12, 3), 2);
}

TEST_F(SpriteListTest, SetDepthReSortsAndMarksTheRectangleDirty) {
    auto* a = new TestSprite(10, 10, 1);
    auto* b = new TestSprite(10, 10, 2);
    auto* c = new TestSprite(10, 10, 3, 4, 5, 10);
    list.Insert(a);
    list.Insert(b);
    list.Insert(c);
    // From 10 to 60 takes c from the front to behind both sprites at 50.
    c->SetDepth(60);
    EXPECT_EQ(Order(list), (std::vector<CSprite*>{b, a, c}));
    ASSERT_EQ(sink.rects.size(), 1u);
    EXPECT_EQ(sink.rects[0], (platform::Rect{4, 5, 14, 15}));
    // Among equal depths a re-sorted sprite goes in front.
    a->SetDepth(60);
    // a moves to 60 and is placed in front of c, which is where it already stood.
    EXPECT_EQ(Order(list), (std::vector<CSprite*>{b, a, c}));
    a->SetDepth(50);
    // Back at 50, a goes in front of b, although b was inserted later.
    EXPECT_EQ(Order(list), (std::vector<CSprite*>{a, b, c}));
}

TEST_F(SpriteListTest, SameDepthSendsNothingAndKeepsTheOrder) {
    auto* a = new TestSprite(10, 10, 1);
    auto* b = new TestSprite(10, 10, 2);
    list.Insert(a);
    list.Insert(b);
    // A re-sort would have put a in front of b, so the unchanged order shows that none took place.
    a->SetDepth(50);
    EXPECT_EQ(Order(list), (std::vector<CSprite*>{b, a}));
    EXPECT_TRUE(sink.rects.empty());
}

TEST_F(SpriteListTest, MovesMarkOldAndNewRectangles) {
    auto* a = new TestSprite(10, 10, 1, 1, 2);
    list.Insert(a);
    a->SetPosition(20, 30);
    // The old place has to be repainted to erase the sprite and the new one to show it, in that
    // order.
    ASSERT_EQ(sink.rects.size(), 2u);
    EXPECT_EQ(sink.rects[0], (platform::Rect{1, 2, 11, 12}));
    EXPECT_EQ(sink.rects[1], (platform::Rect{20, 30, 30, 40}));
}

TEST_F(SpriteListTest, LookChangesMarkOneRectangle) {
    auto* a = new TestSprite(10, 20, 1, 3, 4);
    // Set before the insert, so the sink does not see it. Cells are now 10 x 10.
    a->SetRowCount(2);
    list.Insert(a);
    a->SetVisible(0);
    // Already hidden, so nothing is sent; hiding, showing and stepping the phase make three.
    a->SetVisible(0);
    a->SetVisible(1);
    a->NextPhase();
    ASSERT_EQ(sink.rects.size(), 3u);
    // The rectangle is that of the cell, 10 high, not of the 20 rows in the sheet.
    for (auto& r : sink.rects) EXPECT_EQ(r, (platform::Rect{3, 4, 13, 14}));
}

TEST_F(SpriteListTest, WatcherHandlesCombinedBitsInOrder) {
    auto* a = new TestSprite(10, 10, 1);
    auto* b = new TestSprite(10, 10, 2, 0, 0, 20);
    list.Insert(a);
    list.Insert(b);
    // Neither is a real place of b, so the sink shows whether the watcher passes on the rectangles
    // it was given.
    platform::Rect oldRect{1, 1, 2, 2}, newRect{3, 3, 4, 4};
    list.GetWatcher()->OnSpriteChanged(b, kSpriteDepthChanged | kSpriteMoved | kSpriteLookChanged,
                                       &oldRect, &newRect);
    // b keeps depth 20: the re-sort leaves it where it was, in front of a.
    EXPECT_EQ(Order(list), (std::vector<CSprite*>{b, a}));
    // The move gives two rectangles, old and new; depth and look give the old one each. With the
    // new one at index 2, the move is handled between the other two.
    ASSERT_EQ(sink.rects.size(), 4u);
    EXPECT_EQ(sink.rects[0], oldRect);
    EXPECT_EQ(sink.rects[1], oldRect);
    EXPECT_EQ(sink.rects[2], newRect);
    EXPECT_EQ(sink.rects[3], oldRect);
}

TEST_F(SpriteListTest, RemoveOfAStrangerReturnsNull) {
    auto* a = new TestSprite(10, 10, 1);
    list.Insert(a);
    // Never inserted, so it may live on the stack; Remove must leave the list as it was.
    TestSprite stranger(10, 10, 1);
    EXPECT_EQ(list.Remove(&stranger), nullptr);
    EXPECT_EQ(list.GetCount(), 1);
    // Remove hands the sprite back to the caller, and DeleteAll no longer reaches it, hence the
    // delete at the end.
    EXPECT_EQ(list.Remove(a), a);
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(a->GetWatcher(), nullptr);
    a->SetPosition(5, 5);  // no longer tells the list
    EXPECT_TRUE(sink.rects.empty());
    delete a;
}

TEST_F(SpriteListTest, InsertingTwiceDoesNotDuplicate) {
    auto* a = new TestSprite(10, 10, 1);
    list.Insert(a);
    // A second entry for the same pointer would make DeleteAll delete it twice.
    list.Insert(a);
    EXPECT_EQ(list.GetCount(), 1);
    EXPECT_EQ(list.Insert(nullptr), 0);
}

TEST_F(SpriteListTest, HitTestFallsThroughTransparentPixels) {
    auto* back = new TestSprite(10, 10, 1, 0, 0, 60);
    auto* front = new TestSprite(10, 10, 2, 0, 0, 10);
    *front->PixelAddress(5, 5) = 0;
    list.Insert(back);
    list.Insert(front);
    EXPECT_EQ(list.HitTest(4, 4), front);
    // The front sprite has index 0 here, so the search goes on to the next one.
    EXPECT_EQ(list.HitTest(5, 5), back);
    EXPECT_EQ(list.HitTest(50, 50), nullptr);
}

TEST_F(SpriteListTest, HiddenHeadIsSkippedAndDisabledIsNeverHit) {
    auto* back = new TestSprite(10, 10, 1, 0, 0, 60);
    auto* front = new TestSprite(10, 10, 2, 0, 0, 10);
    list.Insert(back);
    list.Insert(front);
    front->SetVisible(0);
    EXPECT_EQ(list.HitTest(5, 5), back);
    front->SetVisible(1);
    // The front sprite is visible again, so being disabled is the only reason it is passed over.
    front->SetEnabled(0);
    EXPECT_EQ(list.HitTest(5, 5), back);
    back->SetEnabled(0);
    EXPECT_EQ(list.HitTest(5, 5), nullptr);
}

TEST_F(SpriteListTest, DeleteAllDestroysEverySprite) {
    list.Insert(new TestSprite(10, 10, 1));
    list.Insert(new TestSprite(10, 10, 1));
    list.Insert(new TestSprite(10, 10, 1));
    list.DeleteAll();
    EXPECT_TRUE(list.IsEmpty());
    // SetUp put the counter to 0, so these are the three sprites above.
    EXPECT_EQ(g_destroyed, 3);
}

TEST_F(SpriteListTest, ReSortingDuringAWalkKeepsTheWalkValid) {
    auto* a = new TestSprite(10, 10, 1, 0, 0, 10);
    auto* b = new TestSprite(10, 10, 1, 0, 0, 20);
    auto* c = new TestSprite(10, 10, 1, 0, 0, 30);
    list.Insert(a);
    list.Insert(b);
    list.Insert(c);
    int visited = 0;
    for (CSprite* s : list) {
        ++visited;
        // The list is re-sorted while the loop stands on a. Should a come up again, setting 25
        // once more changes nothing, so it cannot keep moving.
        if (s == a) s->SetDepth(25);  // moves between b and c
        // Ends the test if the walk runs in a circle. How many visits there are is left open below
        // that limit.
        ASSERT_LT(visited, 10);
    }
    EXPECT_EQ(Order(list), (std::vector<CSprite*>{b, a, c}));
}

// Stands outside the fixture, because the list has to end while the test can still look at the
// counter and the sprite.
TEST(SpriteListDestructorTest, DestroyingTheListLeavesTheSprites) {
    g_destroyed = 0;
    auto* a = new TestSprite(10, 10, 1);
    {
        CSpriteList list;
        list.Insert(a);
    }
    EXPECT_EQ(g_destroyed, 0);
    delete a;
}
