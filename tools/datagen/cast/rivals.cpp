// The eight rivals: colours, and the dispatch to each one's look and to its instrument in the
// cast table.

#include "cast/instruments.h"
#include "cast/rival_looks.h"

namespace cast {
namespace {

struct RivalEntry {
    kit::Hue hue;
    CritterLook (*look)();
};

// The enum value is the row index, so the rows must follow the order of Rival and have one for
// each value.
const RivalEntry& Of(Rival who) {
    static const RivalEntry kRivals[] = {
        {kit::Hue::Red, RazzoLook},    {kit::Hue::Purple, VardoLook}, {kit::Hue::Orange, CorraLook},
        {kit::Hue::Pink, SennaLook},   {kit::Hue::Yellow, MimsiLook}, {kit::Hue::Blue, QuilloLook},
        {kit::Hue::Brown, DumbroLook}, {kit::Hue::Teal, ZibbiLook},
    };
    return kRivals[static_cast<int>(who)];
}

}  // namespace

const CastMember& RivalCast(Rival who) {
    const int index = static_cast<int>(who);
    // The first four rivals come from the stage 4 table and the rest from stage 5, counted from 0
    // again: value 5 reads kStage5Cast[1].
    return index < 4 ? kStage4Cast[index] : kStage5Cast[index - 4];
}
const char* RivalName(Rival who) {
    return RivalCast(who).name;
}
kit::Hue RivalHue(Rival who) {
    return Of(who).hue;
}

void DrawRival(kit::Surface& s, Rival who, const Pose& pose) {
    DrawCritter(s, pose, Of(who).look());
}

void DrawRivalPlaying(kit::Surface& s, Rival who, const Pose& pose, int strike) {
    Pose playing = pose;
    // Works on a copy, where the strike phase replaces the caller's arms. Critter and instrument
    // both get this copy, so they share the same placement and arms.
    playing.arms = StrikeArms(strike);
    if (strike == 2) playing.mood = Mood::Excited;
    DrawCritter(s, playing, Of(who).look());
    DrawHeldInstrument(s, playing, RivalCast(who).drawing, strike);
}

}  // namespace cast
