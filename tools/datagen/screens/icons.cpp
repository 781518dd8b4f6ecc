/*
 * Draws the small pictures used on buttons and help cards from simple shapes. Most icons take the
 * box's centre and half its shorter side and place their parts as fractions of that radius, so
 * they scale with the box and stay undistorted when it is not square. Parts of one colour are
 * joined into a single shape before drawing, while those of several colours are painted from back
 * to front, so the order of the calls matters there.
 */
#include "screens/icons.h"

#include <algorithm>
#include <cmath>

#include "cast/cast.h"
#include "kit/shapes.h"
#include "kit/text.h"

namespace screens {
namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;

Vec Centre(kit::Box b) {
    return {(b.x0 + b.x1) / 2.0f, (b.y0 + b.y1) / 2.0f};
}
// A 60 by 46 box gives 23: the shorter side decides, so the icon fits both ways.
float Radius(kit::Box b) {
    return std::min(b.Width(), b.Height()) / 2.0f;
}

}  // namespace

void DrawNoteIcon(kit::Surface& s, kit::Box box, uint8_t color) {
    Vec c = Centre(box);
    float r = Radius(box);
    // Two tilted heads, two stems and a slanting beam become one shape. The lower limits on
    // thickness keep thin parts visible in small boxes: 0.08 of the radius falls below 1.5 once
    // the radius is under 18.75.
    kit::Shape note = kit::Ellipse({c.x - r * 0.35f, c.y + r * 0.45f}, r * 0.32f, r * 0.24f)
                          .Rotated({c.x - r * 0.35f, c.y + r * 0.45f}, -0.4f) |
                      kit::Ellipse({c.x + r * 0.45f, c.y + r * 0.3f}, r * 0.32f, r * 0.24f)
                          .Rotated({c.x + r * 0.45f, c.y + r * 0.3f}, -0.4f) |
                      kit::Capsule({c.x - r * 0.1f, c.y + r * 0.4f},
                                   {c.x - r * 0.1f, c.y - r * 0.6f}, std::max(1.5f, r * 0.08f)) |
                      kit::Capsule({c.x + r * 0.7f, c.y + r * 0.25f},
                                   {c.x + r * 0.7f, c.y - r * 0.75f}, std::max(1.5f, r * 0.08f)) |
                      kit::Capsule({c.x - r * 0.1f, c.y - r * 0.6f},
                                   {c.x + r * 0.7f, c.y - r * 0.75f}, std::max(2.0f, r * 0.12f));
    kit::Draw(s, note, kit::Flat(color));
}

void DrawGearIcon(kit::Surface& s, kit::Box box, uint8_t color) {
    Vec c = Centre(box);
    float r = Radius(box) * 0.85f;
    kit::Shape gear = kit::Circle(c, r * 0.7f);
    // Eight teeth, 45 degrees apart. They start at 0.5 r, inside the disc of 0.7 r, so no gap
    // opens between disc and tooth.
    for (int i = 0; i < 8; ++i) {
        float a = i * 3.14159265f / 4;
        gear =
            gear | kit::Capsule(kit::Polar(c, r * 0.5f, a), kit::Polar(c, r * 0.85f, a), r * 0.17f);
    }
    // The hole is cut from the finished union, so what lies behind the gear shows through it.
    kit::Draw(s, gear - kit::Circle(c, r * 0.28f), kit::Flat(color));
}

void DrawQuestionIcon(kit::Surface& s, kit::Box box, uint8_t color) {
    // The letter size follows the box: a height of 40 gives 36.
    kit::TextStyle style{kit::Face::Title, int(box.Height() * 0.9f), color, kit::kInk, 2};
    kit::DrawTextCentred(s, box, "?", style);
}

void DrawDoorIcon(kit::Surface& s, kit::Box box) {
    Vec c = Centre(box);
    float r = Radius(box);
    kit::Draw(
        s, kit::RoundRect(c.x - r * 0.5f, c.y - r * 0.8f, c.x + r * 0.5f, c.y + r * 0.8f, r * 0.4f),
        kit::Flat(Shade(Hue::Brown, 8)));
    // The lighter leaf ends at the same bottom edge as the frame, so the frame shows at the sides
    // and top alone.
    kit::Draw(
        s,
        kit::RoundRect(c.x - r * 0.34f, c.y - r * 0.62f, c.x + r * 0.34f, c.y + r * 0.8f, r * 0.3f),
        kit::Flat(Shade(Hue::Brown, 11)));
    kit::Fill(s, kit::Circle({c.x + r * 0.18f, c.y + r * 0.1f}, std::max(1.5f, r * 0.1f)),
              Shade(Hue::Yellow, 10));
}

void DrawFriendsIcon(kit::Surface& s, kit::Box box) {
    Vec c = Centre(box);
    float r = Radius(box);
    cast::Pose p;
    // A radius of 30 gives Tavi a scale of 0.5 and Lumo, below, about 0.55.
    p.scale = r / 60;
    p.facing = 0;
    p.centre = {c.x + r * 0.38f, c.y + r * 0.1f};
    cast::DrawTavi(s, p);
    // The same pose is reused with a new centre and scale. Lumo is drawn second and so overlaps
    // Tavi, standing lower and to the left.
    p.centre = {c.x - r * 0.32f, c.y + r * 0.3f};
    p.scale = r / 55;
    cast::DrawLumo(s, p);
}

void DrawArrowIcon(kit::Surface& s, kit::Box box, uint8_t color, bool left) {
    Vec c = Centre(box);
    float r = Radius(box) * 0.8f;
    // The sign mirrors the points about the centre: the tip lies at c.x - r for left and c.x + r
    // for right.
    float d = left ? -1.0f : 1.0f;
    kit::Shape arrow = kit::RoundPolygon({{c.x + d * r, c.y},
                                          {c.x, c.y - r * 0.8f},
                                          {c.x, c.y - r * 0.35f},
                                          {c.x - d * r * 0.9f, c.y - r * 0.35f},
                                          {c.x - d * r * 0.9f, c.y + r * 0.35f},
                                          {c.x, c.y + r * 0.35f},
                                          {c.x, c.y + r * 0.8f}},
                                         1.5f);
    kit::Draw(s, arrow, kit::Flat(color));
}

void DrawLockIcon(kit::Surface& s, kit::Box box) {
    Vec c = Centre(box);
    float r = Radius(box);
    // The arc's centre lies on the body's top edge, and the body is drawn afterwards, so the ends
    // of the arc meet it without a gap.
    kit::Draw(s, kit::Arc({c.x, c.y - r * 0.1f}, r * 0.38f, 3.14159265f, 6.2831853f, r * 0.1f),
              kit::Flat(Shade(kit::Hue::Dusk, 11)));
    kit::Draw(
        s,
        kit::RoundRect(c.x - r * 0.6f, c.y - r * 0.1f, c.x + r * 0.6f, c.y + r * 0.7f, r * 0.15f),
        kit::Flat(Shade(Hue::Gold, 9)));
    kit::Fill(s, kit::Circle({c.x, c.y + r * 0.25f}, r * 0.12f), kit::kInk);
}

void DrawPlusIcon(kit::Surface& s, kit::Box box, uint8_t color) {
    Vec c = Centre(box);
    float r = Radius(box) * 0.7f;
    // Both bars are joined first, so the crossing is painted as one piece.
    kit::Draw(s,
              kit::Capsule({c.x - r, c.y}, {c.x + r, c.y}, r * 0.28f) |
                  kit::Capsule({c.x, c.y - r}, {c.x, c.y + r}, r * 0.28f),
              kit::Flat(color));
}

void DrawMinusIcon(kit::Surface& s, kit::Box box, uint8_t color) {
    Vec c = Centre(box);
    float r = Radius(box) * 0.7f;
    // Same length and thickness as the plus icon's level bar; change the two together to keep them
    // a pair.
    kit::Draw(s, kit::Capsule({c.x - r, c.y}, {c.x + r, c.y}, r * 0.28f), kit::Flat(color));
}

void DrawDiskIcon(kit::Surface& s, kit::Box box) {
    Vec c = Centre(box);
    float r = Radius(box) * 0.8f;
    kit::Draw(s, kit::RoundRect(c.x - r, c.y - r, c.x + r, c.y + r, r * 0.2f),
              kit::Flat(Shade(Hue::Purple, 8)));
    // The shutter hangs from the disk's top edge and the label, drawn next, stands on its bottom
    // edge, with 0.35 r of the body showing between them.
    kit::Draw(s, kit::RoundRect(c.x - r * 0.55f, c.y - r, c.x + r * 0.55f, c.y - r * 0.2f, 1),
              kit::Flat(Shade(Hue::Dusk, 13)));
    kit::Draw(s, kit::RoundRect(c.x - r * 0.65f, c.y + r * 0.15f, c.x + r * 0.65f, c.y + r, 2),
              kit::Flat(kit::kWhite));
}

void DrawPlayIcon(kit::Surface& s, kit::Box box, uint8_t color) {
    Vec c = Centre(box);
    float r = Radius(box) * 0.75f;
    // The triangle runs from -0.6 r to +1 r, not evenly about the centre. That puts its centre of
    // mass at (-0.6 - 0.6 + 1) / 3, about -0.07 r, so it looks centred.
    kit::Draw(s,
              kit::RoundPolygon(
                  {{c.x - r * 0.6f, c.y - r}, {c.x + r, c.y}, {c.x - r * 0.6f, c.y + r}}, 2),
              kit::Flat(color));
}

// Works with width and height separately, unlike the icons built on Radius, so it fills a box that
// is not square.
void DrawGrownUpChartIcon(kit::Surface& s, kit::Box box) {
    const float w = box.Width(), h = box.Height();
    const float x = box.x0, y = box.y0;
    // Thin outlines: the icon is small and must stay readable at a glance.
    kit::Paint person = kit::Flat(Shade(Hue::Cream, 13));
    person.outlineWidth = 1.2f;
    kit::Draw(s,
              kit::RoundRect(x + w * 0.02f, y + h * 0.58f, x + w * 0.46f, y + h * 1.0f, w * 0.16f),
              person);
    kit::Draw(s, kit::Circle({x + w * 0.24f, y + h * 0.32f}, h * 0.23f), person);
    const float heights[] = {0.38f, 0.62f, 0.92f};
    const Hue hues[] = {Hue::Green, Hue::Yellow, Hue::Orange};
    for (int i = 0; i < 3; ++i) {
        // The bars begin at 0.54, 0.695 and 0.85 of the width. Each is 0.14 wide, so the last one
        // ends at 0.99, inside the box.
        const float left = x + w * (0.54f + 0.155f * i);
        kit::Paint bar = kit::Flat(Shade(hues[i], 11));
        bar.outline = -1;  // an outline would leave no colour in a bar this thin
        kit::Draw(s, kit::RoundRect(left, y + h * (1.0f - heights[i]), left + w * 0.14f, y + h, 1),
                  bar);
    }
}

void DrawArrowKeys(kit::Surface& s, kit::Box box) {
    // Leaves 8 pixels between the keys: a width of 60 gives two keys of 26, at 0 to 26 and 34 to
    // 60.
    int w = box.Width() / 2 - 4;
    for (int i = 0; i < 2; ++i) {
        kit::Box key{box.x0 + i * (w + 8), box.y0, box.x0 + i * (w + 8) + w, box.y1};
        // The dark base goes first and reaches 5 pixels below the white face drawn over it, which
        // gives the key its raised look.
        kit::Draw(s, kit::RoundRect(key.x0, key.y0 + 4, key.x1, key.y1, 8),
                  kit::Flat(Shade(Hue::Dusk, 9)));
        kit::Draw(s, kit::RoundRect(key.x0, key.y0, key.x1, key.y1 - 5, 8), kit::Flat(kit::kWhite));
        // The lower margin of 9 is the face's 5 plus the 4 used at the top, so the arrow is
        // centred on the white face and not on the whole key.
        DrawArrowIcon(s, {key.x0 + 6, key.y0 + 4, key.x1 - 6, key.y1 - 9},
                      Shade(i == 0 ? Hue::Sky : Hue::Orange, 9), i == 0);
    }
}

}  // namespace screens
