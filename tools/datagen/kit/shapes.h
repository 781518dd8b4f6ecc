#pragma once

// Smooth shapes with dark outlines and cartoon shading, drawn onto the palette.
//
// How to use it: build a `Shape` from primitives (Circle, Ellipse, RoundRect, Capsule, Polygon,
// Star...) and combine them (`a | b` union, `a & b` intersection, `a - b` cut away), move,
// rotate or scale them, then `Draw` with a `Paint`:
//
//   kit::Draw(s, kit::Ellipse({60, 50}, 40, 34), kit::Body(kit::Hue::Sky));
//
// `Body(hue)` is the house style for a figure: base shade 9, a shadow crescent of shade 6 on the
// lower right, and the 2-pixel ink outline. Edges are anti-aliased against what is already
// drawn; against the key colour they stay hard, so sprites never get a magenta fringe.
// Coordinates are floating-point pixels; a pixel's centre is at (x + 0.5, y + 0.5).

#include <functional>
#include <vector>

#include "kit/canvas.h"

namespace kit {

struct Vec {
    float x = 0, y = 0;
};
inline Vec operator+(Vec a, Vec b) {
    return {a.x + b.x, a.y + b.y};
}
inline Vec operator-(Vec a, Vec b) {
    return {a.x - b.x, a.y - b.y};
}
inline Vec operator*(Vec a, float k) {
    return {a.x * k, a.y * k};
}
float Length(Vec v);
Vec Lerp(Vec a, Vec b, float t);
// The point at `radians` (0 = right, growing clockwise on screen) and distance r from c.
Vec Polar(Vec c, float r, float radians);

struct Bounds {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
};

// A region given by its signed distance (negative inside, in pixels) and a box holding it.
class Shape {
  public:
    using Distance = std::function<float(Vec)>;
    Shape(Distance distance, Bounds bounds) : distance_(std::move(distance)), bounds_(bounds) {}

    float DistanceAt(Vec p) const { return distance_(p); }
    const Bounds& Box() const { return bounds_; }

    Shape Moved(Vec by) const;
    Shape Rotated(Vec pivot, float radians) const;
    Shape Scaled(Vec pivot, float factor) const;
    // Stretched by kx across and ky down about pivot (distances stay close enough for drawing).
    Shape Stretched(Vec pivot, float kx, float ky) const;
    // Mirrored left to right about the vertical line x = axis.
    Shape Mirrored(float axis) const;
    // Grown outwards by r (negative: shrunk).
    Shape Grown(float r) const;

    friend Shape operator|(const Shape& a, const Shape& b);
    friend Shape operator&(const Shape& a, const Shape& b);
    friend Shape operator-(const Shape& a, const Shape& b);

  private:
    Distance distance_;
    Bounds bounds_;
};

// A union that blends into its parts over `radius` pixels (a soft join, as of a head to a body).
Shape SmoothUnion(const Shape& a, const Shape& b, float radius);

Shape Circle(Vec centre, float radius);
Shape Ellipse(Vec centre, float rx, float ry);
Shape RoundRect(float x0, float y0, float x1, float y1, float radius);
// A thick line with round ends, radius ra at a and rb at b.
Shape Capsule(Vec a, Vec b, float ra, float rb);
inline Shape Capsule(Vec a, Vec b, float r) {
    return Capsule(a, b, r, r);
}
// A closed polygon (any winding, no self-crossing).
Shape Polygon(std::vector<Vec> points);
// A polygon grown outwards by `round`, which rounds off its corners.
Shape RoundPolygon(std::vector<Vec> points, float round);
Shape Star(Vec centre, float outer, float inner, int points, float radians = 0);
Shape Heart(Vec centre, float size);
// A music note (a quaver), `size` about its height, tilted by `radians`.
Shape NoteShape(Vec centre, float size, float radians = 0);
// A band of half-width `halfWidth` along a circular arc from angle a0 to a1 (radians, clockwise).
Shape Arc(Vec centre, float radius, float a0, float a1, float halfWidth);
// A smooth curve through points (Catmull-Rom), as a line of the given half-width.
Shape Curve(const std::vector<Vec>& points, float halfWidth);

struct Paint {
    uint8_t fill = kWhite;
    int outline = kInk;  // palette index, or -1 for none
    float outlineWidth = 2.0f;
    int shadow = -1;                 // palette index of the shadow crescent, or -1 for none
    Vec shadowShift = {3.0f, 3.5f};  // how far the lit part is pulled towards the light
};

// The figure style: base shade 9 of the hue, shade 6 shadow, ink outline.
Paint Body(Hue hue, int base = 9);
// A flat shape with the ink outline and no shading.
Paint Flat(uint8_t fill);

void Draw(Surface& s, const Shape& shape, const Paint& paint);
// Fills without outline or shadow, anti-aliased.
void Fill(Surface& s, const Shape& shape, uint8_t color);
// Fills with a colour chosen per pixel (gradients, patterns) and the paint's outline.
void FillWith(Surface& s, const Shape& shape, const std::function<uint8_t(int x, int y)>& color,
              int outline = kInk, float outlineWidth = 2.0f);
// The outline alone: a band of `width` pixels just inside the shape's edge.
void Outline(Surface& s, const Shape& shape, uint8_t color, float width = 2.0f);

}  // namespace kit
