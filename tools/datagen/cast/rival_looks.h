#pragma once

// Each rival's own look and instrument, one file per rival; rivals.cpp dispatches to them.

#include "cast/critter.h"

namespace cast {

CritterLook RazzoLook();
CritterLook VardoLook();
CritterLook CorraLook();
CritterLook SennaLook();
CritterLook MimsiLook();
CritterLook QuilloLook();
CritterLook DumbroLook();
CritterLook ZibbiLook();

void RazzoInstrument(kit::Surface& s, const Pose& pose, int strike);
void VardoInstrument(kit::Surface& s, const Pose& pose, int strike);
void CorraInstrument(kit::Surface& s, const Pose& pose, int strike);
void SennaInstrument(kit::Surface& s, const Pose& pose, int strike);
void MimsiInstrument(kit::Surface& s, const Pose& pose, int strike);
void QuilloInstrument(kit::Surface& s, const Pose& pose, int strike);
void DumbroInstrument(kit::Surface& s, const Pose& pose, int strike);
void ZibbiInstrument(kit::Surface& s, const Pose& pose, int strike);

}  // namespace cast
