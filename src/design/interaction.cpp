// Item behaviour for the custom widgets, over the toolkit's own button behaviour.
#include "design/interaction.h"

#include "platform/frame.h"

namespace stickwise::ui::detail {

// Gives a custom widget its id, its box and its input state on top of the toolkit's current window
// and last item. A widget's box comes from place, goes through add_item, and only then to interact
// or passive, because their hover tests read the item added last. The id hashes the whole label,
// including any "##" suffix, so equal visible texts can still have different ids.
ImGuiID widget_id(std::string_view label)
{
    return ImGui::GetCurrentWindow()->GetID(label.data(), label.data() + label.size());
}

bool add_item(const ImRect& bb, ImGuiID id, bool interactive)
{
    // Reserves the layout space before clipping is tested, so a widget scrolled out of view still
    // takes up its room.
    ImGui::ItemSize(bb.GetSize());
    if (interactive) return ImGui::ItemAdd(bb, id);
    // Disabled: no focus, no navigation, but still hoverable for its hover text.
    ImGui::PushItemFlag(ImGuiItemFlags_Disabled | ImGuiItemFlags_NoNav | ImGuiItemFlags_NoNavDefaultFocus, true);
    const bool added = ImGui::ItemAdd(bb, id);
    // ItemAdd has read the flags by now; left pushed, they would disable the items that follow.
    ImGui::PopItemFlag();
    return added;
}

bool keyboard_focused(ImGuiID id)
{
    const ImGuiContext& g = *GImGui;
    // NavId is 0 when nothing has focus, so without the first test an item with id 0 would count
    // as focused.
    return id != 0 && g.NavId == id && !g.NavDisableHighlight && g.NavWindow == g.CurrentWindow;
}

Response interact(const ImRect& bb, ImGuiID id, std::string_view label, bool enabled)
{
    Response r;
    r.min = bb.Min;
    r.max = bb.Max;
    // Comes before the early return so that disabled items are recorded as well.
    record_item(label, bb, enabled);
    if (!enabled) {
        r.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
        return r;
    }
    r.clicked = ImGui::ButtonBehavior(bb, id, &r.hovered, &r.held);
    r.focused = keyboard_focused(id);
    // The toolkit counts keyboard focus as hover; ours is the pointer's only.
    if (r.focused && GImGui->NavDisableMouseHover) r.hovered = false;
    // The false turns key repeat off: holding Enter clicks once.
    if (r.focused && (ImGui::IsKeyPressedMap(ImGuiKey_Enter, false) || ImGui::IsKeyPressedMap(ImGuiKey_KeyPadEnter, false))) {
        r.clicked = true;
    }
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    return r;
}

Response passive(const ImRect& bb, ImGuiID)
{
    Response r;
    r.min = bb.Min;
    r.max = bb.Max;
    r.hovered = ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled);
    return r;
}

void record_item(std::string_view label, const ImRect& bb, bool enabled)
{
    // The cast is unchecked, so UserData must be null or point to a platform::Frame.
    auto* frame = static_cast<platform::Frame*>(ImGui::GetIO().UserData);
    if (frame == nullptr || frame->recorded_items == nullptr) return;
    frame->recorded_items->push_back({std::string(label), bb.Min.x, bb.Min.y, bb.Max.x, bb.Max.y, enabled});
}

std::string_view visible_label(std::string_view label)
{
    // Without "##" find returns npos and the whole label stays; "Clear##3" gives "Clear" and "##3"
    // an empty text.
    return label.substr(0, label.find("##"));
}

ImRect place(ImVec2 size)
{
    const ImVec2 pos = ImGui::GetCurrentWindow()->DC.CursorPos;
    const float dy = line_center_offset(size.y);
    return {{pos.x, pos.y + dy}, {pos.x + size.x, pos.y + dy + size.y}};
}

float line_center_offset(float height)
{
    const ImGuiWindow* window = ImGui::GetCurrentWindow();
    const float line = window->DC.CurrLineSize.y;
    // A 20 px item on a 32 px line moves down 6 px; one as tall as the line or taller stays put.
    return line > height ? (line - height) * 0.5f : 0.0f;
}

}  // namespace stickwise::ui::detail
