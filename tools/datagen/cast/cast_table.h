#pragma once

// Who plays what. Each player of the courses with the instrument a child hears (its General
// MIDI program) and the instrument drawn in its hands: the pictures, the music and the list of
// files all read them from here, so that what is seen and what is heard stay one instrument.
// Plain facts only, so that the file list and the data checker can use them too.

namespace cast {

enum class InstrumentDrawing {
    kTwoBarXylophone,  // two bars on a frame, the low one left, and two mallets
    kMarimba,          // wooden bars over gold resonator tubes
    kTrumpet,
    kFlute,
    kGuitar,
    kMusicBox,  // a little box with its lid up and a crank
    kKalimba,   // a wooden board with metal tines, played with the thumbs
    kBanjo,     // a round drum-headed body on a long neck
    kTuba,
    kSteelPan,  // a shallow steel bowl with two sticks
};

struct CastMember {
    const char* name;
    const char* instrument;  // what a child would call it
    int program;             // General MIDI, counted from 0
    InstrumentDrawing drawing;
};

// The child's own player on every course, and stage 3's partner.
inline constexpr CastMember kLumoCast = {"Lumo", "xylophone", 13,
                                         InstrumentDrawing::kTwoBarXylophone};
inline constexpr CastMember kTaviCast = {"Tavi", "marimba", 12, InstrumentDrawing::kMarimba};

// The rivals, in course order; each one a timbre and a look of its own.
inline constexpr CastMember kStage4Cast[4] = {
    {"Razzo", "trumpet", 56, InstrumentDrawing::kTrumpet},
    {"Vardo", "flute", 73, InstrumentDrawing::kFlute},
    {"Corra", "guitar", 24, InstrumentDrawing::kGuitar},
    {"Senna", "music box", 10, InstrumentDrawing::kMusicBox},
};
inline constexpr CastMember kStage5Cast[4] = {
    {"Mimsi", "kalimba", 108, InstrumentDrawing::kKalimba},
    {"Quillo", "banjo", 105, InstrumentDrawing::kBanjo},
    {"Dumbro", "tuba", 58, InstrumentDrawing::kTuba},
    {"Zibbi", "steel drum", 114, InstrumentDrawing::kSteelPan},
};

}  // namespace cast
