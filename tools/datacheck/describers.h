#pragma once

// Describers of single data files for `dodoree-data info FILE`. Each reads exactly the path it is
// given with the game's own reader (no data-file locator, no message boxes) and fills one JSON
// object: "type" and "ok" first, then its own fields, or "error" when ok is false.
//
// To describe a new kind of file: write info_<type>.cpp with a function of this shape, declare
// it below and add a line to the table in describers.cpp.

#include <string>

#include "json.h"

// Returns true when the file was read; false with an "error" field otherwise.
using Describer = bool (*)(const std::string& path, JsonObject& out);

struct DescriberEntry {
    const char* extension;  // lower case, without the dot
    const char* type;       // the "type" field
    Describer describe;
};

// The describer for a path's extension (case-insensitive), or null.
const DescriberEntry* FindDescriber(const std::string& path);

bool DescribeBmp(const std::string& path, JsonObject& out);
bool DescribePalette(const std::string& path, JsonObject& out);
bool DescribeWav(const std::string& path, JsonObject& out);
bool DescribeChart(const std::string& path, JsonObject& out);
