/*
 * Plays the interludes in the real game program under a scripted clock and checks the trace and
 * screenshots it leaves. Each run enters one scene, feeds it clicks, keys or loss of focus at
 * given milliseconds, and the test compares event times, their order and the command that leads
 * on. Screenshots are compared pixel by pixel with pictures decoded here from the same data files.
 * The last tests swap in missing or damaged files through a separate data tree, which they remove
 * again when they build it themselves.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <string>

#include "image/dib.h"
#include "image/scene_palette.h"
#include "support/files.h"
#include "support/game_run.h"
#include "support/movie_pictures.h"

namespace {

namespace fs = std::filesystem;

// About 66.67 ms, kept as a fraction because rounding would add up: picture 45 is due at exactly
// 3000 ms, but at 3015 with a step of 67.
constexpr double kPictureMs = 1000.0 / 15;

// What one movie that plays once must do. The three next fields hold the command and its argument
// as the trace prints them, for the movie's own end, a click and Escape.
struct Interlude {
    const char* entry;  // --enter argument, "" for the plain start
    const char* movie;
    const char* music;
    int pictures;
    // Follows from the picture count at 15 a second: 210 pictures last 14000 ms and 180 last
    // 12000.
    uint32_t lengthMs;
    const char* naturalNext;
    const char* clickNext;
    const char* escapeNext;
};

// Escape returns to the hub except in the opening, where all three ways lead to the title. Movie 4
// goes on to ID_SCORE_ACCOUNT4 rather than to a stage. The ending movie is not listed since it
// repeats and has a test of its own.
const Interlude kInterludes[] = {
    {"", "OPF08256", "BgmOP", 210, 14000, "ID_TITLE 0", "ID_TITLE 0", "ID_TITLE 0"},
    {"ID_MOVIE1", "VFW_S1_8", "Bgm1", 180, 12000, "ID_STAGE1 0", "ID_STAGE1 0",
     "ID_SCENE_SELECT 0"},
    {"ID_MOVIE2", "VFW_S2_8", "Bgm2", 180, 12000, "ID_STAGE2 0", "ID_STAGE2 0",
     "ID_SCENE_SELECT 0"},
    {"ID_MOVIE3", "VFW_S3_8", "Bgm3", 180, 12000, "ID_STAGE3 0", "ID_STAGE3 0",
     "ID_SCENE_SELECT 0"},
    {"ID_MOVIE4", "VFW_S4_8", "Bgm4", 180, 12000, "ID_SCORE_ACCOUNT4 0", "ID_SCORE_ACCOUNT4 0",
     "ID_SCENE_SELECT 0"},
};

std::string MoviePath(const char* movie) {
    return std::string("Data\\SceneLiaison\\") + movie + ".avi";
}

// The opening has no scene to name: an empty entry gives no arguments, so the game takes its plain
// start.
std::string EnterArgs(const char* entry) {
    return *entry != '\0' ? std::string("--enter ") + entry : std::string();
}

// The trace from the first event at ms on, as "MS EVENT" lines.
std::vector<std::string> From(const GameRun& run, uint32_t ms) {
    std::vector<std::string> lines;
    for (const std::string& line : run.trace) {
        if (GameRun::TimeOf(line) >= ms) lines.push_back(line);
    }
    return lines;
}

TEST(InterludeScenario, EachMovieStartsWithItsMusicAndLeadsOnAtItsEndAClickOrEscape) {
    for (const Interlude& i : kInterludes) {
        SCOPED_TRACE(MoviePath(i.movie));
        const std::string movie = MoviePath(i.movie);
        const std::string music = std::string("Data\\SceneLiaison\\") + i.music + ".wav";

        // The script runs to 30000 ms, well past the longest movie here, so a second start or a
        // late command would also be in the trace.
        GameRun natural = GameRun::Start(DODOREE_GAME, "end 30000\n", EnterArgs(i.entry));
        ASSERT_EQ(natural.exitCode, 0);
        for (const std::string& event : {"movie start movie0 " + movie, "sound play " + music}) {
            ASSERT_EQ(natural.Events(event).size(), 1u) << event;
            EXPECT_EQ(GameRun::TimeOf(natural.Events(event).front()), 0u) << event;
        }
        ASSERT_TRUE(natural.Has("scene ID_"));
        EXPECT_EQ(GameRun::TimeOf(natural.Events("scene ID_").front()), 0u);
        // The number after "done" is the count of pictures played, so a movie that ended on time
        // but skipped some would not match.
        const std::string end = "movie end movie0 done " + std::to_string(i.pictures) + " " + movie;
        ASSERT_EQ(natural.Events(end).size(), 1u) << end;
        EXPECT_EQ(GameRun::TimeOf(natural.Events(end).front()), i.lengthMs);
        const std::vector<std::string> next =
            natural.Events(std::string("command ") + i.naturalNext);
        ASSERT_EQ(next.size(), 1u);
        EXPECT_EQ(GameRun::TimeOf(next.front()), i.lengthMs);
        if (std::string(i.entry) == "ID_MOVIE1") {
            EXPECT_TRUE(natural.Has("scene ID_STAGE1 0"));
        }

        for (const auto& [key, nextScene] :
             {std::pair<std::string, const char*>{"click 320 240", i.clickNext},
              std::pair<std::string, const char*>{"key Escape", i.escapeNext}}) {
            GameRun skipped =
                GameRun::Start(DODOREE_GAME, "at 3000 " + key + "\nend 5000\n", EnterArgs(i.entry));
            ASSERT_EQ(skipped.exitCode, 0);
            const std::vector<std::string> after = From(skipped, 3000);
            // At least three events must be there before the lines below index them.
            ASSERT_GE(after.size(), 3u) << key;
            // The music stops first, then the movie, then the game goes on. Pictures 0 to 44
            // were reached; the input at 3000 ms comes before picture 45, due at the same ms.
            EXPECT_EQ(after[0], "3000 sound stop " + music) << key;
            EXPECT_EQ(after[1], "3000 movie end movie0 stop 45 " + movie) << key;
            EXPECT_EQ(after[2], std::string("3000 command ") + nextScene) << key;
        }
    }
}

// The movie lasts 240 / 15 = 16 s and its music 40 s, so passes start at 0, 16000 and 32000 ms.
// Two run to their end and the third is stopped with the music.
TEST(InterludeScenario, TheEndingMovieRepeatsWhileItsMusicLastsThenReturnsToTheHub) {
    const std::string movie = MoviePath("VFW_S5_8");
    GameRun run = GameRun::Start(DODOREE_GAME, "end 45000\n", "--enter ID_MOVIE5");
    ASSERT_EQ(run.exitCode, 0);
    const std::vector<std::string> starts = run.Events("movie start ");
    ASSERT_EQ(starts.size(), 3u);
    for (int pass = 0; pass < 3; ++pass) EXPECT_EQ(GameRun::TimeOf(starts[pass]), 16000u * pass);
    EXPECT_EQ(run.Events("movie end movie0 done 240 " + movie).size(), 2u);
    const std::vector<std::string> stop = run.Events("movie end movie0 stop ");
    ASSERT_EQ(stop.size(), 1u);
    const uint32_t stopped = GameRun::TimeOf(stop.front());
    EXPECT_GE(stopped, 40000u) << "the music lasts 40 s";
    EXPECT_LT(stopped, 40100u) << "the first tick of the 100 ms clock after it";
    const std::vector<std::string> next = run.Events("command ID_SCENE_SELECT 0");
    ASSERT_EQ(next.size(), 1u);
    // The return to the hub must come in the same millisecond as the stop, with no gap between
    // them.
    EXPECT_EQ(GameRun::TimeOf(next.front()), stopped);

    GameRun clicked =
        GameRun::Start(DODOREE_GAME, "at 20000 click 5 5\nend 21000\n", "--enter ID_MOVIE5");
    ASSERT_EQ(clicked.Events("command ID_SCENE_SELECT 0").size(), 1u);
    EXPECT_EQ(GameRun::TimeOf(clicked.Events("command ID_SCENE_SELECT 0").front()), 20000u);
}

// The game is inactive from 11000 to 15000 ms. The movie still ends at 12000, but the command that
// leads on is held back until the game is active again.
TEST(InterludeScenario, AnEndWhileTheGameIsInactiveLeadsOnWhenItIsActiveAgain) {
    GameRun run = GameRun::Start(
        DODOREE_GAME, "at 11000 deactivate\nat 15000 activate\nend 16000\n", "--enter ID_MOVIE1");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.Events("movie end movie0 done 180").size(), 1u);
    EXPECT_EQ(GameRun::TimeOf(run.Events("movie end").front()), 12000u);
    ASSERT_EQ(run.Events("command ID_STAGE1 0").size(), 1u);
    EXPECT_EQ(GameRun::TimeOf(run.Events("command ID_STAGE1 0").front()), 15000u);
}

// The colours of a picture file as the screen shows them: through its own colour table.
uint32_t TableColour(const CDIB& image, int x, int y) {
    const DibColor& c = image.ColorTable()[*image.PixelAddress(x, y)];
    return (uint32_t{c.red} << 16) | (uint32_t{c.green} << 8) | c.blue;
}

TEST(InterludeScenario, TheOpeningShowsEachDecodedPictureInItsFrameOverTheBackground) {
    // Both shots fall between two pictures, not on a change: picture 3 stands from 200 to about
    // 267 ms, and the shot is at 233.
    GameRun run =
        GameRun::Start(DODOREE_GAME, "at 233 shot fading.png\nat 6033 shot middle.png\nend 6100\n");
    ASSERT_EQ(run.exitCode, 0);
    CDIB background;
    ASSERT_TRUE(background.LoadFile(DODOREE_BUILD_DIR "/Data/SceneLiaison/BkgndOP.bmp"));
    CScenePalette palette;
    // The scene's palette comes from the background, and the movie's pictures are expected in its
    // colours, not in their own.
    ASSERT_TRUE(palette.CreateFromImage(&background));
    const std::string file = DODOREE_BUILD_DIR "/Data/SceneLiaison/OPF08256.avi";
    // At 233 ms picture 3 shows (due at 200), at 6033 ms picture 90 (due at 6000).
    for (const auto& [shot, index] : {std::pair{"fading.png", 3}, std::pair{"middle.png", 90}}) {
        const Picture screen = Picture::Load(run.folder + "/shots/" + shot);
        ASSERT_EQ(screen.width, 640) << shot;
        int width = 0;
        const std::vector<uint32_t> decoded = PictureInPalette(file, index, palette, &width);
        ASSERT_EQ(width, 512);
        ASSERT_EQ(decoded.size(), 512u * 384u);
        // Wrong pixels are counted and checked once, since a check for each of the 307,200 could
        // flood the output.
        int wrong = 0;
        for (int y = 0; y < 480; ++y) {
            for (int x = 0; x < 640; ++x) {
                // The 512 by 384 movie stands in the middle of the 640 by 480 screen: (640 - 512)
                // / 2 = 64 on the left and (480 - 384) / 2 = 48 above. Everything outside must
                // still be the background.
                const bool inMovie = x >= 64 && x < 576 && y >= 48 && y < 432;
                const uint32_t expected =
                    inMovie ? decoded[(y - 48) * 512 + (x - 64)] : TableColour(background, x, y);
                if (screen.At(x, y) != expected) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0) << shot;
    }
}

TEST(InterludeScenario, TheEndingPictureLoopsItsMusicIgnoresEscapeAndGoesOnAtAClick) {
    GameRun run = GameRun::Start(DODOREE_GAME, "at 1000 key Escape\nat 2000 click 5 5\nend 2500\n",
                                 "--enter ID_ENDING");
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.Has("sound loop Data\\Binary\\Bgm.wav"));
    const std::vector<std::string> commands = run.Events("command ");
    // Two commands in the whole run mean that Escape at 1000 ms sent none; the second is the
    // click's.
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1], "2000 command ID_MOVIE5 0");
    EXPECT_TRUE(run.Has("movie start movie0 " + MoviePath("VFW_S5_8")));
}

TEST(InterludeScenario, EachWalkShowsItsPicturesDoubledThenEntersTheNextCourse) {
    for (int walk = 0; walk < 2; ++walk) {
        SCOPED_TRACE(walk);
        const std::string folder = std::string(DODOREE_BUILD_DIR "/Data/Scene3/Anime/") +
                                   (walk == 0 ? "1to2/1to2_" : "2to3/2to3_");
        // Picture k shows from tick k + 1 (67 ms each) for one tick.
        GameRun run = GameRun::Start(DODOREE_GAME,
                                     "at 100 shot f0.png\nat 1105 shot f15.png\n"
                                     "at 2110 shot f30.png\nend 2500\n",
                                     "--enter ID_ANIMATION:" + std::to_string(walk));
        ASSERT_EQ(run.exitCode, 0);
        const std::string next = "command ID_STAGE3 " + std::to_string(walk + 1);
        ASSERT_EQ(run.Events(next).size(), 1u);
        // Picture 30 is the last, and the tick after it, 32 * 67 = 2144 ms, leads on.
        EXPECT_EQ(GameRun::TimeOf(run.Events(next).front()), 2144u);

        CDIB background;
        // The folder string ends in the pictures' name prefix, so it is cut at the last slash to
        // reach the background beside them.
        ASSERT_TRUE(
            background.LoadFile((folder.substr(0, folder.rfind('/')) + "/Bkgnd.bmp").c_str()));
        CScenePalette palette;
        ASSERT_TRUE(palette.CreateFromImage(&background));
        for (int k : {0, 15, 30}) {
            char name[16];
            std::snprintf(name, sizeof name, "%03d.bmp", k);
            CDIB frame;
            ASSERT_TRUE(frame.LoadFile((folder + name).c_str()));
            const Picture screen =
                Picture::Load(run.folder + "/shots/f" + std::to_string(k) + ".png");
            ASSERT_EQ(screen.width, 640);
            int wrong = 0;
            for (int y = 0; y < 480; ++y) {
                for (int x = 0; x < 640; ++x) {
                    // Every source pixel covers a 2 by 2 block, so screen pixel (5, 7) comes from
                    // (2, 3). Its colour is then replaced by the nearest one in the background's
                    // palette.
                    const uint32_t expected =
                        NearestColour(palette, TableColour(frame, x / 2, y / 2));
                    if (screen.At(x, y) != expected) ++wrong;
                }
            }
            EXPECT_EQ(wrong, 0) << "picture " << k;
        }

        GameRun escaped = GameRun::Start(DODOREE_GAME, "at 500 key Escape\nend 1000\n",
                                         "--enter ID_ANIMATION:" + std::to_string(walk));
        EXPECT_TRUE(escaped.Has("command ID_SCENE_SELECT 0"));
        EXPECT_FALSE(escaped.Has("command ID_STAGE3"));
    }
}

// Tries a file that is absent and files that cannot be played as a movie. In each case the scene
// must not be entered, no movie may start and the program must end with exit code 1.
TEST(InterludeScenario, AMovieMissingOrUnplayableStopsTheStartWithItsMessage) {
    const std::string movie = ReadWholeFile(DODOREE_BUILD_DIR "/Data/SceneLiaison/VFW_S2_8.avi");
    const std::string picture = ReadWholeFile(DODOREE_BUILD_DIR "/Data/SceneLiaison/Bkgnd2.bmp");
    const std::string head = movie.substr(0, 2048);
    const std::string empty;
    struct Case {
        const char* what;
        const std::string* content;  // null: no file at all
    };
    for (const Case& c : {Case{"missing", nullptr}, Case{"its first 2 KB", &head},
                          Case{"empty", &empty}, Case{"a picture", &picture}}) {
        SCOPED_TRACE(c.what);
        GameRun run = EnterWithBrokenFile(DODOREE_GAME, "--enter ID_MOVIE2",
                                          "SceneLiaison/VFW_S2_8.avi", c.content);
        EXPECT_EQ(run.exitCode, 1);
        const std::vector<std::string> boxes = run.Events("msgbox ");
        // An absent file brings a box of its own, answered with Cancel, before the closing
        // message. A file that is there but unplayable goes straight to the closing message, so
        // only one box appears.
        if (c.content == nullptr) {
            EXPECT_TRUE(run.Has("missing Data\\SceneLiaison\\VFW_S2_8.avi"));
            ASSERT_EQ(boxes.size(), 2u);
            EXPECT_NE(boxes[0].find("msgbox 7 Cancel"), std::string::npos);
        } else {
            ASSERT_EQ(boxes.size(), 1u);
        }
        // The closing message is last in both cases, which is why this looks at the back and not
        // at a fixed index.
        EXPECT_NE(boxes.back().find("msgbox 8 OK"), std::string::npos);
        EXPECT_TRUE(run.Has("enter-failed ID_MOVIE2 2"));
        EXPECT_FALSE(run.Has("movie start"));
    }
}

TEST(InterludeScenario, AMovieCutShortPlaysWhatDecodesAndGoesOn) {
    const std::string movie = ReadWholeFile(DODOREE_BUILD_DIR "/Data/SceneLiaison/VFW_S2_8.avi");
    const std::string half = movie.substr(0, movie.size() / 2);
    const std::string folder =
        LinkedDataTreeWith("dodoree-movie-half", "SceneLiaison/VFW_S2_8.avi", &half);
    // How many pictures survive the cut is measured from the file, not written down, so the test
    // still holds when the movie is encoded differently.
    const int good = DecodablePictures(folder + "/Data/SceneLiaison/VFW_S2_8.avi");
    // The bounds keep the test meaningful: enough pictures must decode to play something, yet
    // fewer than the full 180.
    ASSERT_GT(good, 10);
    ASSERT_LT(good, 180);
    GameRun run = GameRun::Start(DODOREE_GAME, "end 20000\n", "--enter ID_MOVIE2", folder);
    ASSERT_EQ(run.exitCode, 0);
    // The clock counts whole milliseconds, so the end comes at the first one not before the due
    // time: 100 good pictures would give 6666.67, hence 6667.
    const uint32_t end = static_cast<uint32_t>(std::ceil(good * kPictureMs));
    const std::vector<std::string> ended =
        run.Events("movie end movie0 error " + std::to_string(good));
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(GameRun::TimeOf(ended.front()), end);
    ASSERT_EQ(run.Events("command ID_STAGE2 0").size(), 1u);
    EXPECT_EQ(GameRun::TimeOf(run.Events("command ID_STAGE2 0").front()), end);
    fs::remove_all(folder);

    // The ending's movie cut short plays its good part again and again while the music lasts.
    const std::string ending = ReadWholeFile(DODOREE_BUILD_DIR "/Data/SceneLiaison/VFW_S5_8.avi");
    const std::string endingHalf = ending.substr(0, ending.size() / 2);
    const std::string endingFolder =
        LinkedDataTreeWith("dodoree-ending-half", "SceneLiaison/VFW_S5_8.avi", &endingHalf);
    const int endingGood = DecodablePictures(endingFolder + "/Data/SceneLiaison/VFW_S5_8.avi");
    ASSERT_GT(endingGood, 10);
    GameRun loop = GameRun::Start(DODOREE_GAME, "end 45000\n", "--enter ID_MOVIE5", endingFolder);
    ASSERT_EQ(loop.exitCode, 0);
    const size_t passes = loop.Events("movie start").size();
    const double passMs = std::ceil(endingGood * kPictureMs);
    // The music lasts 40000 ms, so at least that many whole passes must start: with 120 good
    // pictures a pass takes 8000 ms, which asks for five.
    EXPECT_GE(passes, static_cast<size_t>(40000 / passMs));
    // Every pass but the last ends in the decoding error; the last is stopped when the music is
    // over.
    EXPECT_EQ(loop.Events("movie end movie0 error").size(), passes - 1);
    EXPECT_EQ(loop.Events("command ID_SCENE_SELECT 0").size(), 1u);
    fs::remove_all(endingFolder);
}

// Picture 17 lies in the middle of the walk, yet its absence must be found on entering the scene,
// before any picture is shown. The script answers the box about the missing file with Cancel.
TEST(InterludeScenario, AWalkMissingAPictureStopsTheStart) {
    const std::string folder =
        LinkedDataTreeWith("dodoree-walk-17", "Scene3/Anime/1to2/1to2_017.bmp", nullptr);
    GameRun run =
        GameRun::Start(DODOREE_GAME, "answer Cancel\nend 3000\n", "--enter ID_ANIMATION:0", folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.Has("missing Data\\Scene3\\Anime\\1to2\\1to2_017.bmp"));
    EXPECT_TRUE(run.Has("enter-failed ID_ANIMATION 0"));
    fs::remove_all(folder);
}

}  // namespace
