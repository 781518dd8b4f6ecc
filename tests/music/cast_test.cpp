// What each player is heard on is what the cast table draws it with, and no two rivals sound
// or look alike.

#include <gtest/gtest.h>

#include <set>

#include "cast/cast_table.h"
#include "music/stage3.h"
#include "music/stage4.h"
#include "music/stage5.h"

namespace {

using namespace datagen::music;

TEST(CastInstruments, EveryCourseIsPlayedOnTheTablesInstruments) {
    for (bool easy : {false, true}) {
        // Stage 3 is sampled by its course 0 alone, in normal and easy form, while the loops below
        // build a course for each rival.
        const Course duet = MakeStage3Course(0, easy);
        EXPECT_EQ(duet.lumo.program, cast::kLumoCast.program);
        EXPECT_EQ(duet.partner.program, cast::kTaviCast.program);
    }
    for (int rival = 0; rival < kStage4Rivals; ++rival) {
        const Course course = MakeStage4Course(rival);
        EXPECT_EQ(course.lumo.program, cast::kLumoCast.program);
        EXPECT_EQ(course.partner.program, cast::kStage4Cast[rival].program) << rival;
    }
    for (int rival = 0; rival < kStage5Rivals; ++rival) {
        EXPECT_EQ(MakeStage5Course(rival).partner.program, cast::kStage5Cast[rival].program)
            << rival;
    }
}

TEST(CastInstruments, EachPlayerHasAnInstrumentOfItsOwnToHearAndToSee) {
    // A set keeps equal values once, so two players sharing a program or a drawing leave it
    // smaller than the cast.
    std::set<int> programs = {cast::kLumoCast.program, cast::kTaviCast.program};
    std::set<cast::InstrumentDrawing> drawings = {cast::kLumoCast.drawing, cast::kTaviCast.drawing};
    // The braced list deduces a single pointer type, so both stage tables must have the same type.
    for (const auto* stage : {&cast::kStage4Cast, &cast::kStage5Cast}) {
        for (const cast::CastMember& rival : *stage) {
            programs.insert(rival.program);
            drawings.insert(rival.drawing);
        }
    }
    // Lumo, Tavi and eight rivals make 10; a rival added to either table changes both figures.
    EXPECT_EQ(programs.size(), 10u);
    EXPECT_EQ(drawings.size(), 10u);
}

}  // namespace
