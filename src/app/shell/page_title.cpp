// Page names.
#include "app/shell/page_title.h"

#include <array>

namespace stickwise {

namespace {

// Page numbers index a fixed table of six names, and any number from 6 up falls back to the first.
constexpr std::array<std::string_view, 6> kPageNames = {"Live monitor", "Bindings", "Results",
                                                        "Song check", "Settings", "Help"};

}  // namespace

std::string_view page_name(uint8_t page)
{
    return page < kPageNames.size() ? kPageNames[page] : kPageNames[0];
}

}  // namespace stickwise
