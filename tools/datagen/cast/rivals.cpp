// The eight rivals: names, colours, and the dispatch to each one's look and instrument.

#include "cast/rival_looks.h"

namespace cast {
namespace {

struct RivalEntry {
    const char* name;
    kit::Hue hue;
    CritterLook (*look)();
    void (*instrument)(kit::Surface&, const Pose&, int);
};

const RivalEntry& Of(Rival who) {
    static const RivalEntry kRivals[] = {
        {"Razzo", kit::Hue::Red, RazzoLook, RazzoInstrument},
        {"Vardo", kit::Hue::Purple, VardoLook, VardoInstrument},
        {"Corra", kit::Hue::Orange, CorraLook, CorraInstrument},
        {"Senna", kit::Hue::Pink, SennaLook, SennaInstrument},
        {"Mimsi", kit::Hue::Yellow, MimsiLook, MimsiInstrument},
        {"Quillo", kit::Hue::Blue, QuilloLook, QuilloInstrument},
        {"Dumbro", kit::Hue::Brown, DumbroLook, DumbroInstrument},
        {"Zibbi", kit::Hue::Teal, ZibbiLook, ZibbiInstrument},
    };
    return kRivals[static_cast<int>(who)];
}

}  // namespace

const char* RivalName(Rival who) {
    return Of(who).name;
}
kit::Hue RivalHue(Rival who) {
    return Of(who).hue;
}

void DrawRival(kit::Surface& s, Rival who, const Pose& pose) {
    DrawCritter(s, pose, Of(who).look());
}

void DrawRivalPlaying(kit::Surface& s, Rival who, const Pose& pose, int strike) {
    Pose playing = pose;
    playing.arms = StrikeArms(strike);
    if (strike == 2) playing.mood = Mood::Excited;
    DrawCritter(s, playing, Of(who).look());
    Of(who).instrument(s, playing, strike);
}

}  // namespace cast
