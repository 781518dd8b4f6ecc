#pragma once

// The sounds and charts of a data tree as the checks read them: by data path, with the game's
// own readers; nothing when the file is missing or unreadable (the general check reports it).

#include <optional>
#include <string>
#include <vector>

#include "media/wav_file.h"
#include "play/score.h"

std::optional<WavSound> ReadTreeSound(const std::string& root, const std::string& path);
std::optional<CScore> ReadTreeChart(const std::string& root, const std::string& path);
// A 16-bit mono sound's samples at full scale 1.0.
std::optional<std::vector<float>> ReadTreeSamples(const std::string& root, const std::string& path);
std::vector<CNote> ChartRows(CScore& chart);
