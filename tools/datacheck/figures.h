#pragma once

// How the checks write their measured figures: fixed decimals, as the README quotes them.

#include <cstdio>
#include <string>

inline std::string Figure(double value, int decimals = 1) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}
