// Small pictures that tell a child what the screen is doing: the title's "tap the screen" hint,
// the five stage marks on a user plank, and the note that bobs over the gallery piece playing.

#include <string>

#include "kit/shapes.h"
#include "kit/text.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;

const datagen::PictureRegistrar kTapHint("Data\\AppAccount\\TapHint.bmp", [](const manifest::Entry&,
                                                                             kit::Surface& s) {
    kit::Draw(s, kit::RoundRect(2, 2, s.Width() - 2, s.Height() - 2, 18),
              kit::Body(Hue::Cream, 13));
    kit::Draw(s, kit::Circle({26, s.Height() / 2.0f}, 11), kit::Body(Hue::Orange, 10));
    kit::Fill(s, kit::Circle({26, s.Height() / 2.0f}, 4), kit::kWhite);
    kit::DrawTextCentred(s, {42, 0, s.Width() - 8, s.Height()}, "화면을 눌러요",
                         {kit::Face::Button, 22, Shade(Hue::Orange, 4), kit::kWhite, 2});
});

// Cell n has the first n of the five marks lit: a gold star for a stage passed, a pale one for
// a stage still ahead.
const datagen::PictureRegistrar kStageMarks(
    "Data\\UserSel\\StageMarks.bmp", [](const manifest::Entry& e, kit::Surface& sheet) {
        for (int lit = 0; lit < e.cells; ++lit) {
            kit::Surface s = sheet.Cell(lit, e.cells);
            for (int mark = 0; mark < 5; ++mark) {
                const kit::Vec centre{5.0f + 9.5f * mark, s.Height() / 2.0f};
                const bool passed = mark < lit;
                kit::Paint paint = kit::Body(passed ? Hue::Gold : Hue::Dusk, passed ? 11 : 14);
                paint.outline = passed ? Shade(Hue::Orange, 4) : kit::Grey(9);
                paint.outlineWidth = 1.0f;
                kit::Draw(s, kit::Star(centre, 4.8f, 2.2f, 5), paint);
            }
        }
    });

// A note hopping in a bubble: up, top, down, rest, one cell each.
const datagen::PictureRegistrar kPlaying("Data\\Replay\\Playing.bmp", [](const manifest::Entry& e,
                                                                         kit::Surface& sheet) {
    const float lift[] = {3, 5, 3, 0};
    const float tilt[] = {-0.15f, 0, 0.15f, 0};
    for (int cell = 0; cell < e.cells; ++cell) {
        kit::Surface s = sheet.Cell(cell, e.cells);
        const kit::Vec centre{s.Width() / 2.0f, s.Height() / 2.0f + 2 - lift[cell % 4]};
        kit::Draw(s, kit::Circle(centre, 15), kit::Body(Hue::Cream, 14));
        kit::Draw(s, kit::NoteShape({centre.x - 1, centre.y + 1}, 24, tilt[cell % 4]),
                  kit::Body(Hue::Pink, 9));
    }
});

}  // namespace
