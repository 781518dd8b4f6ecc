#pragma once

#include <string>
#include <vector>

#include "music/chart.h"
#include "music/level_search.h"
#include "music/loudness.h"
#include "music/piece.h"
#include "pipeline/registry.h"

// Turns pieces and charts into the bytes of their files, each sound at the level the loudness
// plan gives it.
namespace datagen::music {

class Synthesizer;

// Music at the plan's integrated loudness.
Bytes MusicFile(const Piece& piece);
// The file of samples already at their level, as RenderAtMusicLoudness gives them.
Bytes MusicFileOf(const std::vector<float>& samples);
// The same, for a piece that more than one file holds (a stage's music and its gallery
// recording): made once for the run, by whichever file comes first.
Bytes SharedMusicFile(const Piece& piece);
// The pieces one after another in one file, each at the music's loudness.
Bytes MusicSequenceFile(const std::vector<Piece>& pieces);
// A short sound whose loudest 400 ms stand the plan's margin over the music.
Bytes EffectFile(const Piece& piece);
// A sound at a gain worked out elsewhere (a letter's, from its whole phrase).
Bytes SoundFileAtGain(const Piece& piece, double gainDb);
Bytes ChartFile(const Chart& chart);

// The piece as a music file holds it.
std::vector<float> RenderAtMusicLoudness(Synthesizer& synthesizer, const Piece& piece);
// The piece as its file holds it before its level is set: its voices balanced against the rest.
std::vector<float> RenderMix(Synthesizer& synthesizer, const Piece& piece);

// The upper-case file name of a data path, without its folder: "Data\Scene1\BgmB1.wav" ->
// "BGMB1.WAV". Makers registered for several paths tell them apart by it.
std::string FileNameOf(const std::string& path);

}  // namespace datagen::music
