// The embedded demo chart.
#pragma once

#include <string_view>

namespace stickwise {

// The embedded demo chart, as .chart text.
std::string_view demo_chart_text();

}  // namespace stickwise
