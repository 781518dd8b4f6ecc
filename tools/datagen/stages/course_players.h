#pragma once

// Where the two players of a stage-4 or stage-5 course stand, for the backgrounds that put a
// floor and a shadow under their feet: the game's sprite corners of Lumo and the rival, and
// where within their strike cells the feet are drawn.

#include "kit/shapes.h"

namespace stages {

struct Players {
    kit::Vec lumo, rival;
};

inline constexpr kit::Vec kLumoFeet{75, 150}, kRivalFeet{100, 182};

inline kit::Vec LumoFeet(const Players& at) {
    return at.lumo + kLumoFeet;
}
inline kit::Vec RivalFeet(const Players& at) {
    return at.rival + kRivalFeet;
}

}  // namespace stages
