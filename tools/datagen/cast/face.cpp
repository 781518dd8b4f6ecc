/*
 * Turns shapes in a figure's own units into painted features, with the pose setting place, outline
 * width and expression. Draw and Fill send each local shape through pose.Place, and the feature
 * functions build on them with paints from Skin and Part. Mood is tested first in eyes and mouth,
 * since some moods replace the normal drawing altogether and leave early. Later shapes cover
 * earlier ones, so white, pupil, glint and lid must keep their order.
 */
#include "cast/face.h"

#include <algorithm>
#include <cmath>

namespace cast {
namespace {

constexpr float kPi = 3.14159265f;

}  // namespace

kit::Paint Skin(kit::Hue hue, const Pose& pose, int base) {
    kit::Paint p = kit::Body(hue, base);
    p.outlineWidth = pose.Line();
    // The sideways shadow shift changes sign with facing, and both parts grow with the scale so
    // that the shading keeps its proportions.
    p.shadowShift = {3.0f * pose.scale * (pose.facing < 0 ? -1.0f : 1.0f), 3.5f * pose.scale};
    return p;
}

kit::Paint Part(uint8_t color, const Pose& pose) {
    kit::Paint p = kit::Flat(color);
    p.outlineWidth = pose.Line();
    return p;
}

void Draw(kit::Surface& s, const Pose& pose, const kit::Shape& local, const kit::Paint& paint) {
    kit::Draw(s, pose.Place(local), paint);
}

void Fill(kit::Surface& s, const Pose& pose, const kit::Shape& local, uint8_t color) {
    kit::Fill(s, pose.Place(local), color);
}

void DrawEyes(kit::Surface& s, const Pose& pose, const Eyes& e) {
    float turn = pose.Turn() * 0.25f;
    for (kit::Vec c : {e.left, e.right}) {
        // A blink past 0.6 switches from the lowered lid to the closed arch, so the lid code
        // further down only meets blinks up to 0.6.
        bool shut = pose.blink > 0.6f || pose.mood == Mood::Singing;
        if (shut) {
            // A happy closed eye: a little arch.
            Fill(s, pose,
                 kit::Arc({c.x, c.y + e.ry * 0.3f}, e.rx * 0.8f, kPi * 1.1f, kPi * 1.9f, 1.6f),
                 kit::kInk);
            continue;
        }
        float ry = e.ry * (pose.mood == Mood::Surprised ? 1.15f : 1.0f);
        Draw(s, pose, kit::Ellipse(c, e.rx, ry), Part(kit::kWhite, pose));
        if (pose.mood == Mood::Dizzy) {
            // Two open arcs, the smaller starting on the opposite side, read as a swirl in place
            // of the pupil.
            Fill(s, pose, kit::Arc(c, e.rx * 0.55f, 0, kPi * 1.5f, 1.3f), kit::kInk);
            Fill(s, pose, kit::Arc(c, e.rx * 0.22f, kPi, kPi * 2.4f, 1.2f), kit::kInk);
            continue;
        }
        float pr = e.rx * (pose.mood == Mood::Surprised ? 0.42f : 0.58f);
        // Look and head turn add up. With rx 9, look.x 1 and no turn, the pupil shifts 2.7 and has
        // radius 5.2, so it ends at 7.9, inside the white.
        kit::Vec pupil{c.x + e.rx * (0.3f * pose.look.x + turn),
                       c.y + ry * (0.3f * pose.look.y + 0.08f)};
        Fill(s, pose, kit::Ellipse(pupil, pr, pr * 1.15f), kit::kInk);
        Fill(s, pose,
             kit::Circle({pupil.x - pr * 0.35f, pupil.y - pr * 0.45f}, std::max(1.2f, pr * 0.38f)),
             kit::kWhite);
        // A sleepy eye is never less than 0.55 covered, yet a deeper blink still shows.
        float lid = pose.mood == Mood::Sleepy ? std::max(0.55f, pose.blink) : pose.blink;
        if (lid > 0.05f) {
            // The lid comes down from above in the face's colour, with a dark rim.
            float edge = c.y - ry + 2 * ry * lid;
            kit::Shape eye = kit::Ellipse(c, e.rx + 0.5f, ry + 0.5f);
            // Cutting the lid with the eye's own shape keeps the face colour from spilling past
            // the eye.
            Fill(s, pose,
                 eye & kit::RoundRect(c.x - e.rx - 2, c.y - ry - 2, c.x + e.rx + 2, edge, 0),
                 e.lid);
            Fill(s, pose,
                 eye & kit::RoundRect(c.x - e.rx - 2, edge - 1.2f, c.x + e.rx + 2, edge + 1.0f, 0),
                 kit::kInk);
        }
    }
}

void DrawBrows(kit::Surface& s, const Pose& pose, const Eyes& e, bool cross) {
    for (int side = -1; side <= 1; side += 2) {
        kit::Vec c = side < 0 ? e.left : e.right;
        float inner = cross ? 5.0f : -2.0f;
        // -side points towards the nose, so `a` is the outer end and `b` the inner one for both
        // eyes. A cross brow drops 5 units at the inner end; otherwise that end rises 2.
        kit::Vec a{c.x - e.rx * 0.9f * float(-side), c.y - e.ry - 4};
        kit::Vec b{c.x + e.rx * 0.7f * float(-side), c.y - e.ry - 4 + inner};
        Fill(s, pose, kit::Capsule(a, b, 2.0f), kit::kInk);
    }
}

void DrawMouth(kit::Surface& s, const Pose& pose, kit::Vec at, float width) {
    float open = pose.mouth;
    // Excitement sets a floor, not a fixed value: a mouth of 0.8 stays 0.8. The surprised, grumpy
    // and dizzy mouths below ignore `open`.
    if (pose.mood == Mood::Excited) open = std::max(open, 0.6f);
    if (pose.mood == Mood::Surprised) {
        Draw(s, pose, kit::Ellipse(at, width * 0.22f, width * 0.28f),
             Part(kit::Shade(kit::Hue::Red, 3), pose));
        return;
    }
    if (pose.mood == Mood::Grumpy) {
        Fill(s, pose,
             kit::Arc({at.x, at.y + width * 0.45f}, width * 0.45f, kPi * 1.2f, kPi * 1.8f, 1.7f),
             kit::kInk);
        return;
    }
    if (pose.mood == Mood::Dizzy) {
        Fill(s, pose,
             kit::Curve({{at.x - width * 0.4f, at.y},
                         {at.x - width * 0.15f, at.y - 3},
                         {at.x + width * 0.1f, at.y + 2},
                         {at.x + width * 0.4f, at.y - 1}},
                        1.5f),
             kit::kInk);
        return;
    }
    // Below 0.1 the mouth is a single smiling line, narrower when sleepy.
    if (open < 0.1f) {
        float w = pose.mood == Mood::Sleepy ? width * 0.25f : width * 0.45f;
        Fill(s, pose, kit::Arc({at.x, at.y - w * 0.6f}, w, kPi * 0.2f, kPi * 0.8f, 1.6f),
             kit::kInk);
        return;
    }
    // An open smile: flat on top, round below, a tongue in it.
    float h = width * (0.2f + 0.45f * open);
    kit::Shape mouth =
        kit::Ellipse({at.x, at.y}, width * 0.45f, h) &
        kit::RoundRect(at.x - width, at.y - h * 0.35f, at.x + width, at.y + h + 2, 0);
    Draw(s, pose, mouth, Part(kit::Shade(kit::Hue::Red, 3), pose));
    // The tongue is cut with the shrunken mouth, so it cannot stick out of the lips.
    Fill(
        s, pose,
        mouth.Grown(-pose.Line()) & kit::Ellipse({at.x, at.y + h * 0.95f}, width * 0.28f, h * 0.5f),
        kit::Shade(kit::Hue::Pink, 9));
}

void DrawCheeks(kit::Surface& s, const Pose& pose, kit::Vec left, kit::Vec right, float r,
                uint8_t color) {
    for (kit::Vec c : {left, right}) Fill(s, pose, kit::Ellipse(c, r, r * 0.62f), color);
}

}  // namespace cast

namespace cast {

// r is chosen so that the two circles cross exactly at x 0 and x `length`, and overlap by `width`
// in the middle. For 22 by 12, r = (121 + 36) / 12 = 13.1 and the centres lie 7.1 either side of
// the axis. `width` must not be zero.
kit::Shape Leaf(kit::Vec base, float length, float width, float angle) {
    // The lens between two circles, laid along the x axis, then turned into place.
    float r = (length * length / 4 + width * width / 4) / width;
    kit::Shape lens = kit::Circle({length / 2, -(r - width / 2)}, r) &
                      kit::Circle({length / 2, r - width / 2}, r);
    // Turn first, while the base tip is still at the origin; moving first would swing the leaf
    // away from `base`.
    return lens.Rotated({0, 0}, angle).Moved(base);
}

void DrawHitSpark(kit::Surface& s, const Pose& pose, kit::Vec at, float size) {
    const float kPi = 3.14159265f;
    for (int i = 0; i < 5; ++i) {
        // The marks fan over the top half, from -0.9 pi to -0.1 pi, the middle one straight up.
        float a = -kPi * 0.9f + i * kPi * 0.2f;
        kit::Vec from = kit::Polar(at, size * 0.45f, a), to = kit::Polar(at, size, a);
        Draw(s, pose, kit::Capsule(from, to, 1.8f, 1.0f),
             Part(kit::Shade(kit::Hue::Yellow, 10), pose));
    }
    kit::Shape note = kit::NoteShape({at.x + size * 1.05f, at.y - size * 1.25f}, size);
    Draw(s, pose, note, Part(kit::Shade(kit::Hue::Purple, 8), pose));
}

}  // namespace cast
