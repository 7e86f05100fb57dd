// Behaviour shared by the custom widgets: allocating the box, clicks, keys, focus, pointer, recording.
// Internal to the design folder.
#pragma once

#include <string_view>

#include <imgui.h>
#ifndef IMGUI_DEFINE_MATH_OPERATORS
#define IMGUI_DEFINE_MATH_OPERATORS
#endif
#include <imgui_internal.h>

#include "design/response.h"

namespace stickwise::ui::detail {

ImGuiID widget_id(std::string_view label);

// Allocates the box at the cursor and adds the item; false when it is clipped away (nothing to draw).
// A disabled item can be hovered but takes no focus and no clicks.
bool add_item(const ImRect& bb, ImGuiID id, bool interactive);

// Clicks (pointer, Space, Enter or keypad Enter on the focused item), hover and focus of an item just
// added; the hand pointer while an enabled item is hovered. Records the item for tests.
Response interact(const ImRect& bb, ImGuiID id, std::string_view label, bool enabled);

// Hover of a non-interactive or disabled item just added.
Response passive(const ImRect& bb, ImGuiID id);

// Whether the item just added has keyboard focus with its highlight shown.
bool keyboard_focused(ImGuiID id);

// Reports a widget to the attached frame's list; nothing happens without one.
void record_item(std::string_view label, const ImRect& bb, bool enabled);

// The label as shown: without its "##" suffix.
std::string_view visible_label(std::string_view label);

// A box of `size` at the cursor, moved down to the middle of a taller line it joins after SameLine.
ImRect place(ImVec2 size);

// The vertical offset that centres an item of this height on the line it joins after SameLine.
float line_center_offset(float height);


}  // namespace stickwise::ui::detail
