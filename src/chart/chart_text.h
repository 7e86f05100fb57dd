// The .chart reader.
#pragma once

#include <string_view>

#include "base/result.h"
#include "chart/chart.h"

namespace stickwise {

// Reads `.chart` text at one difficulty; the error is the user-facing text.
Result<Chart> parse_chart_text(std::string_view text, Difficulty difficulty);

}  // namespace stickwise
