/*
 * Runs the built game with timed input scripts and compares its trace, to the millisecond, with
 * what the stage 2 model predicts. A scenario first works out song ends with the model, because
 * later clicks are timed from them, then writes the script, runs it once and checks the sounds,
 * results and commands. The times chain: each song begins where the one before it ended, and a
 * click acts 20 ms after its script time, when the button is released. Changing one press
 * therefore moves everything after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/files.h"
#include "support/game_run.h"
#include "support/stage2_model.h"

namespace {

namespace fs = std::filesystem;

// The centres of the buttons.
constexpr const char* kClickAccountYes = "click 301 376";
constexpr const char* kClickKeyDownYes = "click 317 337";
constexpr const char* kClickReplayYes = "click 280 272";
constexpr const char* kClickReplayNo = "click 368 272";
constexpr const char* kClickWallpaperYes = "click 283 302";

constexpr uint32_t kFirstClick = 500;
constexpr uint32_t kBegin = kFirstClick + 20;  // the release starts song 0
// How long the points blink before the replay question can be answered: ten ticks of half a
// second, 5000 ms. The scripts click a second later than that.
constexpr uint32_t kBlinkMs = 10 * 500;

// One right letter for each song, indexed by song number; the replay model needs the same letters
// as 0 to 25, hence the subtraction of 'A' where it is called.
const std::vector<char> kFirstLetters = {'A', 'D', 'B', 'H', 'F', 'C'};

GameRun RunStage2(const std::string& script, const std::string& environment = "") {
    return GameRun::Start(DODOREE_GAME, script, "--enter ID_STAGE2 --user 0", "", environment);
}

// The prefix ends in the phrase folder, so the songs' own music, which lies directly in
// Data\Scene2, is not counted as a strike.
std::vector<std::string> Strikes(const GameRun& run) {
    return run.Events("sound play Data\\Scene2\\SoundSource\\");
}

// Writes the model's strikes in the form of the trace lines, time first, so that one comparison of
// the two lists checks times, sounds, order and number together.
std::vector<std::string> Expected(const std::vector<SongPlay>& songs) {
    std::vector<std::string> lines;
    for (const SongPlay& song : songs) {
        for (const PhraseStrike& s : song.strikes)
            lines.push_back(std::to_string(s.ms) + " sound play " + s.sound);
    }
    return lines;
}

// Gives 0 when no line matches, so a missing event shows up as a wrong time in the caller's
// comparison instead of reading from an empty list.
uint32_t FirstTime(const GameRun& run, const std::string& prefix) {
    const std::vector<std::string> lines = run.Events(prefix);
    return lines.empty() ? 0 : GameRun::TimeOf(lines.front());
}

// One right letter a second into each song's first pass, the replay taken, the wallpaper too.
void PlaysPerfectlyRepliesAndTakesTheWallpaper(const std::string& settings, const char* next) {
    const StagePlay play = PlayRightLetters(kBegin, kFirstLetters, 1000);
    const uint32_t scored = play.songs.back().end;
    // The replay: the six songs again with their letters from the head, one pass each.
    const uint32_t replayClick = scored + kBlinkMs + 1000;
    std::vector<SongPlay> replay;
    // The replay starts on the release of the click, 20 ms after the press, and from there each
    // song begins at the end of the one before.
    uint32_t begin = replayClick + 20;
    for (int song = 0; song < 6; ++song) {
        replay.push_back(ReplaySong(song, begin, kFirstLetters[song] - 'A'));
        begin = replay.back().end;
    }
    const uint32_t finished = replay.back().end;
    const uint32_t wallpaperClick = finished + kBlinkMs + 1000;

    std::string script = At(kFirstClick, kClickAccountYes);
    for (const auto& [ms, key] : play.presses) script += At(ms, std::string("key ") + key);
    // Both clicks come a second after a blink has run out, once behind the scored songs and once
    // behind the replay; the run lasts another second so that the closing command is still traced.
    script += At(replayClick, kClickReplayYes) + At(wallpaperClick, kClickWallpaperYes) + "end " +
              std::to_string(wallpaperClick + 1000) + "\n";
    GameRun run = RunStage2(script, settings);
    ASSERT_EQ(run.exitCode, 0);

    std::vector<SongPlay> all = play.songs;
    all.insert(all.end(), replay.begin(), replay.end());
    const std::vector<std::string> expected = Expected(all);
    const std::vector<std::string> struck = Strikes(run);
    // Two empty lists would compare equal, so a model that predicts no strikes must fail here.
    ASSERT_FALSE(expected.empty());
    EXPECT_EQ(struck, expected);
    for (int song = 0; song < 6; ++song) {
        const std::string music =
            "sound play Data\\Scene2\\F" + std::to_string(song + 1) + "_Bgm.wav";
        const std::vector<std::string> passes = run.Events(music);
        ASSERT_EQ(passes.size(), 2u) << music << ": one pass in play, one in the replay";
        EXPECT_EQ(GameRun::TimeOf(passes[0]), play.songs[song].musicStart) << music;
        if (song > 0) {
            // A song's clock starts at the end of the song before, and its music starts on the
            // first tick of that clock, 67 ms later.
            EXPECT_EQ(play.songs[song].musicStart, play.songs[song - 1].end + 67);
        }
        EXPECT_EQ(GameRun::TimeOf(passes[1]), replay[song].musicStart) << music;
    }
    ASSERT_EQ(run.Events("result ").size(), 1u);
    // Six songs, each right at the first press, give 6 x 1000 points. The line carries the end of
    // the sixth song, so the result is due before the blinking and the replay, and the single line
    // shows that the replay adds none.
    EXPECT_EQ(run.Events("result ").front(), std::to_string(scored) + " result 2 -1 -1 6000 1");
    ASSERT_EQ(run.Events("record ").size(), 1u);
    EXPECT_EQ(run.Events("record ").front(), std::to_string(scored) + " record 2 6000");
    // The saved wallpaper must equal the picture in the data tree byte for byte.
    EXPECT_EQ(ReadWholeFile(run.folder + "/pictures/Dodoree/senna.bmp"),
              ReadWholeFile(DODOREE_BUILD_DIR "/Data/Config/senna.bmp"));
    EXPECT_EQ(FirstTime(run, std::string("command ") + next), wallpaperClick + 20) << next;
}

TEST(Stage2Scenario, EverySongRightAtOnceGives6000TheReplayAndTheWallpaper) {
    PlaysPerfectlyRepliesAndTakesTheWallpaper("", "ID_MOVIE3 0");
}

TEST(Stage2Scenario, WithMoviesOffAndInEasyModeTheSameLeadsStraightToStage3) {
    // The helper's expectations stay the same, so these settings may change only the command that
    // follows the stage, not its times, strikes or points.
    PlaysPerfectlyRepliesAndTakesTheWallpaper(
        SettingsEnvironment("dodoree-stage2-easy", "[UsersInfo]\nMovie=0\nPlayEasy=1\n"),
        "ID_STAGE3 0");
}

TEST(Stage2Scenario, LateAndWrongLettersCountFromTheFirstRightPressAndOfferNothing) {
    // Song 0: two wrong, then right (800). Song 1: right, wrong, then right again in the next
    // pass, in step with it (1000). Song 2: ten wrong, right as the eleventh (0). The rest right
    // at once (3000).
    std::vector<std::vector<Press>> presses(6);
    std::vector<SongPlay> songs;
    uint32_t begin = kBegin;
    for (int song = 0; song < 6; ++song) {
        // Press times are counted from the first pass, one 67 ms tick after the song begins,
        // because the model joins phrases by the time since the pass started.
        const uint32_t start = begin + 67;  // the first pass
        std::vector<Press>& p = presses[song];
        if (song == 0) p = {{start + 500, 'B'}, {start + 700, 'C'}, {start + 1000, 'A'}};
        if (song == 1) {
            // The wrong A is the last letter of the first pass and keeps it from ending the song.
            // N in the second pass lets it end there, while the points stay those of D, the first
            // press.
            p = {{start + 1000, 'D'}, {start + 3000, 'A'}, {start + 19194 + 1000, 'N'}};
        }
        if (song == 2) {
            // The wrong presses fall at 300, 350 and so on to 750 ms, all before the right one at
            // 1000; the model takes presses in list order, so they must be ascending.
            for (int i = 0; i < 10; ++i) p.push_back({start + 300 + 50u * i, 'A'});
            p.push_back({start + 1000, 'E'});
        }
        if (song >= 3) p = {{start + 1000, kFirstLetters[song]}};
        songs.push_back(PlaySong(song, begin, p));
        // A late right letter makes its song longer, so the next begin must come from the model
        // and cannot be a fixed step.
        begin = songs.back().end;
    }
    const uint32_t scored = begin;
    std::string script = At(kFirstClick, kClickAccountYes);
    for (const std::vector<Press>& song : presses) {
        for (const Press& p : song) script += At(p.ms, std::string("key ") + p.key);
    }
    // Letters while the replay question is up do nothing; without 6000 points the finish
    // picture leads straight on, with no offer.
    const uint32_t noClick = scored + kBlinkMs + 1000;
    script += At(scored + kBlinkMs + 500, "key A") + At(scored + kBlinkMs + 600, "key S") +
              At(noClick, kClickReplayNo) + "end " + std::to_string(noClick + kBlinkMs + 1000) +
              "\n";
    GameRun run = RunStage2(script);
    ASSERT_EQ(run.exitCode, 0);
    for (int song = 0; song < 6; ++song) {
        const std::string music =
            "sound play Data\\Scene2\\F" + std::to_string(song + 1) + "_Bgm.wav";
        EXPECT_EQ(FirstTime(run, music), songs[song].musicStart) << music;
    }
    // The two letters typed during the question are not in the model, so a strike from either
    // would make the lists differ.
    EXPECT_EQ(Strikes(run), Expected(songs)) << "and no strike for the letters after the last";
    ASSERT_EQ(run.Events("result ").size(), 1u);
    // 800 + 1000 + 0 + 3 x 1000 = 4800.
    EXPECT_EQ(run.Events("result ").front(), std::to_string(scored) + " result 2 -1 -1 4800 1");
    EXPECT_FALSE(run.Has("panel "));
    // The finish picture stays as long as the points blink, counted from the release of the No
    // button.
    EXPECT_EQ(FirstTime(run, "command ID_MOVIE3 0"), noClick + 20 + kBlinkMs);
}

TEST(Stage2Scenario, WithoutLettersTheReminderComesAfter299TicksAndItsYesRestartsTheSong) {
    // The idle ticks are those of the 67 ms clock that runs while no letter is pressed: 520 + 299
    // x 67 = 20553 ms.
    const uint32_t reminder = kBegin + 299 * 67;
    const uint32_t again = reminder + 1000;
    std::string script = At(kFirstClick, kClickAccountYes) + At(again, kClickKeyDownYes);
    // The clock of the restarted song begins at the release of Yes, 21573 ms, so its music is due
    // at 21640.
    const StagePlay play = PlayRightLetters(again + 20, kFirstLetters, 1000);
    for (const auto& [ms, key] : play.presses) script += At(ms, std::string("key ") + key);
    script += "end " + std::to_string(play.songs.back().end + 1000) + "\n";
    GameRun run = RunStage2(script);
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(FirstTime(run, "sound stop Data\\Scene2\\F1_Bgm.wav"), reminder);
    // The song's music already played before the reminder, so the last start is the one to
    // compare. The right letter ends the song after one pass, so no later start follows.
    EXPECT_EQ(run.Events("sound play Data\\Scene2\\F1_Bgm.wav").back(),
              std::to_string(play.songs[0].musicStart) + " sound play Data\\Scene2\\F1_Bgm.wav");
    ASSERT_EQ(run.Events("result ").size(), 1u);
    // Only the points are compared: full marks show that the time lost to the reminder costs
    // nothing.
    EXPECT_NE(run.Events("result ").front().find(" result 2 -1 -1 6000 1"), std::string::npos);
}

TEST(Stage2Scenario, EscapeReturnsToTheHubWithoutAResult) {
    GameRun run = RunStage2(At(kFirstClick, kClickAccountYes) + At(3000, "key G") +
                            At(4000, "key Escape") + "end 5000\n");
    // Escape acts at the press itself, so unlike the clicks it has no 20 ms added.
    ASSERT_EQ(run.exitCode, 0);
    EXPECT_EQ(FirstTime(run, "command ID_SCENE_SELECT 0"), 4000u);
    EXPECT_FALSE(run.Has("result "));
}

TEST(Stage2Scenario, WithEverythingOpenAndNoLettersEachSongEndsAfterOnePassForNoPoints) {
    // The chord opens everything when its last key goes down; no letter is pressed.
    const std::string chord = At(kFirstClick - 100, "down LShift") +
                              At(kFirstClick - 100, "down Tab") + At(kFirstClick - 90, "key F12") +
                              At(kFirstClick - 50, "up Tab") + At(kFirstClick - 50, "up LShift");
    std::vector<SongPlay> songs;
    uint32_t begin = kBegin;
    for (int song = 0; song < 6; ++song) {
        // With no letter in the list, the last argument is what lets the model end the song;
        // without it the loop would not return.
        songs.push_back(PlaySong(song, begin, {}, true));
        begin = songs.back().end;
    }
    const uint32_t replayClick = begin + kBlinkMs + 1000;
    std::vector<SongPlay> replay;
    uint32_t replayBegin = replayClick + 20;
    for (int song = 0; song < 6; ++song) {
        // A letter of -1 means no phrase was chosen, so the model predicts music without strikes.
        replay.push_back(ReplaySong(song, replayBegin, -1));
        replayBegin = replay.back().end;
    }
    GameRun run =
        RunStage2(chord + At(kFirstClick, kClickAccountYes) + At(replayClick, kClickReplayYes) +
                  "end " + std::to_string(replayBegin + 100) + "\n");
    ASSERT_EQ(run.exitCode, 0);
    ASSERT_EQ(run.Events("result ").size(), 1u);
    EXPECT_EQ(run.Events("result ").front(), std::to_string(begin) + " result 2 -1 -1 0 1");
    // This covers the play and the replay, since both are in the same run.
    EXPECT_TRUE(Strikes(run).empty());
    for (int song = 0; song < 6; ++song) {
        const std::vector<std::string> passes =
            run.Events("sound play Data\\Scene2\\F" + std::to_string(song + 1) + "_Bgm.wav");
        ASSERT_EQ(passes.size(), 2u);
        EXPECT_EQ(GameRun::TimeOf(passes[0]), songs[song].musicStart);
        EXPECT_EQ(GameRun::TimeOf(passes[1]), replay[song].musicStart) << "music alone, 67 ms";
    }
}

TEST(Stage2Scenario, APhraseThatCannotBePlayedOrAMissingSoundStopsTheStart) {
    struct Case {
        const char* file;     // under Data
        const char* content;  // null: the file is removed
    };
    // The cases are a chart with a header but no rows, a chart whose rows last 0 ms, and a phrase
    // sound that is gone.
    for (const Case& c : {Case{"Score/Scene2_K.Bsq", "Elapse=166.602\n"},
                          Case{"Score/Scene2_K.Bsq", "Elapse=0\n0001,0000\n0000,0000\n"},
                          Case{"Scene2/SoundSource/W/8.Wav", nullptr}}) {
        SCOPED_TRACE(std::string(c.file) + " " + (c.content != nullptr ? c.content : "missing"));
        const std::string text = c.content != nullptr ? c.content : "";
        // The pointer tells the helper what to do: the text replaces the file, null removes it. An
        // empty string could not stand for removal, so the two are kept apart.
        GameRun run = EnterWithBrokenFile(DODOREE_GAME, "--enter ID_STAGE2 --user 0", c.file,
                                          c.content != nullptr ? &text : nullptr);
        EXPECT_EQ(run.exitCode, 1);
        ASSERT_FALSE(run.Events("msgbox ").empty());
        EXPECT_NE(run.Events("msgbox ").back().find("msgbox 8 OK"), std::string::npos);
        EXPECT_TRUE(run.Has("enter-failed ID_STAGE2 0"));
    }
}

TEST(Stage2Scenario, StageTwosMovieLeadsIntoTheStage) {
    GameRun run = GameRun::Start(DODOREE_GAME, "end 13000\n", "--enter ID_MOVIE2 --user 0");
    ASSERT_EQ(run.exitCode, 0);
    // The run ends a second after the expected change of scene, which leaves room to see a late
    // one as a wrong time.
    EXPECT_EQ(FirstTime(run, "scene ID_STAGE2 0"), 12000u);
}

}  // namespace
