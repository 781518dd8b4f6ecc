#pragma once

#include <string>
#include <vector>

// A piece of music as the synthesiser plays it: instruments on MIDI channels and timed notes.
namespace datagen::music {

inline constexpr int kDrumChannel = 9;  // General MIDI plays channel 10 as the drum kit

struct Instrument {
    int channel = 0;
    int program = 0;  // General MIDI program; ignored on the drum channel
    int volume = 100;
    int pan = 64;
    int reverb = 40;
    int chorus = 0;
};

struct NoteEvent {
    double startMs = 0;
    double lengthMs = 0;
    int channel = 0;
    int key = 60;
    int velocity = 90;
    // Pitch bend reached by the end of the note, in semitones (the bend range is two); effects
    // use it for swoops, music leaves it at 0.
    double bendSemitones = 0;
};

// Channels heard at a loudness of their own: rendered alone, measured, and mixed in `luOverRest`
// over the channels that are in no voice.
struct Voice {
    std::vector<int> channels;
    double luOverRest = 0;
};

struct Piece {
    std::vector<Instrument> instruments;
    std::vector<NoteEvent> notes;
    double lengthMs = 0;  // the musical length; what rings on after it is the tail
    double tailMs = 2500;
    // A looping piece folds its tail back onto its start, so that the end runs into the
    // beginning without a seam; its file is exactly lengthMs long.
    bool loops = false;
    // The voices balanced against the rest; without any, the piece is rendered as one.
    std::vector<Voice> voices;

    void Add(const NoteEvent& note) { notes.push_back(note); }
    // The same piece with only the notes of the given channels, unbalanced: a voice heard alone.
    Piece OnlyChannels(const std::vector<int>& channels) const;
    // Every field as bytes, in order: two pieces have the same key only when they are the same.
    std::string Key() const;
};

}  // namespace datagen::music
