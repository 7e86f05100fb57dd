// Small text helpers shared by the chart readers: Unicode white space, UTF-8 repair, note order.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "chart/chart.h"

namespace stickwise::chart_text {

// Trims Unicode white space (ASCII and the multi-byte spaces of UTF-8) at both ends.
std::string_view trim(std::string_view text);

// The next white-space separated word of `rest`, which then holds what follows it; empty at the end.
std::string_view next_word(std::string_view& rest);

bool valid_utf8(std::string_view bytes);

// Invalid sequences each become U+FFFD.
std::string utf8_lossy(std::string_view bytes);

// Stable sort by time under the IEEE total order.
void sort_by_time(std::vector<ChartNote>& notes);

}  // namespace stickwise::chart_text
