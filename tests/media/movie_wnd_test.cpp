/*
 * Plays small generated movies through CMovieWnd on a simulated clock and checks the pixels on the
 * screen, the modes, the trace lines and the done notices. A test writes a movie file into the
 * test folder, opens it with the fixture's parent and palette, plays it, and then drives it with
 * frame messages. RunUntil posts them at the times the movies ask for, and WakeAt posts one at a
 * chosen time. Pictures last 1000/15 ms, and fractional times are rounded up to the clock's whole
 * milliseconds, which gives the expected numbers.
 */
#include "media/movie_wnd.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>

#include "image/scene_palette.h"
#include "platform/messages.h"
#include "platform/movie_decoder.h"
#include "support/files.h"
#include "support/movie_pictures.h"
#include "support/test_app.h"
#include "support/tiny_movie.h"

namespace {

namespace fs = std::filesystem;

// Receives the movies' notices as their parent window and counts the ones for a movie's end; other
// messages are swallowed.
class RecordingParent : public platform::Window {
  public:
    intptr_t WindowProc(uint32_t msg, uintptr_t, intptr_t) override {
        if (msg == platform::WM_MOVIE_DONE) ++done;
        return 0;
    }
    int done = 0;
};

constexpr platform::Rect kRect{100, 50, 108, 56};  // the tiny movies' own size, 8 x 6

// Owns what the movies are given by address: the platform, the parent window and the palette. A
// movie made in a test body is a local, so it is destroyed before these are.
class MovieWndTest : public ::testing::Test {
  protected:
    MovieWndTest() {
        std::vector<PaletteEntry> entries(256);
        // The scene palette holds the very colours the test movies use, so entry i is an exact
        // match for palette index i and pixels can be compared without tolerance.
        for (int i = 0; i < 256; ++i) entries[i] = Entry(tiny_movie::Colour(i));
        palette.CreatePalette(entries.data(), 256);
    }
    // The active state is set through a static call and so outlasts a fixture; it is set back here
    // for the tests that follow.
    ~MovieWndTest() override { CMovieWnd::OnActivateApp(true); }

    // Splits 0x00RRGGBB into its channels: 0x32CD5E becomes 0x32, 0xCD and 0x5E, with the fourth
    // field zero.
    static PaletteEntry Entry(uint32_t rgb) {
        return PaletteEntry{static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                            static_cast<uint8_t>(rgb), 0};
    }

    std::string Movie(const std::string& name, int count, int width = 8, int height = 6,
                      const std::array<uint32_t, 256>* colours = nullptr) {
        const std::string path = app.folder + "/" + name;
        EXPECT_TRUE(tiny_movie::Write(path, count, width, height, colours));
        return path;
    }

    std::unique_ptr<CMovieWnd> Open(const std::string& path, platform::Rect rect = kRect) {
        auto movie = std::make_unique<CMovieWnd>(*app.platform);
        // The last argument is the name that trace lines end with, so expected lines do not depend
        // on the test folder's path.
        EXPECT_EQ(movie->Create(CMovieClip(path, 1, &rect), &parent, 0, &palette, "Data\\M.avi"),
                  1);
        return movie;
    }

    // The game's loop in small: wake for each movie's next picture or end until ms.
    void RunUntil(uint32_t ms) {
        for (;;) {
            double due = 0;
            CMovieWnd* movie = CMovieWnd::FirstDue(&due);
            // The due time has a fraction and the clock counts whole milliseconds, so it is
            // rounded up: picture 1 at 66.7 is woken at 67, and RunUntil(66) leaves it alone. With
            // nothing due FirstDue returns null and the loop ends.
            if (movie == nullptr || std::ceil(due) > ms) break;
            // A movie whose time has already passed is woken now; the clock must not step back for
            // it.
            app.clock.now = std::max(app.clock.now, static_cast<uint32_t>(std::ceil(due)));
            // Handling the message must move the movie's due time on, or the loop would find the
            // same one again and not end.
            platform::Queue().Post(movie, platform::WM_MOVIE_FRAME);
            app.DispatchAll();
        }
        // The time is moved to ms even when the last wake was earlier, and the queue is emptied
        // once more so that posted notices have arrived before the caller checks.
        app.clock.now = ms;
        app.DispatchAll();
    }

    // One frame message at ms, as after a stall.
    void WakeAt(uint32_t ms, CMovieWnd& movie) {
        app.clock.now = ms;
        platform::Queue().Post(&movie, platform::WM_MOVIE_FRAME);
        app.DispatchAll();
    }

    // The frame has 640 pixels to a row; the mask drops the top byte, leaving 0x00RRGGBB as Colour
    // gives it.
    uint32_t Shown(int x, int y) const { return app.screen.Frame()[y * 640 + x] & 0xFFFFFF; }

    std::vector<std::string> MovieEvents() const {
        std::vector<std::string> events;
        for (const std::string& line : app.TraceLines()) {
            if (line.find(" movie ") != std::string::npos) events.push_back(line);
        }
        return events;
    }

    TestApp app;
    CScenePalette palette;
    RecordingParent parent;
};

// Skips the five letters of "movie": the alias movie12 gives 12. An empty alias would make substr
// throw, so this is for opened movies.
int AliasNumber(const CMovieWnd& movie) {
    return std::stoi(movie.m_alias.substr(5));
}

// The number counts on across the whole run, so the test compares two opens instead of expecting
// fixed numbers. The two refused calls in between, one with an empty path and one with no
// rectangle, must not use a number up.
TEST_F(MovieWndTest, AliasesCountEveryOpenOfTheRunButNotARefusedClip) {
    const std::string path = Movie("a.avi", 3);
    auto first = Open(path);
    const int number = AliasNumber(*first);
    EXPECT_EQ(first->m_alias, "movie" + std::to_string(number));
    first.reset();
    CMovieWnd refused(*app.platform);
    EXPECT_EQ(refused.Create(CMovieClip("", 1, &kRect), &parent, 0, &palette), 0);
    EXPECT_EQ(refused.Create(CMovieClip(path, 1, nullptr), &parent, 0, &palette), 0);
    EXPECT_TRUE(refused.m_alias.empty());
    auto second = Open(path);
    EXPECT_EQ(AliasNumber(*second), number + 1);
}

TEST_F(MovieWndTest, TheModeFollowsOpenPlayPauseResumeEndAndClose) {
    CMovieWnd movie(*app.platform);
    EXPECT_EQ(movie.GetMode(), CMovieWnd::kNoDevice);
    ASSERT_EQ(movie.Create(CMovieClip(Movie("m.avi", 6), 0, &kRect), &parent, 0, &palette), 1);
    EXPECT_EQ(movie.GetMode(), CMovieWnd::kStopped);
    EXPECT_EQ(movie.Realize(1), 1);
    EXPECT_EQ(movie.Resume(), 1) << "nothing to resume";
    ASSERT_EQ(movie.Play(1), 1);
    EXPECT_EQ(movie.GetMode(), CMovieWnd::kPlaying);
    RunUntil(100);
    EXPECT_EQ(movie.Pause(), 1);
    EXPECT_EQ(movie.GetMode(), CMovieWnd::kPaused);
    double due = 0;
    EXPECT_FALSE(movie.NextDue(&due)) << "a paused movie wakes nobody";
    // The clock moves on by 500 ms without a frame message, because the paused movie is not due.
    RunUntil(600);
    EXPECT_EQ(movie.Resume(), 1);
    EXPECT_EQ(movie.GetMode(), CMovieWnd::kPlaying);
    // Six pictures last 400 ms; the 500 ms paused do not count.
    RunUntil(899);
    EXPECT_EQ(movie.GetMode(), CMovieWnd::kPlaying);
    RunUntil(900);
    EXPECT_EQ(movie.GetMode(), CMovieWnd::kStopped);
    EXPECT_EQ(parent.done, 1);
    EXPECT_EQ(movie.Close(), 1);
    EXPECT_EQ(movie.GetMode(), CMovieWnd::kNoDevice);
}

TEST_F(MovieWndTest, PicturesComeAtTheirTimesAndTheEndAtTheStreamsLength) {
    auto movie = Open(Movie("m.avi", 6));
    const std::string alias = movie->m_alias;
    ASSERT_EQ(movie->Play(1), 1);
    // Picture k is due at k x 66.7 ms: the loop wakes at the whole millisecond after.
    const uint32_t wakes[5] = {67, 134, 200, 267, 334};
    // No message has been dispatched yet: Play itself draws picture 0.
    EXPECT_EQ(Shown(100, 50), tiny_movie::Colour(0));
    for (int k = 1; k <= 5; ++k) {
        // One millisecond before the wake the old picture must still show, which pins the change
        // to that very millisecond.
        RunUntil(wakes[k - 1] - 1);
        EXPECT_EQ(Shown(104, 53), tiny_movie::Colour(k - 1)) << "before picture " << k;
        RunUntil(wakes[k - 1]);
        EXPECT_EQ(Shown(104, 53), tiny_movie::Colour(k)) << "picture " << k;
    }
    RunUntil(399);
    EXPECT_EQ(parent.done, 0);
    // Six pictures of 66.7 ms last 400 ms, so the last one, due at 334, stays until then and the
    // end is not reported when it appears.
    RunUntil(400);
    EXPECT_EQ(parent.done, 1);
    RunUntil(2000);
    EXPECT_EQ(parent.done, 1) << "one notice for one end";
    const std::vector<std::string> events = MovieEvents();
    // The trace lines give the time, the event, the alias and the name; an end also gives its
    // cause and the number of pictures reached.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0], "0 movie start " + alias + " Data\\M.avi");
    EXPECT_EQ(events[1], "400 movie end " + alias + " done 6 Data\\M.avi");
    EXPECT_EQ(Shown(99, 50) & 0xFFFFFF, 0u) << "nothing drawn outside the rectangle";
}

TEST_F(MovieWndTest, AfterAStallLatePicturesAreDecodedNotShownAndTheEndStaysOnTime) {
    auto movie = Open(Movie("m.avi", 6));
    ASSERT_EQ(movie->Play(1), 1);
    WakeAt(250, *movie);  // pictures 1 to 3 were due meanwhile
    // 250 / 66.7 is 3.75, so picture 3 is the one whose time it is. The next is still due at
    // 266.7, counted from the start, so the delay does not shift the schedule.
    EXPECT_EQ(Shown(100, 50), tiny_movie::Colour(3));
    double due = 0;
    ASSERT_TRUE(movie->NextDue(&due));
    EXPECT_NEAR(due, 4 * tiny_movie::kFrameMs, 0.01);
    WakeAt(1000, *movie);  // past the end: it ends at once, with every picture reached
    EXPECT_EQ(movie->GetMode(), CMovieWnd::kStopped);
    app.DispatchAll();
    EXPECT_EQ(parent.done, 1);
    // The count is 6 although there were just two wakes: pictures passed over count as reached.
    EXPECT_NE(MovieEvents().back().find(" done 6 "), std::string::npos) << MovieEvents().back();
}

TEST_F(MovieWndTest, StopEndsWithoutANoticeEvenWhenTheNoticeIsAlreadyQueued) {
    auto movie = Open(Movie("m.avi", 6));
    EXPECT_EQ(movie->Stop(), 1) << "stopping a stopped movie";
    EXPECT_TRUE(MovieEvents().empty());
    ASSERT_EQ(movie->Play(1), 1);
    RunUntil(100);
    EXPECT_EQ(movie->Stop(), 1);
    EXPECT_EQ(movie->GetMode(), CMovieWnd::kStopped);
    ASSERT_EQ(MovieEvents().size(), 2u);
    // At 100 ms pictures 0 and 1 have been reached, hence the count of 2.
    EXPECT_NE(MovieEvents()[1].find("100 movie end " + movie->m_alias + " stop 2 "),
              std::string::npos)
        << MovieEvents()[1];
    RunUntil(1000);
    EXPECT_EQ(parent.done, 0);

    // The end's notice is queued, then the scene stops the movie before it arrives.
    ASSERT_EQ(movie->Play(1), 1);
    // This play began at 1000, so it ends at 1400.
    app.clock.now = 1400;
    platform::Queue().Post(movie.get(), platform::WM_MOVIE_FRAME);
    platform::Message m;
    // Takes out just the frame message. DispatchAll would go on to deliver the notice that
    // handling it posts, and Stop would come too late to withdraw it.
    ASSERT_TRUE(platform::Queue().Take(&m));
    platform::Queue().Dispatch(m);  // the end: the notice is posted
    EXPECT_EQ(movie->Stop(), 1);
    app.DispatchAll();
    EXPECT_EQ(parent.done, 0);
}

TEST_F(MovieWndTest, ColoursShowAsTheNearestOfTheScenePalette) {
    struct Case {
        const char* name;
        int shift;    // frame palette entry i holds scene colour (i + shift) % 256
        bool dimmed;  // and each channel halved
    };
    // Picture k is filled with index k, so picture 1 of the permuted movie must show Colour(18),
    // which is entry 18 of the scene palette. Drawing the raw index would give Colour(1).
    for (const Case c : {Case{"permuted", 17, false}, Case{"dimmed", 0, true}}) {
        std::array<uint32_t, 256> colours{};
        for (int i = 0; i < 256; ++i) {
            uint32_t rgb = tiny_movie::Colour((i + c.shift) % 256);
            // The mask clears the bit a channel receives from its neighbour: Colour(1) is
            // 0x01FE07, shifted 0x00FF03, masked 0x007F03.
            if (c.dimmed) rgb = (rgb >> 1) & 0x7F7F7F;
            colours[i] = rgb;
        }
        auto movie = Open(Movie(std::string(c.name) + ".avi", 3, 8, 6, &colours));
        ASSERT_EQ(movie->Play(0), 1);
        for (int k = 0; k < 3; ++k) {
            RunUntil(static_cast<uint32_t>(std::ceil(k * tiny_movie::kFrameMs)));
            const uint32_t decoded = colours[k];
            // The scene palette's entries are tiny_movie::Colour's, so a permuted palette shows
            // exactly and a dimmed one as its nearest entries.
            const uint32_t expected = c.dimmed ? NearestColour(palette, decoded) : decoded;
            EXPECT_EQ(Shown(103, 52), expected) << c.name << " picture " << k;
        }
    }
}

// The 4 x 3 pictures fill an 8 x 6 rectangle. They are of one colour, so this shows that the whole
// rectangle is covered, not which source pixel lands where.
TEST_F(MovieWndTest, APictureOfAnotherSizeIsScaledToTheRectangle) {
    auto movie = Open(Movie("small.avi", 2, 4, 3));
    ASSERT_EQ(movie->Play(0), 1);
    RunUntil(70);
    for (int x = kRect.left; x < kRect.right; ++x) {
        for (int y = kRect.top; y < kRect.bottom; ++y)
            EXPECT_EQ(Shown(x, y), tiny_movie::Colour(1)) << x << "," << y;
    }
}

// Pictures of 16 x 24 that change a few pixels, or colours only, or nothing, or every other row.
constexpr int kChangesWidth = 16;
constexpr int kChangesHeight = 24;

// Builds seven pictures. Those after the first start as a copy of the one before, so changes add
// up: picture 3 still holds the two pixels of picture 1.
std::vector<tiny_movie::Picture> SmallChanges() {
    tiny_movie::Picture first;
    first.indices.resize(kChangesWidth * kChangesHeight);
    // Uses the indices 1 to 7, which leaves 9, 10, 77, 200 and 201 free to be real changes further
    // down, and 250 to be an unused colour.
    for (size_t i = 0; i < first.indices.size(); ++i)
        first.indices[i] = static_cast<uint8_t>(1 + i % 7);
    for (int i = 0; i < 256; ++i) first.colours[i] = tiny_movie::Colour(i);
    std::vector<tiny_movie::Picture> pictures{first};
    // The returned pointer holds until the next call, whose push_back may move the pictures; that
    // is why p is taken again before it is used.
    const auto next = [&pictures] {
        pictures.push_back(pictures.back());
        return &pictures.back();
    };
    tiny_movie::Picture* p = next();  // 1: two pixels, rows apart
    p->indices[2 * kChangesWidth + 3] = 200;
    p->indices[9 * kChangesWidth + 14] = 201;
    next()->colours[250] = 0x123456;              // 2: a colour no pixel uses
    next()->colours[3] = tiny_movie::Colour(50);  // 3: a colour in use
    p = next();                                   // 4: the first and the last pixel
    p->indices.front() = 9;
    p->indices.back() = 10;
    next();      // 5: the same again
    p = next();  // 6: one pixel in every other row, more separate changes than areas are sent
    // Twelve rows, 0 to 22, get one pixel each, at columns 0 to 14 and then 0 to 6 in steps of
    // two. None touch, so they cannot be sent one by one within eight areas.
    for (int y = 0; y < kChangesHeight; y += 2) p->indices[y * kChangesWidth + y % 16] = 77;
    return pictures;
}

TEST_F(MovieWndTest, EveryPictureShowsWholeWhileOnlyWhatChangedIsSent) {
    const std::vector<tiny_movie::Picture> pictures = SmallChanges();
    const std::string path = app.folder + "/changes.avi";
    ASSERT_TRUE(tiny_movie::WritePictures(path, kChangesWidth, kChangesHeight, pictures));
    struct Case {
        const char* what;
        platform::Rect rect;
        std::vector<std::pair<int, int>> sent;  // pictures and the pixels they send, where known
    };
    // At its own size a changed pixel is one screen pixel, so pictures 1 and 4 have known counts
    // there: two pixels, and for picture 4 not the 384 of a box around both. The unused colour and
    // the repeated picture must send nothing at any of the three sizes.
    const Case cases[] = {
        {"own size", {100, 50, 116, 74}, {{1, 2}, {2, 0}, {4, 2}, {5, 0}}},
        {"enlarged", {10, 20, 34, 56}, {{2, 0}, {5, 0}}},
        {"reduced", {300, 200, 310, 214}, {{2, 0}, {5, 0}}},
    };
    for (const Case& c : cases) {
        auto movie = Open(path, c.rect);
        // The clock runs on from the case before, so picture times are counted from this start.
        const uint32_t start = app.clock.now;
        ASSERT_EQ(movie->Play(0), 1);
        std::vector<uint32_t> before(app.screen.Frame(), app.screen.Frame() + 640 * 480);
        // Drops the areas that drawing picture 0 left, so the first list read in the loop belongs
        // to picture 1.
        app.screen.TakeChangedAreas();
        for (int k = 1; k < static_cast<int>(pictures.size()); ++k) {
            RunUntil(start + static_cast<uint32_t>(std::ceil(k * tiny_movie::kFrameMs)));
            const std::vector<platform::Rect> areas = app.screen.TakeChangedAreas();
            EXPECT_LE(areas.size(), 8u) << c.what << " picture " << k;
            int width = 0;
            const std::vector<uint32_t> picture = PictureInPalette(path, k, palette, &width);
            ASSERT_EQ(width, kChangesWidth);
            const platform::Rect& r = c.rect;
            for (int y = r.top; y < r.bottom; ++y) {
                for (int x = r.left; x < r.right; ++x) {
                    // A screen pixel takes the source pixel its offset scales to, rounded down.
                    // Enlarged, column 23 of 24 shows source column 15. Reduced, column 9 of 10
                    // shows 14, and source rows 2 and 9 are not shown at all, so picture 1 changes
                    // nothing visible there.
                    const int sx = (x - r.left) * kChangesWidth / r.Width();
                    const int sy = (y - r.top) * kChangesHeight / r.Height();
                    ASSERT_EQ(Shown(x, y), picture[sy * kChangesWidth + sx])
                        << c.what << " picture " << k << " at " << x << "," << y;
                    // A pixel that differs from the frame before must lie in a sent area; a sent
                    // pixel that did not change is no failure here.
                    const bool sent = std::any_of(areas.begin(), areas.end(),
                                                  [&](const auto& a) { return a.Contains(x, y); });
                    EXPECT_TRUE(sent || app.screen.Frame()[y * 640 + x] == before[y * 640 + x])
                        << c.what << " picture " << k << " changed unsent at " << x << "," << y;
                }
            }
            for (const auto& [picture, pixels] : c.sent) {
                if (picture != k) continue;
                int total = 0;
                // Areas are added up without regard to overlap, so a pixel sent twice counts
                // twice.
                for (const platform::Rect& a : areas) total += a.Width() * a.Height();
                EXPECT_EQ(total, pixels) << c.what << " picture " << k;
            }
            before.assign(app.screen.Frame(), app.screen.Frame() + 640 * 480);
        }
        // The seventh picture has just appeared and the movie has 66.7 ms left, so it is taken
        // down while playing.
        movie->DestroyWindow();
    }
}

TEST_F(MovieWndTest, APlayAskedForWhileInactiveStartsOnActivation) {
    auto movie = Open(Movie("m.avi", 6));
    CMovieWnd::OnActivateApp(false);
    app.clock.now = 500;
    // The play returns 0 yet is remembered: it starts with the activation at 900, so the end comes
    // at 1300 and not 400 ms after the request at 500.
    EXPECT_EQ(movie->Play(1), 0);
    EXPECT_EQ(movie->GetMode(), CMovieWnd::kStopped);
    EXPECT_TRUE(MovieEvents().empty());
    app.clock.now = 900;
    CMovieWnd::OnActivateApp(true);
    EXPECT_EQ(movie->GetMode(), CMovieWnd::kPlaying);
    RunUntil(1300);
    EXPECT_EQ(parent.done, 1);
    ASSERT_FALSE(MovieEvents().empty());
    EXPECT_EQ(MovieEvents().front().rfind("900 movie start ", 0), 0u) << MovieEvents().front();
}

TEST_F(MovieWndTest, AMovieCutShortEndsAsCompleteWhenItsLastGoodPictureEnds) {
    const std::string whole = app.folder + "/whole.avi";
    ASSERT_TRUE(tiny_movie::WriteNoise(whole, 60, 64, 48));
    const std::string half = app.folder + "/half.avi";
    const std::string bytes = ReadWholeFile(whole);
    // Noise pictures take up most of the file, so a cut at half its bytes falls among them and
    // leaves some whole.
    std::ofstream(half, std::ios::binary) << bytes.substr(0, bytes.size() / 2);
    const int good = DecodablePictures(half);
    // The cut must leave more than one picture and lose at least one, or the test would prove
    // nothing.
    ASSERT_GT(good, 1);
    ASSERT_LT(good, 60);

    auto movie = Open(half, platform::Rect{0, 0, 64, 48});
    ASSERT_EQ(movie->Play(1), 1);
    // This is far past the 4000 ms of the uncut movie, so a wrongly late end would show up in the
    // trace time below.
    RunUntil(10000);
    EXPECT_EQ(parent.done, 1);
    const std::vector<std::string> events = MovieEvents();
    ASSERT_EQ(events.size(), 2u);
    // With 29 good pictures the end would come at 1934: the last good one gets its full time. The
    // parent is notified as for a complete movie, though the trace gives error as the cause.
    const uint32_t end = static_cast<uint32_t>(std::ceil(good * tiny_movie::kFrameMs));
    EXPECT_EQ(events[1], std::to_string(end) + " movie end " + movie->m_alias + " error " +
                             std::to_string(good) + " Data\\M.avi");
}

TEST_F(MovieWndTest, CreateRefusesWhatCannotBeShown) {
    const std::string good = Movie("good.avi", 4);
    const std::string bytes = ReadWholeFile(good);
    auto write = [&](const std::string& name, const std::string& content) {
        std::ofstream(app.folder + "/" + name, std::ios::binary) << content;
        return app.folder + "/" + name;
    };
    struct Case {
        const char* what;
        std::string path;
        CScenePalette* palette;
    };
    // The files fail in different ways: not there, nothing inside, a movie's start without its
    // rest, another format, and pictures two pixels too wide. The last row has a good file but no
    // palette. The cut keeps at most half the file, so even a movie under 2 KB loses part of
    // itself.
    const Case cases[] = {
        {"a missing file", app.folder + "/none.avi", &palette},
        {"an empty file", write("empty.avi", ""), &palette},
        {"its first 2 KB",
         write("head.avi", bytes.substr(0, std::min<size_t>(2048, bytes.size() / 2))), &palette},
        {"a picture file", write("picture.avi", "BM" + std::string(200, '\0')), &palette},
        {"a movie over 640 x 480", Movie("large.avi", 1, 642, 480), &palette},
        {"no scene palette", good, nullptr},
    };
    for (const Case& c : cases) {
        CMovieWnd movie(*app.platform);
        EXPECT_EQ(movie.Create(CMovieClip(c.path, 1, &kRect), &parent, 0, c.palette), 0) << c.what;
        // A movie that was refused must also refuse to play, and leave no trace line.
        EXPECT_EQ(movie.Play(1), 0) << c.what;
    }
    EXPECT_TRUE(MovieEvents().empty());
}

}  // namespace
