/*
 * Turns a position between 0 and 1 into a palette index by choosing one of the two surrounding
 * stops against a fixed 4 x 4 threshold pattern. The fill functions clip their box first, work out
 * the position of each pixel and write through the unchecked Surface::At.
 */
#include "kit/gradient.h"

#include <algorithm>
#include <cmath>

namespace kit {

Gradient::Gradient(std::vector<Stop> stops) : stops_(std::move(stops)) {
    std::sort(stops_.begin(), stops_.end(),
              [](const Stop& a, const Stop& b) { return a.at < b.at; });
}

float DitherThreshold(int x, int y) {
    static constexpr int kBayer[4][4] = {
        {0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    // The half step keeps thresholds within 1/32..31/32, so a blend of 0 gives the first stop
    // everywhere and 1 the second.
    return (kBayer[y & 3][x & 3] + 0.5f) / 16.0f;
}

uint8_t Gradient::At(float t, int x, int y) const {
    // Needs at least one stop. These two returns also guarantee that the search below ends before
    // the last stop is passed.
    if (t <= stops_.front().at) return stops_.front().color;
    if (t >= stops_.back().at) return stops_.back().color;
    size_t i = 1;
    while (stops_[i].at < t) ++i;
    const Stop& a = stops_[i - 1];
    const Stop& b = stops_[i];
    float f = (t - a.at) / std::max(1e-6f, b.at - a.at);
    return f > DitherThreshold(x, y) ? b.color : a.color;
}

Gradient RampGradient(Hue hue, int fromShade, int toShade) {
    std::vector<Gradient::Stop> stops;
    int steps = std::abs(toShade - fromShade);
    int dir = toShade >= fromShade ? 1 : -1;
    for (int i = 0; i <= steps; ++i) {
        stops.push_back({steps == 0 ? 0.0f : i / float(steps), Shade(hue, fromShade + dir * i)});
    }
    return Gradient(std::move(stops));
}

void FillVertical(Surface& s, Box box, const Gradient& g) {
    int y0 = std::max(0, box.y0), y1 = std::min(s.Height(), box.y1);
    int x0 = std::max(0, box.x0), x1 = std::min(s.Width(), box.x1);
    // One less than the height, so the last row lands exactly on 1; a one-row box divides by 1
    // instead of 0.
    float span = std::max(1, box.Height() - 1);
    for (int y = y0; y < y1; ++y) {
        // Measured from the unclipped top, so a box partly off the surface keeps its gradient in
        // place.
        float t = (y - box.y0) / span;
        for (int x = x0; x < x1; ++x) s.At(x, y) = g.At(t, x, y);
    }
}

void FillRadial(Surface& s, Box box, float cx, float cy, float radius, const Gradient& g) {
    int y0 = std::max(0, box.y0), y1 = std::min(s.Height(), box.y1);
    int x0 = std::max(0, box.x0), x1 = std::min(s.Width(), box.x1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            float t = std::hypot(x + 0.5f - cx, y + 0.5f - cy) / radius;
            s.At(x, y) = g.At(t, x, y);
        }
    }
}

}  // namespace kit
