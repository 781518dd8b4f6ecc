#pragma once

// The cast of the game, as drawing functions any picture generator can call.
//
// How to use it: fill a `Pose` (pose.h) and call the figure's function on a surface:
//
//   cast::Pose p;  p.centre = {60, 58};  p.mood = cast::Mood::Excited;  p.mouth = 0.8f;
//   cast::DrawLumo(cell, p);
//
// Each one keeps its colour and silhouette everywhere. Standard sizes (scale 1), as width x
// height around the pose's centre: Lumo 100 x 100 (body centre 8 px above the middle of that
// box); Tavi 96 x 150; the rivals about 110 x 130 without their instrument; Grolla 76 x 70;
// a Nubla cloud 96 x 64; Wobbet 70 x 80; the bag house 100 x 120; the spiral 56 x 86 with its
// stick; a fish 44 x 30; a potted tree 40 x 58; a hidden note 30 x 36.

#include "cast/cast_table.h"
#include "cast/pose.h"
#include "kit/canvas.h"

namespace cast {

// The lead: round sky-blue body, big eyes, small feet, a bright yellow mouth that bites.
void DrawLumo(kit::Surface& s, const Pose& pose);
// Lumo's partner: taller, green, with leafy ears.
void DrawTavi(kit::Surface& s, const Pose& pose);
// Lumo at the two-bar xylophone and Tavi at the marimba (cast_table.h), striking the bar on the
// key's side (-1 left, 1 right) in phase `strike`: 0 rest, 1 wind-up, 2 hit, 3 follow-through.
// The bars stand in front, the low one on the left whichever way the player faces.
void DrawLumoPlaying(kit::Surface& s, const Pose& pose, int strike, int side);
void DrawTaviPlaying(kit::Surface& s, const Pose& pose, int strike, int side);

enum class Rival { Razzo, Vardo, Corra, Senna, Mimsi, Quillo, Dumbro, Zibbi };
inline constexpr Rival kStage4Rivals[] = {Rival::Razzo, Rival::Vardo, Rival::Corra, Rival::Senna};
inline constexpr Rival kStage5Rivals[] = {Rival::Mimsi, Rival::Quillo, Rival::Dumbro, Rival::Zibbi};
const char* RivalName(Rival who);  // "Razzo" ...
// The rival's entry of the cast table: its instrument heard and drawn.
const CastMember& RivalCast(Rival who);
kit::Hue RivalHue(Rival who);
// A rival without its instrument (arms follow pose.arms).
void DrawRival(kit::Surface& s, Rival who, const Pose& pose);
// A rival playing its own instrument; strike 0 rest, 1 wind-up, 2 hit, 3 follow-through.
void DrawRivalPlaying(kit::Surface& s, Rival who, const Pose& pose, int strike);

// Stage 1's trouble: a dark grey-purple puffball with a frown.
void DrawGrolla(kit::Surface& s, const Pose& pose);
// Stage 2's clouds; `which` 0..6 gives each its own tint and tuft. Mood Sleepy until woken.
void DrawNubla(kit::Surface& s, int which, const Pose& pose);
// The wobbly jelly friend; pose.squash wobbles it.
void DrawWobbet(kit::Surface& s, const Pose& pose);
// A little house made of a sack; pose.squash puffs it, pose.mouth opens its door.
void DrawBagHouse(kit::Surface& s, const Pose& pose);
// A swirling lollipop spiral on a stick, turned by `turn` (radians).
void DrawSpiral(kit::Surface& s, const Pose& pose, float turn);

// Stage 1's fish: colours 0..3 are the four ordinary fish; trio fish share one look.
enum class FishKind { Orange, Blue, Yellow, Pink, Trio };
void DrawFish(kit::Surface& s, FishKind kind, const Pose& pose);
// A little potted tree (variant 0 round, 1 pointed).
void DrawTree(kit::Surface& s, int variant, const Pose& pose);
// A glittering music note; `sparkle` turns its glitter round (1 = a full turn).
void DrawHiddenNote(kit::Surface& s, const Pose& pose, float sparkle);

// A small head peeking over a panel's edge: the top of the head above `edgeY`, two hands on it.
enum class Peeker { Lumo, Tavi, Razzo, Vardo, Corra, Senna, Mimsi, Quillo, Dumbro, Zibbi, Grolla };
void DrawPeekerHead(kit::Surface& s, Peeker who, kit::Vec headCentre, float scale);
void DrawPeekerHands(kit::Surface& s, Peeker who, kit::Vec headCentre, float scale);

}  // namespace cast
