#pragma once

#include <string>

namespace datagen {

// Writes a small seed for each fuzz target into folder/<target>/, made with the same writers
// as the data tree: a few hundred bytes each, so the fuzzers spend their time on the formats'
// structure rather than on copying pixels. False when a file could not be written.
bool WriteFuzzSeeds(const std::string& folder);

}  // namespace datagen
