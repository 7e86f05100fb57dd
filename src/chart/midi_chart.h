// The drum MIDI chart reader.
#pragma once

#include <string_view>

#include "base/result.h"
#include "chart/chart.h"

namespace stickwise {

// Reads a drum MIDI file held in memory at one difficulty; the chart's name is left empty.
Result<Chart> parse_midi_chart(std::string_view bytes, Difficulty difficulty);

}  // namespace stickwise
