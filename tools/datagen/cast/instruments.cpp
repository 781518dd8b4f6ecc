/*
 * Paints the players' instruments in the figure's own units, layer by layer from back to front.
 * DrawHeldInstrument picks one of the private functions for an instrument carried by its player,
 * and these follow the pose, mirroring included. The two-bar xylophone, the marimba and their
 * mallets are drawn through Unmirrored instead, laid out by a Bars value that also tells where
 * each bar is. Among the held ones, `strike` moves some parts between phases, and phase 2 adds the
 * spark of the hit.
 */
#include "cast/instruments.h"

#include <cmath>

#include "cast/critter.h"
#include "cast/face.h"

namespace cast {
namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;

constexpr float kHalfTurn = 3.14159265f;

// A standing instrument keeps its low end on the left, however the player faces.
Pose Unmirrored(const Pose& pose) {
    // A copy, so that place, scale and the rest of the pose stay as the caller set them and only
    // the mirroring goes.
    Pose flat = pose;
    flat.facing = 1;
    return flat;
}

void DrawFlute(kit::Surface& s, const Pose& pose, Vec at, int strike) {
    // The far end rises 4 units for the wind-up and dips 3 in the follow-through, while the end at
    // the mouth stays still.
    float tip = strike == 1 ? -4.0f : (strike == 3 ? 3.0f : 0.0f);
    Draw(s, pose, kit::Capsule({at.x - 10, at.y}, {at.x + 52, at.y + 10 + tip}, 4),
         Part(Shade(Hue::Gold, 11), pose));
    for (int i = 0; i < 4; ++i) {
        Fill(s, pose,
             kit::Circle({at.x + 12 + i * 9.0f, at.y + 2.5f + (10 + tip) * (12 + i * 9.0f) / 62},
                         1.6f),
             kit::kInk);
    }
    if (strike == 2) DrawHitSpark(s, pose, {at.x + 58, at.y + 6}, 16);
}

void DrawGuitar(kit::Surface& s, const Pose& pose, Vec at, int strike) {
    kit::Shape body = kit::SmoothUnion(kit::Circle({at.x, at.y + 10}, 20),
                                       kit::Circle({at.x + 4, at.y - 12}, 15), 6);
    // The neck goes first, so that the body covers its foot.
    Draw(s, pose, kit::Capsule({at.x + 4, at.y - 12}, {at.x + 32, at.y - 50}, 4),
         Part(Shade(Hue::Brown, 7), pose));
    // Only the body is turned; neck, sound hole and strings have their slant in their own
    // coordinates. The neck's foot still lies under the upper circle after the turn, so a larger
    // angle or smaller circle needs checking there.
    Draw(s, pose, body.Rotated(at, 0.5f), Skin(Hue::Brown, pose, 10));
    Draw(s, pose, kit::Circle({at.x + 1, at.y - 1}, 6), Part(Shade(Hue::Brown, 3), pose));
    for (int i = -1; i <= 1; ++i) {
        Fill(s, pose,
             kit::Capsule({at.x - 6 + i * 2.0f, at.y + 8}, {at.x + 30 + i * 2.0f, at.y - 48}, 0.6f),
             Shade(Hue::Cream, 14));
    }
    if (strike == 2) DrawHitSpark(s, pose, {at.x - 18, at.y - 8}, 16);
}

void DrawTrumpet(kit::Surface& s, const Pose& pose, Vec at, int strike) {
    // The whole trumpet rises for the wind-up, so each part has to add `lift`. The spark can leave
    // it out, because lift is 0 in phase 2.
    float lift = strike == 1 ? -5.0f : 0.0f;
    Draw(s, pose, kit::Capsule({at.x, at.y + lift}, {at.x + 40, at.y - 4 + lift}, 4),
         Part(Shade(Hue::Gold, 10), pose));
    // The bell overlaps the last 4 units of the tube, so no gap shows, and widens from 8 to 30
    // units.
    Draw(s, pose,
         kit::Polygon({{at.x + 36, at.y - 6 + lift},
                       {at.x + 58, at.y - 18 + lift},
                       {at.x + 58, at.y + 12 + lift},
                       {at.x + 36, at.y + 2 + lift}}),
         Part(Shade(Hue::Gold, 11), pose));
    for (int i = 0; i < 3; ++i) {
        Draw(s, pose,
             kit::Capsule({at.x + 14 + i * 7.0f, at.y - 6 + lift},
                          {at.x + 14 + i * 7.0f, at.y - 12 + lift}, 2),
             Part(Shade(Hue::Gold, 8), pose));
    }
    if (strike == 2) DrawHitSpark(s, pose, {at.x + 66, at.y - 4}, 16);
}

// A wooden box held in front, its lid up, the crank on the right turning a quarter each phase.
void DrawMusicBox(kit::Surface& s, const Pose& pose, int strike) {
    // The open lid and its lining reach down to y 22 and 19; the box front, painted next from y
    // 20, covers the lid's lower edge and makes it stand behind.
    Draw(s, pose, kit::Polygon({{-24, 22}, {24, 22}, {30, -2}, {-18, -2}}),
         Part(Shade(Hue::Brown, 12), pose));
    Fill(s, pose, kit::Polygon({{-18, 19}, {20, 19}, {25, 2}, {-13, 2}}), Shade(Hue::Pink, 11));
    Draw(s, pose, kit::RoundRect(-26, 20, 26, 50, 4), Skin(Hue::Brown, pose, 10));
    Draw(s, pose, kit::Capsule({-18, 24}, {18, 24}, 3.5f), Part(Shade(Hue::Gold, 11), pose));
    Fill(s, pose, kit::Heart({0, 37}, 9), Shade(Hue::Pink, 10));
    const Vec axle{26, 36};
    // Phase 0 points the crank up, 1 right, 2 down and 3 left: the knob goes from (26, 22) through
    // (40, 36) and (26, 50) to (12, 36). Going back to phase 0 completes the turn.
    const Vec knob = kit::Polar(axle, 14, -kHalfTurn / 2 + strike * kHalfTurn / 2);
    Draw(s, pose, kit::Capsule(axle, knob, 2.2f), Part(Shade(Hue::Gold, 9), pose));
    Draw(s, pose, kit::Circle(knob, 4.5f), Part(Shade(Hue::Red, 9), pose));
    if (strike == 2) DrawHitSpark(s, pose, {16, -8}, 16);
}

// A board with metal tines held in both hands, the middle tine the longest.
void DrawKalimba(kit::Surface& s, const Pose& pose, int strike) {
    Draw(s, pose, kit::RoundPolygon({{-28, 48}, {28, 48}, {24, 4}, {-24, 4}}, 6),
         Skin(Hue::Brown, pose, 11));
    Fill(s, pose, kit::Circle({0, 38}, 5), Shade(Hue::Brown, 3));
    constexpr float kLengths[7] = {12, 16, 20, 24, 20, 16, 12};
    for (int i = 0; i < 7; ++i) {
        const float x = -15.0f + i * 5.0f;
        // On the hit the tine at x 10 is pressed: its upper end moves from y 8 to 10 while the
        // lower end stays. The spark sits just above that tine, so the two belong together.
        const float press = strike == 2 && i == 5 ? 2.0f : 0.0f;
        Draw(s, pose, kit::Capsule({x, 8 + press}, {x, 8 + kLengths[i]}, 1.6f),
             Part(kit::Grey(12), pose));
    }
    // The cross bar is painted after the tines so that it appears to hold them down.
    Draw(s, pose, kit::Capsule({-19, 12}, {19, 12}, 1.8f), Part(kit::Grey(5), pose));
    if (strike == 2) DrawHitSpark(s, pose, {14, -2}, 14);
}

// A round drum-headed body low on the left, its long neck up to the right.
void DrawBanjo(kit::Surface& s, const Pose& pose, int strike) {
    // The neck's foot lies inside the drum's circle, which is painted over it.
    Draw(s, pose, kit::Capsule({-2, 22}, {36, -48}, 3.5f), Part(Shade(Hue::Brown, 7), pose));
    Draw(s, pose, kit::RoundRect(30, -60, 42, -44, 3).Rotated({36, -52}, 0.5f),
         Part(Shade(Hue::Brown, 6), pose));
    Draw(s, pose, kit::Circle({-8, 32}, 22), Part(kit::Grey(6), pose));
    Fill(s, pose, kit::Circle({-8, 32}, 17), Shade(Hue::Cream, 14));
    Fill(s, pose, kit::Capsule({-14, 38}, {-4, 38}, 1.8f), Shade(Hue::Brown, 6));
    for (int i = -1; i <= 1; ++i) {
        // Painted last, the strings run over bridge, drum head and neck as one line; the step of 2
        // units is the same at both ends, so they stay parallel.
        Fill(s, pose, kit::Capsule({-10 + i * 2.0f, 40}, {34 + i * 2.0f, -48}, 0.6f), kit::Grey(4));
    }
    if (strike == 2) DrawHitSpark(s, pose, {-30, 10}, 16);
}

// A big brass tuba held on the right: an oval of coiled tube, three valves, and the bell up
// beside the head.
void DrawTuba(kit::Surface& s, const Pose& pose, int strike) {
    const float lift = strike == 1 ? -3.0f : 0.0f;
    // Every part of the tuba goes through `up`, so that it rises as one piece in the wind-up. A
    // new part placed without it would stay behind by 3 units.
    auto up = [lift](Vec v) { return Vec{v.x, v.y + lift}; };
    Draw(s, pose, kit::Curve({up({22, 6}), up({14, -6}), up({10, -12})}, 2.5f),
         Part(Shade(Hue::Gold, 9), pose));
    // The bell widens from 10 units at y 4 to 34 at y -50; the dark ellipse after it covers the
    // flat top edge and reads as the opening.
    Draw(s, pose, kit::Polygon({up({30, 4}), up({40, 4}), up({60, -50}), up({26, -50})}),
         Part(Shade(Hue::Gold, 11), pose));
    Draw(s, pose, kit::Ellipse(up({43, -50}), 18, 6), Part(Shade(Hue::Gold, 4), pose));
    // Three ellipses, each inside the one before, suggest the coils; in another order the larger
    // would hide the smaller.
    Draw(s, pose, kit::Ellipse(up({30, 28}), 20, 25), Part(Shade(Hue::Gold, 10), pose));
    Draw(s, pose, kit::Ellipse(up({30, 30}), 11, 15), Part(Shade(Hue::Gold, 7), pose));
    Fill(s, pose, kit::Ellipse(up({30, 31}), 5, 9), Shade(Hue::Gold, 12));
    for (int i = 0; i < 3; ++i) {
        Draw(s, pose, kit::Capsule(up({12, 12 + i * 7.0f}), up({20, 12 + i * 7.0f}), 2.4f),
             Part(Shade(Hue::Gold, 8), pose));
    }
    if (strike == 2) DrawHitSpark(s, pose, {46, -62}, 16);
}

// A shallow steel bowl in front, struck with two rubber-tipped sticks.
void DrawSteelPan(kit::Surface& s, const Pose& pose, int strike) {
    Draw(s, pose, kit::Polygon({{-40, 34}, {40, 34}, {33, 54}, {-33, 54}}),
         Part(kit::Grey(8), pose));
    Draw(s, pose, kit::Ellipse({0, 34}, 41, 13), Part(kit::Grey(10), pose));
    Fill(s, pose, kit::Ellipse({0, 35}, 35, 9.5f), kit::Grey(12));
    for (Vec dimple : {Vec{-19, 34}, Vec{0, 30}, Vec{19, 34}, Vec{-8, 39}, Vec{9, 39}}) {
        Fill(s, pose, kit::Ellipse(dimple, 6.5f, 2.8f), kit::Grey(9));
    }
    // The hands are worked out from the strike phase and not from pose.arms, so the player must be
    // drawn with arms at StrikeArms(strike) or the sticks will float beside the hands.
    const float arms = StrikeArms(strike);
    for (int side = -1; side <= 1; side += 2) {
        const Vec hand = CritterHand(side, arms);
        const bool striking = side == 1;
        // Only the right stick hits, landing on the pan at (12, 32). In other phases the tips
        // follow the hands: in the wind-up arms are 0.95, the hands at y -12, and the tips at y
        // -24 on the right and -16 on the left.
        const Vec tip =
            striking && strike == 2 ? Vec{12, 32} : Vec{side * 18.0f, hand.y - (striking ? 12 : 4)};
        Draw(s, pose, kit::Capsule(hand, tip, 1.8f), Part(Shade(Hue::Brown, 11), pose));
        Draw(s, pose, kit::Circle(tip, 4), Part(Shade(Hue::Red, 9), pose));
    }
    if (strike == 2) DrawHitSpark(s, pose, {22, 14}, 16);
}

}  // namespace

// The middle of a bar's slot, counted from the left, at a height 14 above `at`. With width 60 and
// two bars the slots are 30 wide and the middles lie 15 either side of at.x. `count` must not be
// zero. The drawing functions here use only x; y serves callers that aim at a bar.
Vec Bars::BarTop(int bar) const {
    const float step = width / float(count);
    return {at.x - width / 2 + step * (bar + 0.5f), at.y - 14};
}

void DrawTwoBarXylophone(kit::Surface& s, const Pose& pose, const Bars& bars) {
    const Pose flat = Unmirrored(pose);
    const Vec at = bars.at;
    const float half = bars.width / 2;
    Draw(s, flat, kit::Capsule({at.x - half, at.y - 8}, {at.x + half, at.y - 8}, 3),
         Part(Shade(Hue::Brown, 8), flat));
    Draw(s, flat, kit::Capsule({at.x - half - 4, at.y + 10}, {at.x + half + 4, at.y + 10}, 3),
         Part(Shade(Hue::Brown, 8), flat));
    // The low bar is the longer one.
    const Hue hues[2] = {Hue::Red, Hue::Yellow};
    // Always two bars, whatever bars.count says, while BarTop spaces them by that count; it has to
    // be 2 for them to fill the frame evenly.
    for (int bar = 0; bar < 2; ++bar) {
        const Vec top = bars.BarTop(bar);
        const float length = bar == 0 ? 36.0f : 26.0f;
        const float w = bars.width * 0.17f;
        Draw(s, flat, kit::RoundRect(top.x - w, at.y - length / 2, top.x + w, at.y + length / 2, 4),
             Skin(hues[bar], flat, 10));
        // The pins sit at the heights of the two rails. Even the short bar reaches 13 units up and
        // down from at.y, so both pins land on it.
        for (float y : {at.y - 8, at.y + 10})
            Fill(s, flat, kit::Circle({top.x, y}, 1.6f), kit::kInk);
    }
}

void DrawMarimba(kit::Surface& s, const Pose& pose, const Bars& bars) {
    const Pose flat = Unmirrored(pose);
    const Vec at = bars.at;
    const float half = bars.width / 2;
    const float step = bars.width / float(bars.count);
    // Tubes first: the frame and then the keys cover their upper ends.
    for (int bar = 0; bar < bars.count; ++bar) {
        const float x = bars.BarTop(bar).x;
        // Lengths fall evenly from 30 at the low end to 14 at the high one; five bars give 30, 26,
        // 22, 18, 14. Dividing by count - 1 makes two bars the least this function can take.
        const float tube = 30.0f - 16.0f * float(bar) / float(bars.count - 1);
        Draw(s, flat, kit::Capsule({x, at.y + 8}, {x, at.y + 8 + tube}, step * 0.22f),
             Part(Shade(Hue::Gold, 10), flat));
    }
    Draw(s, flat, kit::RoundRect(at.x - half - 6, at.y - 6, at.x + half + 6, at.y + 10, 4),
         Part(Shade(Hue::Brown, 6), flat));
    // Rosewood keys, the low ones longer.
    for (int bar = 0; bar < bars.count; ++bar) {
        const float x = bars.BarTop(bar).x;
        const float length = 38.0f - 12.0f * float(bar) / float(bars.count - 1);
        Draw(s, flat,
             kit::RoundRect(x - step * 0.42f, at.y + 2 - length / 2, x + step * 0.42f,
                            at.y + 2 + length / 2, 4),
             Skin(Hue::Orange, flat, 7));
    }
}

// `hand` and `head` are taken as unmirrored positions, like those from BarTop. For a player facing
// left, the caller has to flip the hand's x beforehand, or the stick starts on the wrong side.
void DrawMallet(kit::Surface& s, const Pose& pose, Vec hand, Vec head) {
    const Pose flat = Unmirrored(pose);
    Draw(s, flat, kit::Capsule(hand, head, 1.8f), Part(Shade(Hue::Brown, 11), flat));
    Draw(s, flat, kit::Circle(head, 5), Part(Shade(Hue::Cream, 13), flat));
}

void DrawHeldInstrument(kit::Surface& s, const Pose& pose, InstrumentDrawing drawing, int strike) {
    // There is no default case, so compilers that warn about unhandled enum values point here when
    // an instrument is added. Trumpet, flute and guitar take an anchor point; the others have
    // fixed places in the player's units.
    switch (drawing) {
        case InstrumentDrawing::kTrumpet:
            return DrawTrumpet(s, pose, {16, -12}, strike);
        case InstrumentDrawing::kFlute:
            return DrawFlute(s, pose, {4, -6}, strike);
        case InstrumentDrawing::kGuitar:
            return DrawGuitar(s, pose, {-6, 26}, strike);
        case InstrumentDrawing::kMusicBox:
            return DrawMusicBox(s, pose, strike);
        case InstrumentDrawing::kKalimba:
            return DrawKalimba(s, pose, strike);
        case InstrumentDrawing::kBanjo:
            return DrawBanjo(s, pose, strike);
        case InstrumentDrawing::kTuba:
            return DrawTuba(s, pose, strike);
        case InstrumentDrawing::kSteelPan:
            return DrawSteelPan(s, pose, strike);
        case InstrumentDrawing::kTwoBarXylophone:
        case InstrumentDrawing::kMarimba:
            return;  // they stand on their own: DrawLumoPlaying and DrawTaviPlaying place them
    }
}

}  // namespace cast
