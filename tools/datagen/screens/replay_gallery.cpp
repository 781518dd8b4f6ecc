// The replay gallery: a music room with a shelf for each stage and a button per recording
// (closed with a lock, open, pointed at, playing), and the return button.

#include <algorithm>
#include <string>

#include "kit/gradient.h"
#include "kit/text.h"
#include "kit/widgets.h"
#include "pipeline/registry.h"
#include "screens/figures.h"
#include "screens/icons.h"

namespace {

using kit::ButtonState;
using kit::Hue;
using kit::Shade;

// One recording: name is the part of the file name before _Btn.bmp, and label is the text on its
// button.
struct Piece {
    const char* name;  // "S3C2"
    int stage;
    const char* label;
};

const Piece kPieces[] = {{"S1", 1, "1"},     {"S2", 2, "2"},     {"S3C1", 3, "3-1"},
                         {"S3C2", 3, "3-2"}, {"S3C3", 3, "3-3"}, {"S4S1", 4, "4-1"},
                         {"S4S2", 4, "4-2"}, {"S4S3", 4, "4-3"}, {"S4S4", 4, "4-4"},
                         {"S5S1", 5, "5-1"}, {"S5S2", 5, "5-2"}, {"S5S3", 5, "5-3"},
                         {"S5S4", 5, "5-4"}};

screens::Figure PieceFigure(const Piece& p) {
    // Listed in the order of the part number that ends the name, so S4S2 shows Vardo. Reordering
    // the entries changes who stands on which button.
    static constexpr screens::Figure kRivals4[] = {screens::Figure::Razzo, screens::Figure::Vardo,
                                                   screens::Figure::Corra, screens::Figure::Senna};
    static constexpr screens::Figure kRivals5[] = {screens::Figure::Mimsi, screens::Figure::Quillo,
                                                   screens::Figure::Dumbro, screens::Figure::Zibbi};
    int n = p.name[3] - '1';
    if (p.stage == 4) return kRivals4[n];
    if (p.stage == 5) return kRivals5[n];
    return screens::StageFigure(p.stage);
}

const datagen::PictureRegistrar kGalleryBackground(
    "Data\\Replay\\Bkgnd.bmp", [](const manifest::Entry&, kit::Surface& s) {
        kit::FillVertical(s, {0, 0, 640, 480}, kit::RampGradient(Hue::Cream, 13, 10));
        // Sixteen stripes 4 wide, one centred in each 40 pixel column: the first spans 18 to 22.
        for (int x = 0; x < 640; x += 40)
            kit::Fill(s, kit::RoundRect(x + 18, 0, x + 22, 480, 1), Shade(Hue::Cream, 12));
        struct Shelf {
            int x0, x1, y;
            const char* title;
        };
        const Shelf shelves[] = {{30, 200, 67, "1단계"},
                                 {30, 200, 224, "2단계"},
                                 {36, 300, 384, "3단계"},
                                 {250, 620, 67, "4단계"},
                                 {250, 620, 224, "5단계"}};
        // Each shelf's title sits inside its back board, above the buttons that stand at sh.y; the
        // lowest shelf's buttons reach down to row 476, so its board ends at the screen's edge.
        for (const Shelf& sh : shelves) {
            // Gives 175 and 332 for the two upper rows; for the lowest, 384 + 108 = 492 is cut to
            // 479. Board and plank both take their lower edge from this.
            int bottom = std::min(sh.y + 108, 479);
            kit::Draw(s, kit::RoundRect(sh.x0, sh.y - 38, sh.x1, bottom - 4, 14),
                      kit::Flat(Shade(Hue::Brown, 12)));
            // The plank is drawn after the board, overlaps its last 6 rows and sticks out 4 pixels
            // at either end.
            kit::Draw(s, kit::RoundRect(sh.x0 - 4, bottom - 10, sh.x1 + 4, bottom, 4),
                      kit::Body(Hue::Brown, 8));
            kit::DrawText(s, sh.x0 + 14, sh.y - 33, sh.title,
                          {kit::Face::Button, 20, Shade(Hue::Brown, 2)});
        }
        // Fits the corner left free to the right of the third shelf, whose plank ends at x = 304,
        // and below the fifth, which ends at row 332.
        kit::DrawText(s, 330, 360, "음악 상자",
                      {kit::Face::Title, 40, kit::kWhite, Shade(Hue::Purple, 4), 3});
        screens::DrawFigureIn(s, screens::Figure::Lumo, {470, 380, 580, 476}, cast::Mood::Singing);
        screens::DrawNoteIcon(s, {420, 410, 460, 450}, Shade(Hue::Purple, 8));
    });

void DrawPiece(const Piece& p, kit::Surface& sheet) {
    // The index is the cell in the sheet: locked, open, pointed at, playing. The icon below tests
    // the cell number and not the state, so both must change together.
    const ButtonState states[] = {ButtonState::Greyed, ButtonState::Normal,
                                  ButtonState::Highlighted, ButtonState::Pressed};
    for (int cell = 0; cell < 4; ++cell) {
        kit::Surface s = sheet.Cell(cell, 4);
        kit::ButtonLook look = kit::Labelled(cell == 0 ? Hue::Dusk : Hue::Purple, p.label, 16);
        look.labelBelowIcon = true;
        // p is held by reference, which is enough because look is used up within this turn of the
        // loop and p outlives it; cell is copied.
        look.icon = [&p, cell](kit::Surface& c, kit::Box face, ButtonState) {
            if (cell == 0) {
                screens::DrawLockIcon(c, {face.x0 + 14, face.y0 + 8, face.x1 - 14, face.y1 - 6});
            } else {
                screens::DrawFigureIn(c, PieceFigure(p),
                                      {face.x0 + 4, face.y0 + 3, face.x1 - 4, face.y1},
                                      cell == 3 ? cast::Mood::Singing : cast::Mood::Happy);
            }
        };
        kit::DrawButton(s, look, states[cell]);
    }
}

bool IsPieceButton(const manifest::Entry& e) {
    // The S after the folder and the underscore before Btn both keep out ReturnBtn.bmp, which has
    // its own registrar below.
    return e.path.rfind("Data\\Replay\\S", 0) == 0 && e.path.find("_Btn.bmp") != std::string::npos;
}

const datagen::PictureRegistrar kPieceButtons(IsPieceButton, [](const manifest::Entry& e,
                                                                kit::Surface& s) {
    for (const Piece& p : kPieces) {
        // The path is compared whole, so S3C2_Btn.bmp picks the S3C2 entry alone. A name that
        // passes IsPieceButton but is missing from kPieces is left undrawn, so a new recording
        // needs a row there.
        if (e.path == std::string("Data\\Replay\\") + p.name + "_Btn.bmp") DrawPiece(p, s);
    }
});

const datagen::PictureRegistrar kGalleryReturn(
    "Data\\Replay\\ReturnBtn.bmp", [](const manifest::Entry&, kit::Surface& s) {
        kit::ButtonLook look = kit::Labelled(Hue::Blue, "");
        look.icon = [](kit::Surface& c, kit::Box face, ButtonState) {
            screens::DrawArrowIcon(c, face, kit::kWhite, true);
        };
        kit::DrawButtonSheet(s, look, {ButtonState::Normal, ButtonState::Highlighted});
    });

}  // namespace
