#pragma once

#include <cstdint>
#include <vector>

#include "music/piece.h"
#include "music/theory.h"

// Writes cheerful children's songs from a plan: a tune of four-bar phrases over a band of
// harmony, bass and drums. Time is counted in rows, the sixteenth notes the charts step by.
namespace datagen::music {

// The channels the band plays on; stages give the lead channels their instruments.
inline constexpr int kLeadChannel = 0;     // the tune, or the part the child plays
inline constexpr int kPartnerChannel = 1;  // a partner's or rival's part
inline constexpr int kHarmonyChannel = 2;
inline constexpr int kBassChannel = 3;
inline constexpr int kSparkleChannel = 4;  // little extra notes (stage 1's hidden notes)
inline constexpr int kCounterChannel = 5;  // the tune's notes no one presses, on a soft voice

enum class Comping { kOffbeat, kArpeggio, kSustained, kWaltz };
enum class Groove { kBouncy, kSteady, kGentle, kWaltz, kNone };

struct Band {
    int harmonyProgram = 0;
    int bassProgram = 32;
    int drumKit = 0;
    Comping comping = Comping::kOffbeat;
    Groove groove = Groove::kBouncy;
    // Under a child's voice the bass steps back: it is the part that comes closest to it.
    int bassVolume = 96;
};

struct Phrase {
    int theme = 0;            // phrases of one theme share their tune
    std::vector<int> chords;  // root scale degree of each bar, usually four
    bool closes = true;       // ends on the tonic rather than on an open note
};

struct SongPlan {
    Key key;
    double rowMs = 125;  // one sixteenth note
    int beatsPerBar = 4;
    Band band;
    uint64_t seed = 1;
    std::vector<Phrase> phrases;
    int introBars = 1;
    // The second half of a phrase answers the first in its rhythm (call and response).
    bool answerPhrases = false;
    // How busy the tune is: 0 mostly quarter notes, up to 3 with many eighths.
    int busyness = 1;
    bool finalChord = true;  // a closing chord after the last phrase
};

struct Note {
    int row = 0;   // from the start of the music
    int rows = 4;  // length
    int key = 60;
    int velocity = 100;
};

struct Tune {
    std::vector<Note> melody;  // the tune, not yet given to a channel
    Piece backing;             // harmony, bass and drums, with the piece's length
    int rowsPerBar = 16;
    int firstTuneRow = 0;  // where the first phrase begins
    int endRow = 0;        // the end of the last phrase (the closing chord follows)
};

int RowsPerBar(const SongPlan& plan);
Tune Compose(const SongPlan& plan);

// Adds notes on a channel, at the plan's row length.
void AddNotes(Piece& piece, const std::vector<Note>& notes, int channel, double rowMs,
              int transpose = 0);
Instrument MakeInstrument(int channel, int program, int volume, int pan = 64, int reverb = 40);

// The notes of a tune that are not among those played (compared by row).
std::vector<Note> NotesNotPlayed(const std::vector<Note>& tune, const std::vector<Note>& played);
// The notes at one velocity: a mallet's accented notes would set a file's peak so far over its
// loudness that it could not be as loud as the rest of the game.
std::vector<Note> Evenly(std::vector<Note> notes);
// Gives notes to a soft string voice on kCounterChannel: the tune stays whole while the voice a
// child follows plays only the notes to press.
void AddCounterVoice(Piece& piece, const std::vector<Note>& notes, double rowMs);

}  // namespace datagen::music
