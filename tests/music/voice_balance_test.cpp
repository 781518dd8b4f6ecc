// The child's voice measured against the other parts of a file, part by part.

#include "music/voice_balance.h"

#include <gtest/gtest.h>

#include <vector>

#include "music/output.h"
#include "music/synth.h"

namespace {

using namespace datagen::music;

// A xylophone on the beats over a steady bass, the xylophone `voiceLu` over the bass.
Piece Duet(double voiceLu) {
    Piece piece;
    piece.instruments = {{0, 13, 110}, {3, 32, 110}};
    for (int beat = 0; beat < 8; ++beat) {
        piece.Add({beat * 500.0, 300, 0, 76 + (beat % 2) * 3, 100});
        piece.Add({beat * 500.0, 450, 3, 40, 100});
    }
    piece.lengthMs = 4000;
    piece.tailMs = 500;
    piece.voices = {{{0}, voiceLu}};
    return piece;
}

TEST(VoiceBalance, AVoiceMixedOverTheBassIsFoundOverItAtEveryNote) {
    Synthesizer synthesizer;
    const Piece loud = Duet(6), soft = Duet(-6);
    const VoiceBalance over = MeasureVoiceBalance(RenderMix(synthesizer, loud), loud, {0});
    const VoiceBalance under = MeasureVoiceBalance(RenderMix(synthesizer, soft), soft, {0});
    ASSERT_EQ(over.targets.size(), 8u);
    ASSERT_EQ(under.targets.size(), 8u);
    for (size_t i = 0; i < 8; ++i) {
        EXPECT_EQ(over.targets[i].loudestOther, 3);
        EXPECT_GE(over.targets[i].overLu, kVoiceOverPartsLu);
        EXPECT_LT(under.targets[i].overLu, 0);
        // Twelve decibels apart in the mix, about as far apart at each note.
        EXPECT_NEAR(over.targets[i].overLu - under.targets[i].overLu, 12, 2);
        EXPECT_LT(over.targets[i].riseMs, kVoiceRiseMs);
    }
    EXPECT_LT(over.residualDb, -40);
}

// A tune of quarter notes over the bass, at its level within a few milliseconds of each row on a
// square lead, a good while after it on a flute that breathes in.
TEST(VoiceBalance, ATuneReachesItsLevelSoonAfterItsRowOnlyOnAPromptVoice) {
    const struct {
        int program;
        bool prompt;
    } kVoices[] = {{80, true}, {73, false}};
    Synthesizer synthesizer;
    for (const auto& voice : kVoices) {
        Piece piece = Duet(6);
        piece.instruments[0].program = voice.program;
        const VoiceBalance balance = MeasureVoiceBalance(RenderMix(synthesizer, piece), piece, {0});
        ASSERT_EQ(balance.targets.size(), 8u);
        for (const VoiceAtTarget& at : balance.targets) {
            EXPECT_EQ(at.riseMs <= kVoiceRiseMs, voice.prompt)
                << "program " << voice.program << " at " << at.ms << " ms: " << at.riseMs;
        }
    }
}

TEST(VoiceBalance, AFileThatIsNotThePieceIsLeftUnexplained) {
    Synthesizer synthesizer;
    Piece other = Duet(6);
    for (NoteEvent& note : other.notes) note.key += 2;
    const VoiceBalance balance = MeasureVoiceBalance(RenderMix(synthesizer, other), Duet(6), {0});
    EXPECT_GT(balance.residualDb, -10);
}

}  // namespace
