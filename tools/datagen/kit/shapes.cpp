/*
 * Describes shapes as signed distance functions, negative inside and positive outside, each paired
 * with a bounding box, and paints them with soft edges. Moving, turning and combining shapes wraps
 * their distance functions in new ones that hold copies, so a result doesn't depend on its sources
 * staying alive. All painting ends in one render loop that visits only the bounding box, so bounds
 * that are too small cut a shape off, while bounds that are too large only cost time.
 */
#include "kit/shapes.h"

#include <algorithm>
#include <cmath>

namespace kit {
namespace {

float Dot(Vec a, Vec b) {
    return a.x * b.x + a.y * b.y;
}

Bounds Join(const Bounds& a, const Bounds& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

Bounds Meet(const Bounds& a, const Bounds& b) {
    // Boxes that lie apart give an inverted result, with a low edge beyond the high one.
    return {std::max(a.x0, b.x0), std::max(a.y0, b.y0), std::min(a.x1, b.x1), std::min(a.y1, b.y1)};
}

Bounds Around(const std::vector<Vec>& points, float margin) {
    // Needs at least one point, since the first one seeds the box.
    Bounds b{points[0].x, points[0].y, points[0].x, points[0].y};
    for (Vec p : points) b = Join(b, {p.x, p.y, p.x, p.y});
    return {b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

Vec Rotate(Vec p, Vec pivot, float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    Vec d = p - pivot;
    // With rows growing downwards, a positive angle turns clockwise on screen.
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

float SegmentDistance(Vec p, Vec a, Vec b, float* along) {
    Vec pa = p - a, ba = b - a;
    float len2 = Dot(ba, ba);
    // The projection is clamped to the segment, so past an end the distance is to that end point.
    // Equal end points would divide by zero and count as position 0.
    float h = len2 > 0 ? std::clamp(Dot(pa, ba) / len2, 0.0f, 1.0f) : 0.0f;
    if (along) *along = h;
    return Length(pa - ba * h);
}

float PolygonDistance(const std::vector<Vec>& v, Vec p) {
    float d = Dot(p - v[0], p - v[0]);
    float sign = 1.0f;
    for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
        Vec e = v[j] - v[i], w = p - v[i];
        float h = std::clamp(Dot(w, e) / Dot(e, e), 0.0f, 1.0f);
        Vec b = w - e * h;
        // Compares squared distances and takes one root at the end.
        d = std::min(d, Dot(b, b));
        bool c1 = p.y >= v[i].y, c2 = p.y<v[j].y, c3 = e.x * w.y> e.y * w.x;
        // Each edge that a horizontal ray from p crosses flips the sign, so the direction of the
        // points doesn't matter. One end of each edge is counted and the other is not, which keeps
        // a shared corner from counting twice.
        if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) sign = -sign;
    }
    return sign * std::sqrt(d);
}

// Draws every pixel the shape touches. `inner` gives the shape's own colour at a pixel; the
// outline (if any) lies over it within `width` of the edge.
template <typename InnerColor>
void Render(Surface& s, const Shape& shape, InnerColor inner, int outline, float width) {
    const Bounds& b = shape.Box();
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel
    // outside the shape.
    int x0 = std::max(0, int(std::floor(b.x0)) - 1),
        x1 = std::min(s.Width(), int(std::ceil(b.x1)) + 1);
    int y0 = std::max(0, int(std::floor(b.y0)) - 1),
        y1 = std::min(s.Height(), int(std::ceil(b.y1)) + 1);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            // Samples at the pixel's centre.
            Vec p{x + 0.5f, y + 0.5f};
            float d = shape.DistanceAt(p);
            if (d >= 0.5f) continue;
            uint8_t c = inner(x, y, p);
            if (outline >= 0) {
                // The outline lies inside the edge. With width 1.5, a depth of 1 gives pure
                // outline, 1.5 an even mix and 2 the inner colour.
                float t = std::clamp(-d - width + 0.5f, 0.0f, 1.0f);
                c = Blend(static_cast<uint8_t>(outline), c, t);
            }
            // Approximates coverage from the distance: half on the edge, full from half a pixel
            // inside.
            float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
            uint8_t& dst = s.At(x, y);
            if (cover >= 1.0f) {
                dst = c;
            } else if (dst == kKey) {
                // Mixing with the key would bring magenta into the picture, so over it the edge is
                // hard, cut at half coverage.
                if (cover >= 0.5f) dst = c;
            } else {
                dst = Blend(dst, c, cover);
            }
        }
    }
}

}  // namespace

float Length(Vec v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
Vec Lerp(Vec a, Vec b, float t) {
    return a + (b - a) * t;
}
Vec Polar(Vec c, float r, float radians) {
    return {c.x + r * std::cos(radians), c.y + r * std::sin(radians)};
}

Shape Shape::Moved(Vec by) const {
    Distance d = distance_;
    // Transforms move the sample point the opposite way and leave the original distance function
    // untouched.
    return Shape([d, by](Vec p) { return d(p - by); },
                 {bounds_.x0 + by.x, bounds_.y0 + by.y, bounds_.x1 + by.x, bounds_.y1 + by.y});
}

Shape Shape::Rotated(Vec pivot, float radians) const {
    Distance d = distance_;
    // The box around the four turned corners holds the whole shape, though it may be looser than
    // needed.
    std::vector<Vec> corners = {Rotate({bounds_.x0, bounds_.y0}, pivot, radians),
                                Rotate({bounds_.x1, bounds_.y0}, pivot, radians),
                                Rotate({bounds_.x0, bounds_.y1}, pivot, radians),
                                Rotate({bounds_.x1, bounds_.y1}, pivot, radians)};
    return Shape([d, pivot, radians](Vec p) { return d(Rotate(p, pivot, -radians)); },
                 Around(corners, 0));
}

Shape Shape::Scaled(Vec pivot, float k) const {
    Distance d = distance_;
    Vec a = pivot + (Vec{bounds_.x0, bounds_.y0} - pivot) * k;
    Vec b = pivot + (Vec{bounds_.x1, bounds_.y1} - pivot) * k;
    // Multiplying by k turns the distance back into pixels, so edges and outlines keep their width
    // at any scale. k must be positive: zero divides, and a negative one swaps inside and outside.
    return Shape([d, pivot, k](Vec p) { return d(pivot + (p - pivot) * (1.0f / k)) * k; },
                 {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
}

Shape Shape::Stretched(Vec pivot, float kx, float ky) const {
    Distance d = distance_;
    // Uneven stretching bends distances. The smaller factor never overstates them, but outlines
    // grow wider along the other axis: with factors 2 and 1, a point 6 pixels away sideways
    // reports 3.
    float k = std::min(kx, ky);
    Vec a{pivot.x + (bounds_.x0 - pivot.x) * kx, pivot.y + (bounds_.y0 - pivot.y) * ky};
    Vec b{pivot.x + (bounds_.x1 - pivot.x) * kx, pivot.y + (bounds_.y1 - pivot.y) * ky};
    return Shape(
        [d, pivot, kx, ky, k](Vec p) {
            return d({pivot.x + (p.x - pivot.x) / kx, pivot.y + (p.y - pivot.y) / ky}) * k;
        },
        {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)});
}

Shape Shape::Mirrored(float axis) const {
    Distance d = distance_;
    return Shape(
        [d, axis](Vec p) {
            return d({2 * axis - p.x, p.y});
        },
        {2 * axis - bounds_.x1, bounds_.y0, 2 * axis - bounds_.x0, bounds_.y1});
}

Shape Shape::Grown(float r) const {
    Distance d = distance_;
    // Lowering every distance by r pushes the edge outwards; a negative r shrinks the shape, as
    // Outline uses it.
    return Shape([d, r](Vec p) { return d(p) - r; },
                 {bounds_.x0 - r, bounds_.y0 - r, bounds_.x1 + r, bounds_.y1 + r});
}

Shape operator|(const Shape& a, const Shape& b) {
    Shape::Distance da = a.distance_, db = b.distance_;
    // The smaller distance is inside when either shape is.
    return Shape([da, db](Vec p) { return std::min(da(p), db(p)); }, Join(a.bounds_, b.bounds_));
}

Shape operator&(const Shape& a, const Shape& b) {
    Shape::Distance da = a.distance_, db = b.distance_;
    // The larger distance is inside only where both shapes are.
    return Shape([da, db](Vec p) { return std::max(da(p), db(p)); }, Meet(a.bounds_, b.bounds_));
}

Shape operator-(const Shape& a, const Shape& b) {
    Shape::Distance da = a.distance_, db = b.distance_;
    // Negating b swaps its inside and outside. The result can't leave a, so a's bounds still hold.
    return Shape([da, db](Vec p) { return std::max(da(p), -db(p)); }, a.bounds_);
}

Shape SmoothUnion(const Shape& a, const Shape& b, float k) {
    return Shape(
        [a, b, k](Vec p) {
            float d1 = a.DistanceAt(p), d2 = b.DistanceAt(p);
            // h runs from 0 where b is nearer to 1 where a is. The last term below fills the
            // joint, by up to k/4 where both distances are equal; k must not be zero.
            float h = std::clamp(0.5f + 0.5f * (d2 - d1) / k, 0.0f, 1.0f);
            return d2 + (d1 - d2) * h - k * h * (1.0f - h);
        },
        Join(a.Box(), b.Box()));
}

Shape Circle(Vec c, float r) {
    return Shape([c, r](Vec p) { return Length(p - c) - r; }, {c.x - r, c.y - r, c.x + r, c.y + r});
}

Shape Ellipse(Vec c, float rx, float ry) {
    // Nearly equal radii use the circle, whose distance is exact.
    if (std::abs(rx - ry) < 0.01f) return Circle(c, rx);
    return Shape(
        [c, rx, ry](Vec p) {
            Vec q = p - c;
            // k0 is 1 on the edge, and dividing by k1 turns it into an approximate distance. With
            // radii 20 and 10, a point 30 to the right has k0 1.5 and k1 0.075, giving 10.
            float k0 = Length({q.x / rx, q.y / ry});
            float k1 = Length({q.x / (rx * rx), q.y / (ry * ry)});
            // Both lengths vanish at the centre, where the formula would divide by zero.
            if (k1 < 1e-6f) return -std::min(rx, ry);
            return k0 * (k0 - 1.0f) / k1;
        },
        {c.x - rx, c.y - ry, c.x + rx, c.y + ry});
}

Shape RoundRect(float x0, float y0, float x1, float y1, float radius) {
    Vec centre{(x0 + x1) / 2, (y0 + y1) / 2};
    Vec half{(x1 - x0) / 2, (y1 - y0) / 2};
    // Limits the radius to half the shorter side: a 40 x 10 box asked for 8 gets 5.
    float r = std::min({radius, half.x, half.y});
    return Shape(
        [centre, half, r](Vec p) {
            // Measures from an inner rectangle shrunk by r. Outside it the positive parts give the
            // distance, inside it the larger negative part does, and taking off r rounds the
            // corners.
            Vec q{std::abs(p.x - centre.x) - half.x + r, std::abs(p.y - centre.y) - half.y + r};
            Vec outside{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
            return Length(outside) + std::min(std::max(q.x, q.y), 0.0f) - r;
        },
        {x0, y0, x1, y1});
}

Shape Capsule(Vec a, Vec b, float ra, float rb) {
    float r = std::max(ra, rb);
    return Shape(
        [a, b, ra, rb](Vec p) {
            float h = 0;
            float d = SegmentDistance(p, a, b, &h);
            // The radius runs evenly from ra at a to rb at b.
            return d - (ra + (rb - ra) * h);
        },
        {std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r,
         std::max(a.y, b.y) + r});
}

Shape Polygon(std::vector<Vec> points) {
    // Must come before the points are moved into the lambda.
    Bounds b = Around(points, 0);
    return Shape([v = std::move(points)](Vec p) { return PolygonDistance(v, p); }, b);
}

Shape RoundPolygon(std::vector<Vec> points, float round) {
    // Growing rounds the outer corners and also makes the shape reach that much beyond its points.
    return Polygon(std::move(points)).Grown(round);
}

Shape Star(Vec c, float outer, float inner, int points, float radians) {
    std::vector<Vec> v;
    const float kPi = 3.14159265f;
    for (int i = 0; i < points * 2; ++i) {
        // The quarter turn back puts the first tip straight up. Tips and notches alternate, so
        // five points give ten corners 36 degrees apart.
        float a = radians - kPi / 2 + i * kPi / points;
        v.push_back(Polar(c, i % 2 == 0 ? outer : inner, a));
    }
    return Polygon(std::move(v));
}

Shape Heart(Vec c, float size) {
    float r = size * 0.3f;
    Shape lobes =
        Circle({c.x - r * 0.95f, c.y - r * 0.5f}, r) | Circle({c.x + r * 0.95f, c.y - r * 0.5f}, r);
    Shape tip = Polygon({{c.x - r * 1.85f, c.y - r * 0.2f},
                         {c.x + r * 1.85f, c.y - r * 0.2f},
                         {c.x, c.y + size * 0.62f}});
    // The smooth join softens the creases between the two lobes and the point.
    return SmoothUnion(lobes, tip, r * 0.3f);
}

Shape NoteShape(Vec c, float size, float radians) {
    // Offsets are laid out for a size of 40 and scaled from there.
    float k = size / 40.0f;
    Shape head =
        Ellipse(c + Vec{-6 * k, 12 * k}, 9 * k, 7 * k).Rotated(c + Vec{-6 * k, 12 * k}, -0.4f);
    Shape stem = RoundRect(c.x + 1 * k, c.y - 18 * k, c.x + 4.5f * k, c.y + 12 * k, 1.5f * k);
    Shape flag = Capsule(c + Vec{3 * k, -17 * k}, c + Vec{13 * k, -4 * k}, 3 * k, 2 * k);
    return (head | stem | flag).Rotated(c, radians);
}

Shape Arc(Vec c, float radius, float a0, float a1, float hw) {
    Vec e0 = Polar(c, radius, a0), e1 = Polar(c, radius, a1);
    const float kTwoPi = 6.2831853f;
    // Wraps the difference into one turn, even when negative: from 5.5 to 0.5 is -5, which becomes
    // about 1.28.
    float span = std::fmod(std::fmod(a1 - a0, kTwoPi) + kTwoPi, kTwoPi);
    float r = radius + hw;
    return Shape(
        [=](Vec p) {
            Vec q = p - c;
            float a = std::atan2(q.y, q.x);
            float rel = std::fmod(std::fmod(a - a0, kTwoPi) + kTwoPi, kTwoPi);
            if (rel <= span) return std::abs(Length(q) - radius) - hw;
            // Outside the angle range the nearer end point counts, which gives round caps.
            return std::min(Length(p - e0), Length(p - e1)) - hw;
        },
        {c.x - r, c.y - r, c.x + r, c.y + r});
}

Shape Curve(const std::vector<Vec>& points, float hw) {
    std::vector<Vec> line;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        Vec p0 = points[i == 0 ? 0 : i - 1], p1 = points[i], p2 = points[i + 1];
        // The first and last points stand in for their missing neighbours.
        Vec p3 = points[std::min(i + 2, points.size() - 1)];
        for (int k = 0; k < 8; ++k) {
            float t = k / 8.0f, t2 = t * t, t3 = t2 * t;
            // A Catmull-Rom spline, which passes through the given points: at t = 0 this is
            // exactly p1. Eight steps a segment turn three points into 16 samples plus the final
            // one.
            line.push_back((p1 * 2.0f + (p2 - p0) * t +
                            (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                            (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                           0.5f);
        }
    }
    line.push_back(points.back());
    // Needs the samples, so it runs before they are moved into the lambda.
    Bounds b = Around(line, hw);
    return Shape(
        [line = std::move(line), hw](Vec p) {
            float d = 1e9f;
            for (size_t i = 0; i + 1 < line.size(); ++i) {
                d = std::min(d, SegmentDistance(p, line[i], line[i + 1], nullptr));
            }
            return d - hw;
        },
        b);
}

Paint Body(Hue hue, int base) {
    Paint p;
    p.fill = Shade(hue, base);
    // Shade clamps, so a base below 3 gets shade 0 as its shadow.
    p.shadow = Shade(hue, base - 3);
    return p;
}

Paint Flat(uint8_t fill) {
    Paint p;
    p.fill = fill;
    return p;
}

void Draw(Surface& s, const Shape& shape, const Paint& paint) {
    if (paint.shadow < 0) {
        Render(
            s, shape, [&](int, int, Vec) { return paint.fill; }, paint.outline, paint.outlineWidth);
        return;
    }
    auto shadow = static_cast<uint8_t>(paint.shadow);
    Render(
        s, shape,
        [&](int, int, Vec p) {
            // A pixel is shaded where the shifted point falls outside the shape, so the shadow
            // gathers on the side the shift points to: a shift of {0, 5} darkens about the bottom
            // five rows.
            float lit = shape.DistanceAt(p + paint.shadowShift);
            return Blend(paint.fill, shadow, std::clamp(lit + 0.5f, 0.0f, 1.0f));
        },
        paint.outline, paint.outlineWidth);
}

void Fill(Surface& s, const Shape& shape, uint8_t color) {
    Render(
        s, shape, [color](int, int, Vec) { return color; }, -1, 0);
}

void FillWith(Surface& s, const Shape& shape, const std::function<uint8_t(int, int)>& color,
              int outline, float outlineWidth) {
    Render(
        s, shape, [&](int x, int y, Vec) { return color(x, y); }, outline, outlineWidth);
}

void Outline(Surface& s, const Shape& shape, uint8_t color, float width) {
    // Subtracting the shrunken shape leaves a ring that lies wholly inside the edge.
    Render(
        s, shape - shape.Grown(-width), [color](int, int, Vec) { return color; }, -1, 0);
}

}  // namespace kit
