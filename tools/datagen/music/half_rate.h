#pragma once

#include <vector>

namespace datagen::music {

// Halves the sample rate of mono samples through a steep low-pass, so that nothing above the
// new half rate folds back into what is heard. Sample i of the result is the sound at sample
// 2i of the input; an even count of samples gives exactly half as many. A loop is filtered as
// the circle it is played as, so its end still runs into its start.
std::vector<float> HalveRate(const std::vector<float>& samples, int inputRate, bool loops);

}  // namespace datagen::music
