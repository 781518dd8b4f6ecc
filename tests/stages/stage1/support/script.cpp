/*
 * Works out from the charts when each stage-1 fish can be caught and turns that into timed key
 * presses. ReadSong follows the stage's launch rules to list the targets, and CatchingPresses
 * gives each one a press. PlayCatchingEverything runs the game once for each song, because the
 * start of a later song is known only from the log of the run before.
 */
#include "stages/stage1/support/script.h"

#include <algorithm>
#include <cmath>

#include "play/score.h"

namespace {

// The catch window: the fish is at phase 28 from tick 2j + 57 and leaves phase 29 on tick
// 2j + 61; a caught fish is cleared on the animation tick after the press.
constexpr double kPressTick = 60.5;
constexpr int kRowsUntilCleared = 30;  // trio tracking frees on a row tick after that
// A song's music plays on its tick 27, so its start is found by counting back from there.
constexpr int kMusicTick = 27;

std::string ChartPath(int song, bool easy) {
    return std::string(DODOREE_BUILD_DIR) + "/Data/Score/Scene1B" + std::to_string(song + 1) +
           (easy ? "_Easy" : "") + ".bsq";
}

Stage1Song ReadSong(int n, bool easy) {
    CScore chart;
    Stage1Song song;
    // A chart that fails to load gives a song without targets, which callers must check for.
    if (!chart.Load(ChartPath(n, easy))) return song;
    song.tickMs = chart.GetElapse() / 2;
    // A trio fish flies only while fewer than three are tracked; the tracking is freed once
    // every tracked one is gone.
    int tracked = 0;
    int lastCleared = -1;
    int row = 0;
    CScore::Position pos = chart.GetHeadPosition();
    while (pos) {
        const CNote* note = chart.GetNext(pos);
        // A trio fish of row 10 sets lastCleared to 40, so row 40 still finds it tracked and row
        // 41 is the first that can begin a fresh trio.
        if (tracked > 0 && row > lastCleared) tracked = 0;
        if (note->HasBeat()) {
            song.targets.push_back({row, note->GetBeatL() != 0});
        } else if (note->HasCue3() && tracked < 3) {
            song.targets.push_back({row, note->GetCue3L() != 0});
            lastCleared = row + kRowsUntilCleared;
            if (++tracked == 3) ++song.completedTrios;
        }
        ++row;
    }
    return song;
}

}  // namespace

std::vector<Stage1Song> ReadStage1Songs(bool easy) {
    return {ReadSong(0, easy), ReadSong(1, easy), ReadSong(2, easy)};
}

int FullCatchPoints(const std::vector<Stage1Song>& songs) {
    int points = 0;
    int streak = 0;
    for (const Stage1Song& song : songs) {
        for (size_t i = 0; i < song.targets.size(); ++i) {
            // Twelve catches give 10 + 20 + ... + 100 = 550 and then 2 * 100, together 750. The
            // streak carries over from song to song.
            streak = std::min(streak + 1, 10);
            points += 10 * streak;
        }
        points += 1000 * song.completedTrios;
    }
    return points;
}

uint32_t TickTime(uint32_t start, double tickMs, double tick) {
    // Rounds to the nearest millisecond with halves going down: 200.5 gives 200 and 200.6 gives
    // 201.
    return static_cast<uint32_t>(std::ceil(start + tick * tickMs - 0.5));
}

std::string CatchingPresses(const Stage1Song& song, uint32_t start) {
    std::string script;
    for (const Stage1Target& target : song.targets) {
        // For row 10 at 100 ms a tick, (20 + 60.5) * 100 = 8050 ms after the start.
        uint32_t ms =
            static_cast<uint32_t>(std::lround(start + (2 * target.row + kPressTick) * song.tickMs));
        script += At(ms, target.left ? "key Left" : "key Right");
    }
    return script;
}

GameRun RunStage1(const std::string& script, const std::string& environment) {
    return GameRun::Start(DODOREE_GAME, script, "--enter ID_STAGE1 --user 0", "", environment);
}

CatchingPlay PlayCatchingEverything(const std::vector<Stage1Song>& songs, const std::string& before,
                                    uint32_t firstStart, const std::string& environment) {
    CatchingPlay play;
    play.script = before;
    play.starts.push_back(firstStart);
    for (size_t n = 0; n < songs.size(); ++n) {
        play.script += CatchingPresses(songs[n], play.starts[n]);
        uint32_t last =
            TickTime(play.starts[n], songs[n].tickMs, 2 * songs[n].targets.back().row + kPressTick);
        // Each pass starts the game again with one more song's presses, so the last run holds the
        // whole play.
        play.run =
            RunStage1(play.script + "end " + std::to_string(last + 20000) + "\n", environment);
        if (n + 1 == songs.size()) break;
        std::string music = "sound play Data\\Scene1\\BgmB" + std::to_string(n + 2) + ".wav";
        std::vector<std::string> plays = play.run.Events(music);
        if (plays.empty()) break;
        uint32_t musicAt = GameRun::TimeOf(plays.front());
        // With ticks of 100 ms, music at 50000 puts the start at 50000 - 2700 = 47300.
        play.starts.push_back(musicAt - TickTime(0, songs[n + 1].tickMs, kMusicTick));
    }
    return play;
}
