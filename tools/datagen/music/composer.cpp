/*
 * Composes a song from a plan in one pass over its bars. Compose lays the intro, then for each
 * phrase asks PhraseTune for the melody and AddBar and AddDrums for the backing, with one running
 * bar number that places them all on the same time line. Melody notes stay in rows and without a
 * channel, while the backing goes straight into a Piece in milliseconds. The caller later puts the
 * melody, or a part of it, on a channel with AddNotes or AddCounterVoice. The random choices
 * depend only on the plan's seed and the phrase's theme.
 */
#include "music/composer.h"

#include <algorithm>
#include <cstdlib>

#include "music/general_midi.h"
#include "music/random.h"

namespace datagen::music {
namespace {

using namespace drum;

// The band keeps its registers whatever octave the tune sits in: chords from G3, bass from C2.
constexpr int kChordLow = 55;
constexpr int kBassLow = 36;

using Rhythm = std::vector<int>;  // onsets within a bar, in rows

// Every rhythm starts at 0, so each bar has a note on its first beat. A rhythm listed twice takes
// a larger share of the entries: at level 0 in four beats, {0, 4, 8, 12} is two of the four.
const std::vector<Rhythm>& Rhythms(int beatsPerBar, int busyness) {
    static const std::vector<Rhythm> kFour[4] = {
        {{0, 4, 8, 12}, {0, 8, 12}, {0, 4, 8}, {0, 4, 8, 12}},
        {{0, 4, 8, 12}, {0, 2, 4, 8, 12}, {0, 4, 8, 10, 12}, {0, 6, 8, 12}, {0, 8, 12}},
        {{0, 2, 4, 8, 12}, {0, 4, 6, 8, 12}, {0, 4, 8, 10, 12}, {0, 2, 4, 6, 8, 12}},
        {{0, 2, 4, 6, 8, 12}, {0, 4, 6, 8, 10, 12}, {0, 2, 4, 8, 10, 12}, {0, 2, 4, 6, 8, 10, 12}},
    };
    static const std::vector<Rhythm> kThree[4] = {
        {{0, 4, 8}, {0, 8}, {0, 4, 8}},
        {{0, 4, 8}, {0, 2, 4, 8}, {0, 4, 6, 8}, {0, 8}},
        {{0, 2, 4, 8}, {0, 4, 6, 8}, {0, 4, 8, 10}},
        {{0, 2, 4, 6, 8}, {0, 4, 6, 8, 10}, {0, 2, 4, 8, 10}},
    };
    const int level = std::clamp(busyness, 0, 3);
    return beatsPerBar == 3 ? kThree[level] : kFour[level];
}

// The last onset rings to the end of the bar: 8 rows in each case but the closing bar in three
// beats, whose single note fills all 12.
Rhythm CadenceRhythm(int beatsPerBar, bool closes) {
    if (beatsPerBar == 3) return closes ? Rhythm{0} : Rhythm{0, 4};
    return closes ? Rhythm{0, 4, 8} : Rhythm{0, 8};
}

// The window of from - 3 to from + 3 is seven degrees, a whole octave of the scale; front() relies
// on it holding at least one chord tone.
int ClosestChordTone(const Key& key, int root, int from, Random& random) {
    std::vector<int> candidates;
    for (int degree = from - 3; degree <= from + 3; ++degree) {
        if (IsChordTone(key, root, key.Degree(degree))) candidates.push_back(degree);
    }
    std::sort(candidates.begin(), candidates.end(),
              [from](int a, int b) { return std::abs(a - from) < std::abs(b - from); });
    // If from is itself a chord tone it sorts first, at distance 0. Taking the second candidate
    // now and then keeps the tune from standing still on the strong beats.
    if (candidates.size() > 1 && random.Chance(40)) return candidates[1];
    return candidates.front();
}

// Scale degrees of a phrase's notes: chord tones on the strong beats, steps between them,
// rising to the middle of the phrase and settling at its end.
std::vector<Note> PhraseTune(const SongPlan& plan, const Phrase& phrase, int startRow) {
    const int rowsPerBar = RowsPerBar(plan);
    // The seed leaves out the phrase's position, so phrases of one theme draw the same rhythms
    // wherever they stand. Pitches have a generator of their own, so the number of rhythm draws
    // doesn't disturb them.
    Random rhythmRandom(plan.seed * 7919 + uint64_t(phrase.theme) * 104729);
    const int barCount = int(phrase.chords.size());
    std::vector<Rhythm> bars;
    for (int bar = 0; bar < barCount; ++bar) {
        // The cadence is tested before the answer: in a four-bar phrase bar 2 copies bar 0, but
        // bar 3 gets the cadence and not a copy of bar 1.
        if (bar == barCount - 1) {
            bars.push_back(CadenceRhythm(plan.beatsPerBar, phrase.closes));
        } else if (plan.answerPhrases && bar >= 2) {
            bars.push_back(bars[size_t(bar - 2)]);
        } else {
            bars.push_back(rhythmRandom.Pick(Rhythms(plan.beatsPerBar, plan.busyness)));
        }
    }

    Random pitchRandom(plan.seed * 15485863 + uint64_t(phrase.theme) * 32452843);
    std::vector<Note> notes;
    int degree = pitchRandom.Chance(50) ? 2 : 4;
    int repeats = 0;
    for (int bar = 0; bar < barCount; ++bar) {
        const int root = phrase.chords[size_t(bar)];
        const Rhythm& rhythm = bars[size_t(bar)];
        for (size_t i = 0; i < rhythm.size(); ++i) {
            const int at = rhythm[i];
            const bool last = bar == barCount - 1 && i + 1 == rhythm.size();
            // Strong means rows 0 and 8 in four beats, but row 0 alone in three, where a bar has
            // just 12 rows.
            const bool strong = at % (plan.beatsPerBar == 3 ? 12 : 8) == 0;
            int next = degree;
            if (last) {
                // Close on the tonic, or stay open on the fifth (or the second over a V chord).
                const int goal =
                    phrase.closes ? 0 : (IsChordTone(plan.key, root, plan.key.Degree(4)) ? 4 : 1);
                // Looks for the goal in the octave near the current degree. With goal 0, degree 3
                // gives 6 / 7 = 0 and closes on 0, while degree 4 gives 7 / 7 = 1 and closes on 7.
                next = goal + 7 * ((degree - goal + 3) / 7);
            } else if (strong) {
                next = ClosestChordTone(plan.key, root, degree, pitchRandom);
            } else {
                // The first half of the phrase is drawn toward degree 6, the second toward 2. Four
                // of the seven steps go that way, two go against it and one stays, so the line
                // wanders but keeps its arch.
                const int toward = (2 * bar < barCount ? 6 : 2) > degree ? 1 : -1;
                static const std::vector<int> kSteps = {1, 1, 1, -1, 2, 0, -2};
                next = degree + toward * pitchRandom.Pick(kSteps);
            }
            next = std::clamp(next, -1, 8);
            repeats = next == degree ? repeats + 1 : 0;
            // A third equal degree in a row is moved by one: 5, 5, 5 becomes 5, 5, 4. The move is
            // toward the middle, so the result stays within -1 to 8 and needs no second clamp.
            if (repeats >= 2) {
                next += next < 4 ? 1 : -1;
                repeats = 0;
            }
            degree = next;
            // A note lasts until the next onset or the bar's end, so there are no rests and
            // nothing is tied over the bar line: {0, 6, 8, 12} gives lengths 6, 2, 4 and 4.
            const int end = i + 1 < rhythm.size() ? rhythm[i + 1] : rowsPerBar;
            Note note;
            note.row = startRow + bar * rowsPerBar + at;
            note.rows = end - at;
            note.key = plan.key.Degree(degree);
            note.velocity = at == 0 ? 108 : (at % 4 == 0 ? 98 : 88);
            notes.push_back(note);
        }
    }
    return notes;
}

// A chord tone of the bar's chord placed in [low, low + 12).
int Voiced(const Key& key, int degree, int low) {
    // Each tone is folded on its own, so a chord may come out inverted: with low 55, 72 drops to
    // 60 and 52 rises to 64.
    int midi = key.Degree(degree);
    while (midi < low) midi += 12;
    while (midi >= low + 12) midi -= 12;
    return midi;
}

// bar counts from the start of the music, intro included, and rows inside the bar count from 0.
void AddBar(Piece& piece, const SongPlan& plan, int bar, int root, bool withBass) {
    const Key& key = plan.key;
    const int rowsPerBar = RowsPerBar(plan);
    const double rowMs = plan.rowMs;
    const double barMs = bar * rowsPerBar * rowMs;
    auto note = [&](int channel, int row, int rows, int midi, int velocity) {
        piece.Add({barMs + row * rowMs, rows * rowMs, channel, midi, velocity});
    };
    const int chordLow = kChordLow;
    const std::vector<int> triad = TriadDegrees(root);
    auto chord = [&](int row, int rows, int velocity) {
        for (int degree : triad)
            note(kHarmonyChannel, row, rows, Voiced(key, degree, chordLow), velocity);
    };
    // Three beats override the band's own choice: a chord at row 12 would already fall in the next
    // bar when a bar has 12 rows.
    switch (plan.beatsPerBar == 3 ? Comping::kWaltz : plan.band.comping) {
        case Comping::kOffbeat:
            chord(4, 3, 62);
            chord(12, 3, 62);
            break;
        case Comping::kArpeggio:
            // Eight steps of two rows fill a four-beat bar: low, middle, high, middle of the
            // triad, then the same an octave higher.
            for (int step = 0; step < rowsPerBar / 2; ++step) {
                static const int kOrder[4] = {0, 1, 2, 1};
                const int upper = step % 8 >= 4 ? 12 : 0;
                note(kHarmonyChannel, step * 2, 2,
                     Voiced(key, triad[size_t(kOrder[step % 4])], chordLow) + upper, 58);
            }
            break;
        case Comping::kSustained:
            chord(0, rowsPerBar, 52);
            break;
        case Comping::kWaltz:
            chord(4, 3, 60);
            chord(8, 3, 60);
            break;
    }
    if (withBass) {
        const int bassLow = kBassLow;
        const int rootKey = Voiced(key, root, bassLow);
        // Four scale degrees above the root is the chord's fifth. Folding can put it below the
        // root: a root at 43 has its fifth at 50, which drops to 38.
        const int fifthKey = Voiced(key, root + 4, bassLow);
        switch (plan.beatsPerBar == 3 ? Groove::kWaltz : plan.band.groove) {
            case Groove::kBouncy:
                note(kBassChannel, 0, 6, rootKey, 92);
                note(kBassChannel, 8, 6, fifthKey, 86);
                break;
            case Groove::kSteady:
                for (int row = 0; row < rowsPerBar; row += 4) {
                    note(kBassChannel, row, 3, row % 8 == 0 ? rootKey : fifthKey,
                         row == 0 ? 95 : 85);
                }
                break;
            case Groove::kWaltz:
                note(kBassChannel, 0, 4, rootKey, 90);
                break;
            case Groove::kGentle:
            // kNone silences the groove's drums but not the bass, which holds the root for the
            // whole bar.
            case Groove::kNone:
                note(kBassChannel, 0, rowsPerBar, rootKey, 80);
                break;
        }
    }
}

void AddDrums(Piece& piece, const SongPlan& plan, int bar, bool countIn) {
    const int rowsPerBar = RowsPerBar(plan);
    const double rowMs = plan.rowMs;
    const double barMs = bar * rowsPerBar * rowMs;
    auto hit = [&](int row, int drum, int velocity) {
        piece.Add({barMs + row * rowMs, rowMs, kDrumChannel, drum, velocity});
    };
    // The count-in sounds on top of the groove, not in place of it, and is heard even with
    // Groove::kNone.
    if (countIn) {
        for (int row = 0; row < rowsPerBar; row += 4) hit(row, kWoodBlock, row == 0 ? 90 : 70);
    }
    switch (plan.beatsPerBar == 3 ? Groove::kWaltz : plan.band.groove) {
        case Groove::kBouncy:
            hit(0, kKick, 80);
            hit(8, kKick, 74);
            hit(4, kSideStick, 60);
            hit(12, kSideStick, 60);
            for (int row = 0; row < rowsPerBar; row += 2)
                hit(row, kClosedHat, row % 4 == 0 ? 52 : 38);
            break;
        case Groove::kSteady:
            for (int row = 0; row < rowsPerBar; row += 4) hit(row, kKick, 78);
            hit(4, kClap, 58);
            hit(12, kClap, 58);
            for (int row = 0; row < rowsPerBar; ++row)
                hit(row, kClosedHat, row % 4 == 0 ? 48 : (row % 2 == 0 ? 36 : 24));
            break;
        case Groove::kWaltz:
            hit(0, kKick, 72);
            hit(4, kClosedHat, 44);
            hit(8, kClosedHat, 44);
            break;
        case Groove::kGentle:
            hit(0, kKick, 50);
            for (int row = 0; row < rowsPerBar; row += 2) hit(row, kShaker, row % 4 == 0 ? 42 : 30);
            if (bar % 2 == 0) hit(0, kTriangle, 36);
            break;
        case Groove::kNone:
            break;
    }
}

}  // namespace

int RowsPerBar(const SongPlan& plan) {
    return plan.beatsPerBar * 4;
}

Tune Compose(const SongPlan& plan) {
    Tune tune;
    tune.rowsPerBar = RowsPerBar(plan);
    tune.firstTuneRow = plan.introBars * tune.rowsPerBar;
    Piece& backing = tune.backing;

    for (int bar = 0; bar < plan.introBars; ++bar) {
        // The intro stays on the song's first chord, so the plan needs at least one phrase and
        // that phrase at least one chord.
        const int root = plan.phrases.front().chords.front();
        // The bass joins in the last intro bar only, leading into the tune.
        AddBar(backing, plan, bar, root, bar + 1 == plan.introBars);
        AddDrums(backing, plan, bar, true);
    }
    int bar = plan.introBars;
    for (const Phrase& phrase : plan.phrases) {
        // This must come before the loop below, which moves bar on to the next phrase.
        const std::vector<Note> notes = PhraseTune(plan, phrase, bar * tune.rowsPerBar);
        tune.melody.insert(tune.melody.end(), notes.begin(), notes.end());
        for (size_t i = 0; i < phrase.chords.size(); ++i, ++bar) {
            AddBar(backing, plan, bar, phrase.chords[i], true);
            AddDrums(backing, plan, bar, false);
        }
    }
    // endRow leaves out the closing chord, but lengthMs includes it. One intro bar and eight
    // phrase bars of 16 rows end at row 144; at 125 ms that is 18000 ms, and the chord makes it
    // 20000.
    tune.endRow = bar * tune.rowsPerBar;
    double lengthMs = tune.endRow * plan.rowMs;
    if (plan.finalChord) {
        const double at = lengthMs;
        const double rows = tune.rowsPerBar;
        for (int degree : TriadDegrees(0)) {
            backing.Add(
                {at, rows * plan.rowMs, kHarmonyChannel, Voiced(plan.key, degree, kChordLow), 70});
        }
        backing.Add({at, rows * plan.rowMs, kBassChannel, Voiced(plan.key, 0, kBassLow), 90});
        if (plan.band.groove != Groove::kNone) {
            backing.Add({at, plan.rowMs, kDrumChannel, kKick, 80});
            backing.Add({at, plan.rowMs, kDrumChannel, kCrash, 50});
        }
        lengthMs += rows * plan.rowMs;
    }
    backing.lengthMs = lengthMs;
    // This sets the whole list, with no instrument for the melody: whoever adds the melody must
    // add its instrument too, and after this point.
    backing.instruments = {
        MakeInstrument(kHarmonyChannel, plan.band.harmonyProgram, 78, 52),
        MakeInstrument(kBassChannel, plan.band.bassProgram, plan.band.bassVolume, 64, 20),
        MakeInstrument(kDrumChannel, plan.band.drumKit, 84, 64, 30),
    };
    return tune;
}

void AddNotes(Piece& piece, const std::vector<Note>& notes, int channel, double rowMs,
              int transpose) {
    // Each note lets go a little before the next, so that even a repeated note is heard anew.
    for (const Note& note : notes) {
        const double length = note.rows * rowMs * 0.8;
        piece.Add({note.row * rowMs, length, channel, note.key + transpose, note.velocity});
    }
}

std::vector<Note> NotesNotPlayed(const std::vector<Note>& tune, const std::vector<Note>& played) {
    std::vector<Note> rest;
    for (const Note& note : tune) {
        // Only rows are compared, so a played note of another key on the same row still counts as
        // the tune's note.
        if (std::none_of(played.begin(), played.end(),
                         [&](const Note& p) { return p.row == note.row; })) {
            rest.push_back(note);
        }
    }
    return rest;
}

// The list is taken by value, so the caller's notes keep their accents.
std::vector<Note> Evenly(std::vector<Note> notes) {
    for (Note& note : notes) note.velocity = 96;
    return notes;
}

// Each call appends the channel's instrument again, so one call per piece should carry all the
// notes.
void AddCounterVoice(Piece& piece, const std::vector<Note>& notes, double rowMs) {
    constexpr int kStringEnsemble = 49;  // slow to speak: it never sounds like a strike
    piece.instruments.push_back(MakeInstrument(kCounterChannel, kStringEnsemble, 80, 64, 50));
    for (const Note& note : notes) {
        piece.Add({note.row * rowMs, note.rows * rowMs * 0.9, kCounterChannel, note.key,
                   note.velocity * 3 / 4});
    }
}

Instrument MakeInstrument(int channel, int program, int volume, int pan, int reverb) {
    Instrument instrument;
    instrument.channel = channel;
    instrument.program = program;
    instrument.volume = volume;
    instrument.pan = pan;
    instrument.reverb = reverb;
    return instrument;
}

}  // namespace datagen::music
