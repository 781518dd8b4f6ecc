// Stage 2, song making: a hilltop under a wide sky where Lumo sings, seven Nubla sleep until the
// right letter plays, the bag house, Wobbet and the spiral wait to dance, and two meters show the
// song and how far its music has run.

#include <cmath>
#include <string>

#include "cast/cast.h"
#include "kit/random.h"
#include "kit/scenery.h"
#include "kit/shapes.h"
#include "kit/sheet.h"
#include "kit/text.h"
#include "kit/widgets.h"
#include "pipeline/registry.h"

namespace {

using kit::Hue;
using kit::Shade;
using kit::Vec;

constexpr float kTwoPi = 6.2831853f;

void DrawStage2Field(const manifest::Entry& e, kit::Surface& s) {
    kit::DrawDaySky(s, 330);
    kit::DrawSun(s, {70, 60}, 30);
    kit::DrawCloud(s, {250, 50}, 0.6f, Shade(Hue::Sky, 14));
    kit::DrawHills(s, 330, Hue::Leaf, e.path);
    kit::DrawMeadow(s, 300, 480);
    // Lumo's hill and a little stage of flowers round it.
    kit::Draw(s, kit::Ellipse({230, 308}, 170, 42), kit::Body(Hue::Green, 10));
    kit::Random rng(e.path);
    for (int i = 0; i < 50; ++i) {
        Vec p{rng.Uniform(0, 640), rng.Uniform(350, 478)};
        if (p.x > 390 && p.y > 360) continue;  // the song meters stand there
        kit::DrawFlower(s, p, 4, i % 2 ? Shade(Hue::Yellow, 12) : Shade(Hue::Rose, 11));
    }
    // Music staff lines drifting across the sky behind the clouds.
    for (int k = 0; k < 5; ++k) {
        std::vector<Vec> line;
        for (int x = 300; x <= 640; x += 20)
            line.push_back({float(x), 90.0f + k * 8 + std::sin(x * 0.02f) * 10});
        kit::Fill(s, kit::Curve(line, 0.8f), Shade(Hue::Sky, 13));
    }
}

// Five ways of singing, each a loop over its 61 cells.
void DrawSingingLumo(kit::Surface& s, int clip, int cell) {
    float t = cell / 61.0f * kTwoPi;
    cast::Pose p;
    p.centre = {90, 112};
    p.scale = 1.45f;
    p.mood = cast::Mood::Singing;
    p.mouth = 0.5f + 0.5f * std::sin(t * 8);
    p.blink = 0;
    switch (clip) {
        case 0:  // a gentle sway
            p.tilt = 0.15f * std::sin(t * 2);
            p.facing = 0;
            break;
        case 1:  // bouncing on the beat
            p.centre.y -= std::fabs(std::sin(t * 4)) * 16;
            p.squash = 0.25f * std::cos(t * 8);
            p.arms = 0.5f + 0.5f * std::sin(t * 4);
            break;
        case 2:  // waving both arms
            p.arms = 0.5f + 0.5f * std::sin(t * 6);
            p.facing = std::sin(t * 2) > 0 ? 1 : -1;
            break;
        case 3:  // leaning from side to side
            p.tilt = 0.3f * std::sin(t * 4);
            p.centre.x += 10 * std::sin(t * 4);
            p.step = t * 4;
            break;
        default:  // the big finish: a jump and a long high note
            p.centre.y -= std::sin(std::min(1.0f, cell / 30.0f) * 3.1416f) * 24;
            p.arms = 1.0f;
            p.mouth = 1.0f;
            p.mood = cast::Mood::Excited;
            break;
    }
    cast::DrawLumo(s, p);
    if (p.mouth > 0.6f) {
        Vec note = p.At({50, -50});
        kit::Draw(s, kit::NoteShape(note, 26, 0.2f), kit::Body(Hue::Yellow, 10));
    }
}

datagen::PictureMaker SingingClip(int clip) {
    return [clip](const manifest::Entry& e, kit::Surface& sheet) {
        kit::ForEachCell(sheet, e.cells,
                         [clip](kit::Surface& cell, int i) { DrawSingingLumo(cell, clip, i); });
    };
}

// Where each Nubla floats inside its cell. The game lays the seven cells over one another
// (from (357, 140) to (502, 132)); these places put the clouds in two staggered rows, four above
// and three below, so that every cloud stands apart and every face shows.
constexpr Vec kNublaCentres[7] = {{68, 49}, {72, 24}, {30, 48}, {63, 21},
                                  {69, 53}, {57, 26}, {45, 26}};
constexpr float kNublaScale = 0.6f;

// A Nubla: asleep at cell 0, waking over the first cells, then dancing on its spot.
datagen::PictureMaker Nubla(int which) {
    return [which](const manifest::Entry& e, kit::Surface& sheet) {
        kit::ForEachCell(sheet, e.cells, [which](kit::Surface& cell, int i) {
            cast::Pose p;
            p.centre = kNublaCentres[which];
            p.scale = kNublaScale;
            float wake = std::min(1.0f, i / 10.0f);
            p.mood =
                i == 0 ? cast::Mood::Sleepy : (i < 10 ? cast::Mood::Happy : cast::Mood::Excited);
            p.blink = 0.9f * (1 - wake);
            if (i >= 10) {
                float t = (i - 10) / 80.0f * kTwoPi * (4 + which % 3);
                p.centre.y -= std::fabs(std::sin(t)) * 2;
                p.squash = 0.08f * std::cos(t);
                p.tilt = 0.1f * std::sin(t * 0.5f);
                p.mouth = 0.3f + 0.3f * std::sin(t);
            }
            cast::DrawNubla(cell, which, p);
        });
    };
}

void DrawBagHouseSheet(const manifest::Entry& e, kit::Surface& sheet) {
    kit::ForEachCell(sheet, e.cells, [&](kit::Surface& cell, int i) {
        float t = kit::LoopPhase(i, e.cells) * kTwoPi;
        cast::Pose p;
        p.centre = {55, 76};
        p.scale = 1.0f;
        p.squash = i == 0 ? 0 : 0.3f * std::sin(t * 3);
        p.mouth = i == 0 ? 0 : 0.5f + 0.5f * std::sin(t * 3);
        p.mood = i == 0 ? cast::Mood::Sleepy : cast::Mood::Excited;
        cast::DrawBagHouse(cell, p);
    });
}

void DrawWobbetSheet(const manifest::Entry& e, kit::Surface& sheet) {
    kit::ForEachCell(sheet, e.cells, [&](kit::Surface& cell, int i) {
        float t = kit::LoopPhase(i, e.cells) * kTwoPi;
        cast::Pose p;
        p.centre = {42, 56};
        p.squash = i == 0 ? 0 : 0.45f * std::sin(t * 2);
        p.tilt = i == 0 ? 0 : 0.15f * std::sin(t * 2 + 1);
        p.mood = i == 0 ? cast::Mood::Sleepy : cast::Mood::Excited;
        p.mouth = i == 0 ? 0 : 0.5f;
        cast::DrawWobbet(cell, p);
    });
}

void DrawSpiralSheet(const manifest::Entry& e, kit::Surface& sheet) {
    kit::ForEachCell(sheet, e.cells, [&](kit::Surface& cell, int i) {
        cast::Pose p;
        p.centre = {32, 44};
        cast::DrawSpiral(cell, p, kit::LoopPhase(i, e.cells) * kTwoPi);
    });
}

// The song frame holds the six song marks (at x 35 + 31i, y 77 inside it) and the progress
// meter (at 30, 48).
void DrawFrameMeter(const manifest::Entry&, kit::Surface& s) {
    kit::DrawCard(s, {2, 2, s.Width() - 2, s.Height() - 2}, Hue::Pink, 16);
    kit::TextStyle title{kit::Face::Title, 20, Shade(Hue::Rose, 5)};
    kit::DrawTextCentred(s, {0, 8, s.Width(), 40}, "노래 만들기", title);
    kit::Draw(s, kit::RoundRect(26, 45, 218, 75, 12), kit::Flat(Shade(Hue::Cream, 11)));
    for (int i = 0; i < 6; ++i)
        kit::Fill(s, kit::Circle({48.0f + 31 * i, 90}, 15), Shade(Hue::Cream, 11));
}

// A song's mark: waiting (a grey note), playing now (a bright note), made (a gold star).
void DrawSongMark(const manifest::Entry& e, kit::Surface& sheet) {
    for (int state = 0; state < e.cells; ++state) {
        kit::Surface s = sheet.Cell(state, e.cells);
        Vec c{13, 13};
        if (state == 2) {
            kit::Draw(s, kit::Star(c, 12, 5.5f, 5), kit::Body(Hue::Gold, 11));
        } else {
            kit::Draw(s, kit::Circle(c, 11),
                      kit::Flat(state == 1 ? Shade(Hue::Yellow, 12) : kit::Grey(11)));
            kit::Draw(s, kit::NoteShape(c, 17),
                      kit::Flat(state == 1 ? Shade(Hue::Pink, 9) : kit::Grey(7)));
        }
    }
}

// How far the music has run: eight beads, lit one more per cell.
void DrawNoduleMeter(const manifest::Entry& e, kit::Surface& sheet) {
    const Hue hues[] = {Hue::Red,   Hue::Orange, Hue::Yellow, Hue::Leaf,
                        Hue::Green, Hue::Teal,   Hue::Sky,    Hue::Purple};
    for (int lit = 0; lit < e.cells; ++lit) {
        kit::Surface s = sheet.Cell(lit, e.cells);
        for (int i = 0; i < 8; ++i) {
            Vec c{12.0f + i * 23, 12};
            if (i <= lit)
                kit::Draw(s, kit::Circle(c, 9.5f), kit::Body(hues[i], 10));
            else
                kit::Draw(s, kit::Circle(c, 7), kit::Flat(kit::Grey(10)));
        }
    }
}

const datagen::PictureRegistrar kField("Data\\Scene2\\Bkgnd.bmp", DrawStage2Field);
const datagen::PictureRegistrar kSong0("Data\\Scene2\\LumoSong0.bmp", SingingClip(0));
const datagen::PictureRegistrar kSong1("Data\\Scene2\\LumoSong1.bmp", SingingClip(1));
const datagen::PictureRegistrar kSong2("Data\\Scene2\\LumoSong2.bmp", SingingClip(2));
const datagen::PictureRegistrar kSong3("Data\\Scene2\\LumoSong3.bmp", SingingClip(3));
const datagen::PictureRegistrar kSong4("Data\\Scene2\\LumoSong4.bmp", SingingClip(4));
const datagen::PictureRegistrar kNubla1("Data\\Scene2\\Nubla_1.bmp", Nubla(0));
const datagen::PictureRegistrar kNubla2("Data\\Scene2\\Nubla_2.bmp", Nubla(1));
const datagen::PictureRegistrar kNubla3("Data\\Scene2\\Nubla_3.bmp", Nubla(2));
const datagen::PictureRegistrar kNubla4("Data\\Scene2\\Nubla_4.bmp", Nubla(3));
const datagen::PictureRegistrar kNubla5("Data\\Scene2\\Nubla_5.bmp", Nubla(4));
const datagen::PictureRegistrar kNubla6("Data\\Scene2\\Nubla_6.bmp", Nubla(5));
const datagen::PictureRegistrar kNubla7("Data\\Scene2\\Nubla_7.bmp", Nubla(6));
const datagen::PictureRegistrar kBagHouse("Data\\Scene2\\Baghouse.bmp", DrawBagHouseSheet);
const datagen::PictureRegistrar kWobbet("Data\\Scene2\\Wobbet.bmp", DrawWobbetSheet);
const datagen::PictureRegistrar kSpiral("Data\\Scene2\\Spiral.bmp", DrawSpiralSheet);
const datagen::PictureRegistrar kFrameMeter("Data\\Scene2\\FrameMeter.bmp", DrawFrameMeter);
const datagen::PictureRegistrar kSongMark("Data\\Scene2\\FrameMeterMark.bmp", DrawSongMark);
const datagen::PictureRegistrar kNodules("Data\\Scene2\\NoduleMeter.bmp", DrawNoduleMeter);

}  // namespace
