// One page drawn alone, for page tests: a window of its own and what the toolkit drew in it.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "support/ui/imgui_harness.h"

namespace stickwise::test {

// A frame body that draws `page` in a window at the origin of exactly `size`, without padding, so
// that the page's content is as wide as the window. With `log`, the frame stores there the texts of
// the toolkit's own labels (a wrapped label, a section's text), one line per line drawn.
std::function<void()> page_window(ImVec2 size, std::function<void()> page, std::string* log = nullptr);

// Every widget of that label in the harness's last frame, in the order drawn.
std::vector<ItemRect> items_labelled(const ImGuiHarness& gui, std::string_view label);

}  // namespace stickwise::test
