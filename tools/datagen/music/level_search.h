#pragma once

#include <vector>

#include "music/loudness.h"

// Sets a sound's level by gain alone: scaled, read by the meter, scaled again until the figure
// asked for reads its target.
namespace datagen::music {

enum class Figure { kIntegrated, kMomentaryMax };

// The gain that brings a sound of `measuredLufs` to `targetLufs`, less where its true peak
// would pass the ceiling.
double GainToward(double measuredLufs, double targetLufs, const Loudness& loudness);

// Until the figure reads `targetLufs`, or the true peak the ceiling.
void LevelTo(std::vector<float>& samples, Figure figure, double targetLufs);

// Until the integrated loudness reads `lufs`, whatever the peak.
void StemTo(std::vector<float>& samples, double lufs);

}  // namespace datagen::music
