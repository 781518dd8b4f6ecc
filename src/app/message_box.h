#pragma once

#include <string>

#include "platform/platform.h"

// Message boxes as the game shows them: a string of the table (or a plain text with id 0),
// OK or OK/Cancel. Every box is written to the trace with its answer.
// Returns true when the player answered OK.
bool ShowMessage(int stringId, platform::Buttons buttons = platform::Buttons::kOk);
bool ShowPlainMessage(const std::string& text, platform::Buttons buttons = platform::Buttons::kOk);
