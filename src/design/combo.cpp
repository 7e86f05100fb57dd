// Our own combo frame over the toolkit's combo pop-up.
#include "design/combo.h"

#include <string>

#include <imgui_internal.h>

#include "design/icons.h"
#include "design/interaction.h"
#include "design/text.h"

namespace stickwise::ui {

void chevron_icon(ImDrawList* painter, ImVec2 min, ImVec2 max, const WidgetLook& look)
{
    paint_icon(painter, IconKind::ChevronDown, {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}, 16.0f, look.text);
}

ComboBox::ComboBox(ImGuiID id, std::string_view record_label, float width, std::string_view preview,
                   std::optional<Color> preview_color, const ComboOptions& options)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // On this and the next early return `open_` stays false, so the caller's `if` skips the rows
    // and the destructor has nothing to close.
    if (window->SkipItems) return;
    const Palette& p = ui_palette();
    const ImVec2 pos = window->DC.CursorPos;
    const float dy = detail::line_center_offset(options.height);
    const ImRect bb({pos.x, pos.y + dy}, {pos.x + width, pos.y + dy + options.height});
    if (!detail::add_item(bb, id, options.enabled)) return;
    // Seeding the hash with the box's own id gives each combo its own pop-up. The same id must
    // serve for the open test, the opening and the list below.
    const ImGuiID popup_id = ImHashStr("##ComboPopup", 0, id);
    // A disabled box counts as closed even if its pop-up was open before.
    bool popup_open = options.enabled && ImGui::IsPopupOpen(popup_id, ImGuiPopupFlags_None);
    const Response r = detail::interact(bb, id, record_label, options.enabled);
    if (r.clicked && !popup_open) {
        ImGui::OpenPopupEx(popup_id, ImGuiPopupFlags_None);
        // Set by hand so that the open look and the list appear in the same frame as the click.
        popup_open = true;
    }
    // The first match wins: an open list outranks a press, and a press outranks hover. Keyboard
    // focus looks like hover.
    const WidgetState state = popup_open ? WidgetState::Open
                              : r.held   ? WidgetState::Pressed
                              : (r.hovered || r.focused) ? WidgetState::Hovered
                                                         : WidgetState::Idle;
    const WidgetLook look = options.enabled ? widget_look(p, state) : WidgetLook{p.control, p.border, p.text_muted};
    ImDrawList* dl = window->DrawList;
    dl->AddRectFilled(bb.Min, bb.Max, look.fill, kWidgetRadius);
    dl->AddRect(bb.Min, bb.Max, look.outline, kWidgetRadius, ImDrawFlags_None, 1.0f);
    // The chevron gets a square at the right end, as wide as the box is high: at a height of 36
    // the preview is cut off 36 px before the edge.
    const float indicator = bb.GetHeight();
    const FontSpec font = regular_font(14.5f);
    const ImVec2 text_min{bb.Min.x + 11.0f, bb.GetCenter().y - font.size_px * 0.5f};
    const ImVec2 text_max{bb.Max.x - indicator, bb.Max.y};
    dl->PushClipRect(bb.Min, text_max, true);
    // The caller's colour applies only to an enabled box; a disabled one keeps its muted text.
    draw_text(dl, font, text_min, options.enabled ? preview_color.value_or(look.text) : look.text, preview);
    dl->PopClipRect();
    chevron_icon(dl, {bb.Max.x - indicator, bb.Min.y}, bb.Max, look);
    if (!popup_open) return;

    // The list: as wide as the box, tight margins, entries close together.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {5.0f, 6.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {5.0f, 5.0f});
    open_ = ImGui::BeginComboPopup(popup_id, bb, ImGuiComboFlags_None);
    // The paddings matter only while the pop-up window begins, so they are popped whether or not
    // it opened, and the rows don't inherit them.
    ImGui::PopStyleVar(2);
    // Pushed inside the pop-up to space its rows. It stays in force until the destructor, which
    // pops it under the same `open_` condition.
    if (open_) ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {kItemGapX, 2.0f});
}

ComboBox::~ComboBox()
{
    // A moved-from box has `open_` cleared, so only the last owner ends the pop-up. The style is
    // popped first, inside the window where it was pushed.
    if (!open_) return;
    ImGui::PopStyleVar();
    ImGui::EndCombo();
}

ComboBox combo_box(std::string_view id, float width, std::string_view preview, std::optional<Color> preview_color,
                   const ComboOptions& options)
{
    return ComboBox(detail::widget_id(id), id, width, preview, preview_color, options);
}

ComboBox combo_box_by_id(uint64_t key, float width, std::string_view preview, std::optional<Color> preview_color)
{
    const char* bytes = reinterpret_cast<const char*>(&key);
    // Hashes the eight bytes of the key under the window's current id scope, so equal keys in one
    // scope would share an id. The decimal text serves only as the recorded label.
    const ImGuiID id = ImGui::GetCurrentWindow()->GetID(bytes, bytes + sizeof key);
    return ComboBox(id, std::to_string(key), width, preview, preview_color);
}

}  // namespace stickwise::ui
