// Page names.
#include "app/shell/page_title.h"

#include <array>

#include <imgui.h>

namespace stickwise {

namespace {

constexpr std::array<std::string_view, 6> kPageNames = {"Live monitor", "Bindings", "Results",
                                                        "Song check", "Settings", "Help"};

}  // namespace

std::string_view page_name(uint8_t page)
{
    return page < kPageNames.size() ? kPageNames[page] : kPageNames[0];
}

void draw_page_title(uint8_t page)
{
    const std::string_view name = page_name(page);
    ImGui::TextUnformatted(name.data(), name.data() + name.size());
}

}  // namespace stickwise
