/*
 * Predicts the music, strikes and end of each stage 2 song by stepping through clock ticks without
 * running the scene. One loop serves both play and replay: it takes the presses that are due, lets
 * row ticks begin or end passes, and collects strikes from the phrase charts. The end of one song
 * is the beginning of the next, which is how a whole stage is chained. Row joining, struck sounds
 * and song tables come from the game's own code, so the model checks timing and order, not those
 * rules.
 */
#include "stage2_model.h"

#include <cmath>
#include <memory>

#include "play/score.h"
#include "stages/stage2/songs.h"

namespace {

constexpr double kSongTickMs = 67;

// A letter's phrase: its row length and what each row strikes.
struct Phrase {
    double elapse = 0;
    std::vector<std::vector<int>> rows;
    int RowCount() const { return static_cast<int>(rows.size()); }
};

// Loads a chart on first use and keeps it for the rest of the run, so the returned reference stays
// valid. The letter must be 0 to 25.
const Phrase& PhraseOf(int letter) {
    static std::unique_ptr<Phrase> phrases[26];
    if (!phrases[letter]) {
        CScore chart;
        chart.Load(std::string(DODOREE_BUILD_DIR "/Data/Score/Scene2_") +
                   static_cast<char>('A' + letter) + ".Bsq");
        phrases[letter] = std::make_unique<Phrase>();
        phrases[letter]->elapse = chart.GetElapse();
        CScore::Position at = chart.GetHeadPosition();
        while (at) phrases[letter]->rows.push_back(stage2::StruckSounds(*chart.GetNext(at)));
    }
    return *phrases[letter];
}

uint32_t TickAt(double start, double interval, int k) {
    // Rounds to the nearest millisecond with halves going down: 603.5 gives 603 and 603.6 gives
    // 604. Working from the start and k, not from the last tick, keeps rounding errors from adding
    // up.
    return static_cast<uint32_t>(std::ceil(start + k * interval - 0.5));
}

}  // namespace

namespace {

// The tick loop of one song: presses restart the clock, replay makes any pass end the song.
SongPlay Run(int song, uint32_t begin, const std::vector<Press>& presses, int replayLetter,
             bool replay, bool unlockAll) {
    SongPlay play;
    const uint32_t loopLength = stage2::kSongs[song].loopLength;
    const Phrase* phrase = replayLetter >= 0 ? &PhraseOf(replayLetter) : nullptr;
    int letter = replayLetter;
    double start = begin;
    // A phrase row spans two ticks, so rows of 150 ms need a tick every 75 ms.
    double interval = phrase != nullptr ? phrase->elapse / 2 : kSongTickMs;
    // In a replay every pass counts as right, so the first one to run its length ends the song.
    bool right = replay;
    int row = phrase != nullptr ? 0 : -1;  // -1: no phrase yet
    int rowPhase = 0;
    uint32_t loopStart = 0;
    size_t next = 0;
    for (int k = 1;; ++k) {
        const uint32_t t = TickAt(start, interval, k);
        // Input at the ms a tick is due comes first.
        if (next < presses.size() && presses[next].ms <= t) {
            // Takes one press per round, in list order, so the list must be sorted by time.
            const Press& p = presses[next++];
            letter = p.key - 'A';
            phrase = &PhraseOf(letter);
            right = stage2::SongOfLetter(letter) == song;
            start = p.ms;
            interval = phrase->elapse / 2;
            row = stage2::JoinRow(p.ms - loopStart, phrase->elapse, phrase->RowCount());
            // The loop's increment makes this 1, so the next tick falls one new interval after the
            // press. rowPhase is left alone: a press does not change whether a row tick or a
            // second tick is due.
            k = 0;
            continue;
        }
        if (rowPhase != 0) {
            rowPhase = 0;
            continue;
        }
        if (loopStart == 0 || t - loopStart >= loopLength) {
            if (loopStart != 0 && (right || unlockAll)) {
                // Returns before any strike, so the head of the phrase does not sound on the tick
                // that ends the song.
                play.end = t;
                return play;
            }
            if (loopStart == 0) play.musicStart = t;
            loopStart = t;
            // Set before the strikes below, so row 0 sounds on the very tick that starts the pass.
            if (row >= 0) row = 0;
        }
        if (row >= 0) {
            for (int v : phrase->rows[row]) {
                play.strikes.push_back({t, std::string("Data\\Scene2\\SoundSource\\") +
                                               static_cast<char>('A' + letter) + "\\" +
                                               std::to_string(v) + ".Wav"});
            }
            // A phrase shorter than the pass starts over within it.
            row = (row + 1) % phrase->RowCount();
        }
        rowPhase = 1;
    }
}

}  // namespace

SongPlay PlaySong(int song, uint32_t begin, const std::vector<Press>& presses, bool unlockAll) {
    return Run(song, begin, presses, -1, false, unlockAll);
}

SongPlay ReplaySong(int song, uint32_t begin, int letter) {
    return Run(song, begin, {}, letter, true, false);
}

StagePlay PlayRightLetters(uint32_t begin, const std::vector<char>& letters,
                           uint32_t pressedAfter) {
    StagePlay stage;
    uint32_t songBegin = begin;
    for (int song = 0; song < static_cast<int>(letters.size()); ++song) {
        // The first pass starts on the song's first tick.
        const uint32_t press = songBegin + 67 + pressedAfter;
        // The same press goes to the script and to the model, so both see the letter at the same
        // millisecond.
        stage.presses.push_back({press, letters[song]});
        stage.songs.push_back(PlaySong(song, songBegin, {{press, letters[song]}}));
        songBegin = stage.songs.back().end;
    }
    return stage;
}
