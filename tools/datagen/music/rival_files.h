#pragma once

#include <span>
#include <string>
#include <vector>

// The files of a stage whose courses are named after their rivals ("Data\Scene4\Razzo_Bgm.wav").
namespace datagen::music {

using RivalNames = std::span<const char* const>;

// before + name + after for each rival, in course order.
std::vector<std::string> RivalPaths(const std::string& before, const std::string& after,
                                    RivalNames names);
// The rival whose name an upper-case file name holds; 0 when none does.
int RivalOf(const std::string& upperName, RivalNames names);

}  // namespace datagen::music
