// The play screens' shared instruments: the song meter with its notes, hit flashes and beat
// arrow, the percentage and points digits, the cup tree and the tone-down veil.

#include <cmath>
#include <string>

#include "kit/lettering.h"
#include "kit/scenery.h"
#include "kit/shapes.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;

// Where the note lanes lie inside the meter frame (the frame stands at (9, 87), the notes at
// x 42 and 68 from y 144, 13 pixels apart, the judgement slot being the thirteenth).
constexpr float kLeftLane = 42 - 9, kRightLane = 68 - 9, kLaneWidth = 24;
constexpr float kFirstSlot = 144 - 87, kSlotStep = 13;
// Slots count from zero, so the thirteenth is 12: its top is 57 + 12 * 13 = 213 in the picture,
// which is 300 on the screen.
constexpr int kJudgedSlot = 12;

void DrawSongMeter(const manifest::Entry&, kit::Surface& s) {
    float w = s.Width(), h = s.Height();
    kit::Draw(s, kit::RoundRect(2, 2, w - 2, h - 2, 16), kit::Body(Hue::Blue, 8));
    kit::Draw(s, kit::RoundRect(8, 8, w - 8, h - 8, 11), kit::Flat(Shade(Hue::Cream, 14)));
    float laneTop = kFirstSlot - 3, laneBottom = kFirstSlot + 16 * kSlotStep + 3;
    // The left panel's bounds end at x 58, just where the right panel's begin, so the two tints
    // meet without a gap.
    kit::Draw(s, kit::RoundRect(kLeftLane - 2, laneTop, kLeftLane + kLaneWidth + 1, laneBottom, 6),
              kit::Flat(Shade(Hue::Sky, 13)));
    kit::Draw(s,
              kit::RoundRect(kRightLane - 1, laneTop, kRightLane + kLaneWidth + 2, laneBottom, 6),
              kit::Flat(Shade(Hue::Pink, 13)));
    // The judgement band across both lanes.
    float band = kFirstSlot + kJudgedSlot * kSlotStep;
    // A slot is 13 pixels high, so the judged one covers y 213 to 226 and the band overhangs it by
    // 2 at top and bottom. It has to follow the lanes, which would otherwise cover it.
    kit::Draw(s, kit::RoundRect(kLeftLane - 4, band - 2, kRightLane + kLaneWidth + 4, band + 15, 4),
              kit::Flat(Shade(Hue::Yellow, 11)));
    // Key pictures over the lanes: the left and right arrow keys.
    for (int side = 0; side < 2; ++side) {
        float x0 = side == 0 ? kLeftLane - 1 : kRightLane;
        kit::Draw(s, kit::RoundRect(x0, 18, x0 + kLaneWidth, 42, 5), kit::Body(Hue::Cream, 12));
        // The sign d mirrors one triangle for both keys. On the left key cx is 44, so the tip lies
        // at x 38 and the base at 48.
        float cx = x0 + kLaneWidth / 2, cy = 30, d = side == 0 ? -1 : 1;
        kit::Fill(s, kit::Polygon({{cx + d * 6, cy}, {cx - d * 4, cy - 6}, {cx - d * 4, cy + 6}}),
                  kit::kInk);
    }
    for (int i = 0; i < 3; ++i)
        kit::Draw(s, kit::NoteShape({24.0f + i * 22, h - 20}, 20, -0.2f),
                  kit::Flat(Shade(Hue::Yellow, 10)));
}

// Note kinds 1..7 in their own colours; cell 7 is the empty slot.
void DrawNotes(const manifest::Entry& e, kit::Surface& sheet) {
    // One hue for each coloured cell. The loop below stops before cell 7, which keeps what the
    // sheet already held; that is how the empty slot comes about.
    const Hue hues[] = {Hue::Sky,    Hue::Pink,   Hue::Gold, Hue::Green,
                        Hue::Orange, Hue::Purple, Hue::Red};
    for (int i = 0; i < 7; ++i) {
        kit::Surface cell = sheet.Cell(i, e.cells);
        float w = cell.Width(), h = cell.Height();
        kit::Paint p = kit::Body(hues[i], 9);
        p.outlineWidth = 1.5f;
        // The bar is trimmed by half a pixel at top and bottom, so h / 2 - 0.5 is exactly half its
        // height and both ends become half circles.
        kit::Draw(cell, kit::RoundRect(1, 0.5f, w - 1, h - 0.5f, h / 2 - 0.5f), p);
        kit::Fill(cell, kit::Capsule({6, 3.5f}, {w - 8, 3.5f}, 1.3f), Shade(hues[i], 14));
    }
}

void DrawHitFlash(const manifest::Entry& e, kit::Surface& sheet) {
    float w = sheet.Width(), h = sheet.Height() / float(e.cells);
    kit::Surface lit = sheet.Cell(0, e.cells);
    kit::Outline(lit, kit::RoundRect(0.5f, 0.5f, w - 0.5f, h - 0.5f, 6), Shade(Hue::Yellow, 13), 3);
    kit::Outline(lit, kit::RoundRect(3, 3, w - 3, h - 3, 4), Shade(Hue::Orange, 10), 1.5f);
    for (float x : {5.0f, w - 5}) kit::Fill(lit, kit::Star({x, h / 2}, 5, 1.6f, 4), kit::kWhite);
    // Cells 0 and 1 are addressed by fixed index, so the manifest entry has to give this sheet at
    // least two.
    kit::Surface unlit = sheet.Cell(1, e.cells);
    kit::Outline(unlit, kit::RoundRect(2, 2, w - 2, h - 2, 5), Shade(Hue::Gold, 7), 1.5f);
}

// The beat arrow: dim, warming, bright on the beat.
void DrawBeatArrow(const manifest::Entry& e, kit::Surface& sheet) {
    for (int i = 0; i < e.cells; ++i) {
        kit::Surface cell = sheet.Cell(i, e.cells);
        float w = cell.Width(), h = cell.Height();
        kit::Shape arrow = kit::RoundPolygon({{3, h * 0.3f},
                                              {w * 0.55f, h * 0.3f},
                                              {w * 0.55f, 2},
                                              {w - 3, h / 2},
                                              {w * 0.55f, h - 2},
                                              {w * 0.55f, h * 0.7f},
                                              {3, h * 0.7f}},
                                             1.5f);
        // One tone per cell, read by cell index: the manifest entry must ask for no more than
        // three cells.
        const uint8_t fills[] = {Shade(Hue::Orange, 6), Shade(Hue::Orange, 9),
                                 Shade(Hue::Yellow, 11)};
        kit::Paint p = kit::Flat(fills[i]);
        kit::Draw(cell, arrow, p);
        if (i == 2)
            kit::Fill(cell, kit::Capsule({8, h * 0.42f}, {w * 0.5f, h * 0.42f}, 1.2f), kit::kWhite);
    }
}

// Digits 0..9 and a blank cell, in round bold lettering of one colour family.
datagen::PictureMaker Digits(Hue hue) {
    // The lambda keeps its own copy of the hue because it is called only after Digits has
    // returned. The ten digits fill cells 0 to 9, and the blank cell after them is left untouched.
    return [hue](const manifest::Entry& e, kit::Surface& sheet) {
        kit::Lettering style{kit::Face::Title, 60, Shade(hue, 13), Shade(hue, 8)};
        style.outlineWidth = 3;
        for (int d = 0; d < 10; ++d) {
            kit::Surface cell = sheet.Cell(d, e.cells);
            kit::DrawLettering(cell, {0, 0, cell.Width(), cell.Height()}, std::to_string(d), style);
        }
    };
}

// Tones and outline width repeat what Digits uses for the orange percentage digits, so a change
// there belongs here too if the mark is to match.
void DrawPercentMark(const manifest::Entry&, kit::Surface& s) {
    kit::Lettering style{kit::Face::Title, 46, Shade(Hue::Orange, 13), Shade(Hue::Orange, 8)};
    style.outlineWidth = 3;
    kit::DrawLettering(s, {0, 4, s.Width(), s.Height()}, "%", style);
}

// A checkerboard of ink over the see-through colour dims whatever lies below by half.
void DrawToneDown(const manifest::Entry&, kit::Surface& s) {
    // Pixels with an odd x + y turn to ink and the others keep their colour. Each row is shifted
    // by one against the row above, so a 2 by 2 block holds two ink pixels and no stripes appear.
    for (int y = 0; y < s.Height(); ++y)
        for (int x = 0; x < s.Width(); ++x)
            if ((x + y) % 2 == 1) s.At(x, y) = kit::kInk;
}

// A tree growing in a golden cup: a drooping sprout below 60 %, leaves from 60 %, blossoms
// from 80 % and golden stars from 95 %.
void DrawCupTree(const manifest::Entry& e, kit::Surface& sheet) {
    for (int stage = 0; stage < e.cells; ++stage) {
        kit::Surface s = sheet.Cell(stage, e.cells);
        float w = s.Width(), h = s.Height();
        // The plant's foot lies 4 pixels below the cup's rim at h - 34. The cup is painted last
        // and hides it, so the plant seems to stand inside.
        Vec stem{w / 2, h - 30};
        if (stage == 0) {
            kit::Draw(s, kit::Curve({stem, stem + Vec{2, -14}, stem + Vec{10, -18}}, 2),
                      kit::Flat(Shade(Hue::Leaf, 7)));
            kit::Draw(s,
                      kit::Ellipse(stem + Vec{14, -14}, 6, 3.5f).Rotated(stem + Vec{14, -14}, 0.8f),
                      kit::Body(Hue::Leaf, 6));
        } else {
            float size = stage == 1 ? 20.0f : 27.0f;
            Vec crown = stem + Vec{0, -size - 12};
            kit::Draw(s, kit::Capsule(stem, crown, 3.5f, 2.5f), kit::Body(Hue::Brown, 8));
            // The circles are joined before painting, so the outline runs round the whole crown
            // instead of crossing it where they overlap.
            kit::Shape leaves = kit::Circle(crown, size * 0.75f) |
                                kit::Circle(crown + Vec{-size * 0.6f, size * 0.25f}, size * 0.5f) |
                                kit::Circle(crown + Vec{size * 0.6f, size * 0.25f}, size * 0.5f) |
                                kit::Circle(crown + Vec{0, -size * 0.45f}, size * 0.5f);
            kit::Draw(s, leaves, kit::Body(Hue::Green, stage == 1 ? 8 : 9));
            if (stage >= 2) {
                for (int i = 0; i < 6; ++i) {
                    // 1.047 radians is about a sixth of a turn, which spaces the six marks evenly;
                    // 0.3 tilts the ring. With size 27 they lie some 16 pixels from the crown's
                    // centre.
                    Vec p = kit::Polar(crown, size * 0.6f, i * 1.047f + 0.3f);
                    if (stage == 3)
                        kit::Draw(s, kit::Star(p, 6, 2.6f, 5), kit::Flat(Shade(Hue::Yellow, 11)));
                    else
                        kit::Draw(s, kit::Circle(p, 3.2f), kit::Flat(Shade(Hue::Pink, 11)));
                }
            }
        }
        // The bowl ends at h - 12 and the foot starts at h - 8. The narrow piece from h - 14 to h
        // - 6 overlaps each by 2 pixels, so the three parts form one solid cup.
        kit::Shape cup = kit::Polygon({{w / 2 - 24, h - 34},
                                       {w / 2 + 24, h - 34},
                                       {w / 2 + 15, h - 12},
                                       {w / 2 - 15, h - 12}}) |
                         kit::RoundRect(w / 2 - 13, h - 8, w / 2 + 13, h - 2, 2) |
                         kit::RoundRect(w / 2 - 4, h - 14, w / 2 + 4, h - 6, 1);
        kit::Draw(s, cup, kit::Body(Hue::Gold, 10));
        kit::Fill(s, kit::Capsule({w / 2 - 15, h - 28}, {w / 2 - 11, h - 18}, 1.6f),
                  Shade(Hue::Yellow, 14));
    }
}

// These constants exist for their constructors, which run during static initialisation and pair a
// file name with its painter.
const datagen::PictureRegistrar kSongMeter("Data\\Common\\GN_SongMeter.bmp", DrawSongMeter);
const datagen::PictureRegistrar kNotes("Data\\Common\\GN_Note.bmp", DrawNotes);
const datagen::PictureRegistrar kHits(std::vector<std::string>{"Data\\Common\\GN_HitsL.bmp",
                                                               "Data\\Common\\GN_HitsR.bmp"},
                                      DrawHitFlash);
const datagen::PictureRegistrar kArrow("Data\\Common\\GN_Yaji.bmp", DrawBeatArrow);
const datagen::PictureRegistrar kPercent("Data\\Common\\Percent.bmp", Digits(Hue::Orange));
const datagen::PictureRegistrar kPercentMark("Data\\Common\\PercentMark.bmp", DrawPercentMark);
const datagen::PictureRegistrar kPoints("Data\\Common\\Point.bmp", Digits(Hue::Sky));
const datagen::PictureRegistrar kToneDown("Data\\Common\\ToneDown.bmp", DrawToneDown);
const datagen::PictureRegistrar kCupTree("Data\\Common\\Botany_CupTree.bmp", DrawCupTree);

}  // namespace
