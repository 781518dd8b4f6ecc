// How alike two pieces sound: alike when they move through the same music, whatever their key
// or where they start; not merely for sharing a key, as their key profiles would say.

#include "music/chroma.h"

#include <gtest/gtest.h>

#include "music/composer.h"
#include "music/synth.h"

namespace {

using namespace datagen::music;

PieceChroma Song(int tonic, std::vector<int> first, std::vector<int> second, uint64_t seed,
                 int introBars, Comping comping) {
    SongPlan plan;
    plan.key.tonic = tonic;
    plan.seed = seed;
    plan.introBars = introBars;
    plan.band.comping = comping;
    plan.phrases = {{0, first, false}, {1, second, true}, {0, first, false}, {1, second, true}};
    const Tune tune = Compose(plan);
    Piece piece = tune.backing;
    piece.instruments.push_back(MakeInstrument(kLeadChannel, 73, 100));
    AddNotes(piece, tune.melody, kLeadChannel, plan.rowMs);
    Synthesizer synthesizer;
    return ChromaOf(synthesizer.Render(piece));
}

TEST(Chroma, APieceInAnotherKeyFromAnotherBarIsAlikeAndAnotherPieceInItsKeyIsNot) {
    const PieceChroma song = Song(72, {5, 3, 1, 4}, {0, 3, 4, 0}, 1, 0, Comping::kOffbeat);
    const PieceChroma moved = Song(75, {5, 3, 1, 4}, {0, 3, 4, 0}, 1, 2, Comping::kOffbeat);
    const PieceChroma other = Song(72, {0, 5, 3, 4}, {3, 0, 1, 4}, 9, 0, Comping::kArpeggio);
    EXPECT_GT(SequenceSimilarity(song, moved), kMostAlike);
    EXPECT_LT(ProfileSimilarity(song, moved), kMostAlike);
    EXPECT_LT(SequenceSimilarity(song, other), kMostAlike);
    EXPECT_GT(ProfileSimilarity(song, other), kMostAlike);
    EXPECT_NEAR(SequenceSimilarity(song, other), SequenceSimilarity(other, song), 1e-9);
}

}  // namespace
