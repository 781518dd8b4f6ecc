// Small heads that peek over the edge of a panel, and the hands that hold on to it.

#include "cast/cast.h"
#include "cast/face.h"

namespace cast {
namespace {

// With facing at 0, Turn() gives 0, so eyes and mouth stay centred while the pupils look down over
// the edge.
Pose PeekPose(kit::Vec centre, float scale) {
    Pose p;
    p.centre = centre;
    p.scale = scale;
    p.facing = 0;
    p.look = {0, 0.6f};
    return p;
}

kit::Hue HandHue(Peeker who) {
    switch (who) {
        case Peeker::Lumo:
            return kit::Hue::Sky;
        case Peeker::Tavi:
            return kit::Hue::Green;
        case Peeker::Grolla:
            return kit::Hue::Dusk;
        default:
            // Rivals sit two places later in Peeker than in Rival: value 2 becomes Rival 0.
            // DrawPeekerHead relies on the same offset, so a change to either enum must keep both
            // in step.
            return RivalHue(static_cast<Rival>(static_cast<int>(who) - 2));
    }
}

}  // namespace

void DrawPeekerHead(kit::Surface& s, Peeker who, kit::Vec head, float scale) {
    Pose p = PeekPose(head, scale);
    switch (who) {
        case Peeker::Lumo:
            DrawLumo(s, p);
            break;
        case Peeker::Tavi:
            // The head sits above the pose centre, so the centre drops 30 units, scaled, to bring
            // the face to `head`: at scale 0.5 that is 15 pixels.
            p.centre = {head.x, head.y + 30 * scale};
            DrawTavi(s, p);
            break;
        case Peeker::Grolla:
            DrawGrolla(s, p);
            break;
        default:
            p.centre = {head.x, head.y + 30 * scale};
            DrawRival(s, static_cast<Rival>(static_cast<int>(who) - 2), p);
            break;
    }
}

void DrawPeekerHands(kit::Surface& s, Peeker who, kit::Vec head, float scale) {
    Pose p = PeekPose(head, scale);
    for (int side = -1; side <= 1; side += 2) {
        // Hands are measured from `head` itself, without the drop DrawPeekerHead gives some
        // figures.
        Draw(s, p, kit::Ellipse({side * 30.0f, 2}, 10, 7), Skin(HandHue(who), p, 9));
    }
}

}  // namespace cast
