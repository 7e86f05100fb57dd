// Page names, which are also the page titles.
#pragma once

#include <cstdint>
#include <string_view>

namespace stickwise {

// "Live monitor", "Bindings", "Results", "Song check", "Settings", "Help"; any other number is the
// Live monitor.
std::string_view page_name(uint8_t page);

}  // namespace stickwise
