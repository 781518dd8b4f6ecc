/*
 * Paints a key as two stacked rounded rectangles, a darker body and a light top face, then centres
 * a label or an arrow on the face. Both drawing functions start with the shared body helper and
 * place their content in the box it returns.
 */
#include "kit/keycaps.h"

#include "kit/shapes.h"
#include "kit/text.h"

namespace kit {
namespace {

// The key's body; returns the box of its top face.
Box DrawKeyBody(Surface& s, Box box) {
    float r = box.Width() * 0.18f;
    Draw(s, RoundRect(box.x0 + 1, box.y0 + 1, box.x1 - 1, box.y1 - 1, r),
         Flat(Shade(Hue::Cream, 7)));
    // The bottom margin is larger so the body shows as the key's front side: a 50 x 50 box leaves
    // 3 rows above the face and 8 below.
    Box face{box.x0 + 4, box.y0 + 3, box.x1 - 4, box.y1 - box.Height() / 6};
    Paint top = Flat(Shade(Hue::Cream, 14));
    top.outlineWidth = 1.5f;
    Draw(s, RoundRect(face.x0, face.y0, face.x1, face.y1, r * 0.8f), top);
    return face;
}

}  // namespace

void DrawKeyCap(Surface& s, Box box, const std::string& label) {
    Box face = DrawKeyBody(s, box);
    TextStyle style{Face::Title, face.Height() * 6 / 10, kInk};
    DrawTextCentred(s, face, label, style);
}

void DrawArrowKey(Surface& s, Box box, int direction) {
    Box face = DrawKeyBody(s, box);
    float cx = (face.x0 + face.x1) / 2.0f, cy = (face.y0 + face.y1) / 2.0f;
    float w = face.Width() * 0.34f, h = face.Height() * 0.3f;
    // Mirrors the arrow's points about the centre; zero points right like 1.
    float d = direction < 0 ? -1.0f : 1.0f;
    Shape arrow = RoundPolygon({{cx + d * w, cy},
                                {cx, cy - h},
                                {cx, cy - h * 0.45f},
                                {cx - d * w, cy - h * 0.45f},
                                {cx - d * w, cy + h * 0.45f},
                                {cx, cy + h * 0.45f},
                                {cx, cy + h}},
                               1.0f);
    Paint p = Flat(Shade(Hue::Red, 9));
    p.outlineWidth = 1.5f;
    Draw(s, arrow, p);
}

}  // namespace kit
