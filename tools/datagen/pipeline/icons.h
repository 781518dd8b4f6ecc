#pragma once

#include <string>

namespace datagen {

// The game's icon, Lumo's face, drawn at every size a desktop asks for:
// folder/NxN/apps/<id>.png for N = 16, 24, 32, 48, 64, 128, 256. False when one cannot be written.
bool WriteIcons(const std::string& folder, const std::string& id);

}  // namespace datagen
