#pragma once

// Each rival's own look, one file per rival; rivals.cpp dispatches to them and hands each its
// instrument from the cast table.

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

}  // namespace cast
