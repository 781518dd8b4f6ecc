#pragma once

#include <string>
#include <vector>

#include "music/chart.h"
#include "music/piece.h"
#include "pipeline/registry.h"

// Turns pieces and charts into the bytes of their files.
namespace datagen::music {

Bytes RenderWavFile(const Piece& piece);
// The pieces one after another in one file.
Bytes RenderWavSequence(const std::vector<Piece>& pieces);
Bytes ChartFile(const Chart& chart);

// The upper-case file name of a data path, without its folder: "Data\Scene1\BgmB1.wav" ->
// "BGMB1.WAV". Makers registered for several paths tell them apart by it.
std::string FileNameOf(const std::string& path);

}  // namespace datagen::music
