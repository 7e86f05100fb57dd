// Stock controls in the program's look: the toolkit's behaviour, our sizes and colours per state.
#include "design/controls.h"

#include <algorithm>
#include <cfloat>

#include <fmt/format.h>
#include <imgui_stdlib.h>

#include "design/icons.h"
#include "design/interaction.h"
#include "design/style.h"
#include "design/text.h"

namespace stickwise::ui {

using detail::add_item;
using detail::interact;
using detail::place;
using detail::visible_label;
using detail::widget_id;

namespace {

WidgetLook control_look(const Palette& p, bool enabled, bool hovered, bool focused, bool held)
{
    // The order sets the priority: disabled hides every other state, and a press outranks hover
    // and focus.
    if (!enabled) return {p.control, p.border, p.text_muted};
    if (held) return widget_look(p, WidgetState::Pressed);
    if (hovered || focused) return widget_look(p, WidgetState::Hovered);
    return widget_look(p, WidgetState::Idle);
}

Response text_button(std::string_view label, bool enabled, FontSpec font, float pad_x, float min_h)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    const Palette& p = ui_palette();
    // The id comes from the full label, while only the part returned by `visible_label` is
    // measured and drawn.
    const ImGuiID id = widget_id(label);
    const std::string_view shown = visible_label(label);
    const float text_w = text_size(font, shown).x;
    // The width never falls below the height, so a short label gives a square: with 5 px padding,
    // a 10 px text needs 20 px but gets 24 in a small button.
    const ImRect bb = place({std::max(text_w + 2.0f * pad_x, min_h), min_h});
    if (!add_item(bb, id, enabled)) return {};
    Response r = interact(bb, id, label, enabled);
    // The look is chosen after the interaction, so it shows this frame's state.
    const WidgetLook look = control_look(p, enabled, r.hovered, r.focused, r.held);
    ImDrawList* dl = window->DrawList;
    dl->AddRectFilled(bb.Min, bb.Max, look.fill, kWidgetRadius);
    dl->AddRect(bb.Min, bb.Max, look.outline, kWidgetRadius, ImDrawFlags_None, 1.0f);
    draw_text_centered_y(dl, font, bb.GetCenter().x - text_w * 0.5f, bb.GetCenter().y, look.text, shown);
    return r;
}

// The outline of a toolkit item just drawn, by its state.
Response outline_last_item(std::string_view label, bool changed)
{
    // Must run straight after the toolkit item: the rectangle, hover, active state and id all
    // belong to the last item submitted. `clicked` is not filled in here; callers get `changed`.
    const Palette& p = ui_palette();
    Response r;
    r.min = ImGui::GetItemRectMin();
    r.max = ImGui::GetItemRectMax();
    r.hovered = ImGui::IsItemHovered();
    r.held = ImGui::IsItemActive();
    r.focused = detail::keyboard_focused(ImGui::GetItemID());
    r.changed = changed;
    const Color outline = (r.hovered || r.held || r.focused) ? p.accent : p.border_strong;
    ImGui::GetWindowDrawList()->AddRect(r.min, r.max, outline, kWidgetRadius, ImDrawFlags_None, 1.0f);
    detail::record_item(label, ImRect(r.min, r.max), true);
    return r;
}

std::string hidden_label(std::string_view id)
{
    // The toolkit does not draw what follows "##" but still hashes it, so the field has an id and
    // no caption.
    return "##" + std::string(id);
}

}  // namespace

Response plain_button(std::string_view label, bool enabled)
{
    return text_button(label, enabled, semibold_font(14.0f), 11.0f, kMinInteractive);
}

Response small_button(std::string_view label, bool enabled)
{
    return text_button(label, enabled, regular_font(14.5f), 5.0f, 24.0f);
}

Response text_field(std::string_view id, std::string& value, std::string_view hint, float width, float height)
{
    const Palette& p = ui_palette();
    // The background is the same in all three states; hover and focus show only in the outline
    // drawn afterwards.
    ImGui::PushStyleColor(ImGuiCol_FrameBg, p.background.vec4());
    ImGui::PushStyleColor(ImGuiCol_FrameBgHovered, p.background.vec4());
    ImGui::PushStyleColor(ImGuiCol_FrameBgActive, p.background.vec4());
    // The toolkit derives a field's height from font size and padding, so half the difference goes
    // above and half below: height 36 with a 16 px font gives 10. A height below the font size
    // gives 0, not a negative padding.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {8.0f, std::max((height - ImGui::GetFontSize()) * 0.5f, 0.0f)});
    ImGui::SetNextItemWidth(width > 0.0f ? width : ImGui::GetContentRegionAvail().x);
    // A view need not end in a null character, which the toolkit's C string parameter requires.
    const std::string hint_text(hint);
    // This overload from imgui_stdlib resizes the string as the user types.
    const bool changed = ImGui::InputTextWithHint(hidden_label(id).c_str(), hint_text.c_str(), &value);
    ImGui::PopStyleVar();
    ImGui::PopStyleColor(3);
    return outline_last_item(id, changed);
}

namespace {

template <typename T>
Response drag_scalar(std::string_view id, ImGuiDataType type, T& value, float speed, T min, T max, const char* format,
                     float width)
{
    const std::string label = hidden_label(id);
    // While it is being dragged its number takes the pressed look's `accent`.
    const bool pressed = GImGui->ActiveId != 0 && GImGui->ActiveId == ImGui::GetID(label.c_str());
    // `pressed` is taken before the widget runs, and the pop below tests the same variable. Asking
    // again afterwards could leave the style stack unbalanced when the drag starts or ends in this
    // frame.
    if (pressed) ImGui::PushStyleColor(ImGuiCol_Text, ui_palette().accent.vec4());
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {8.0f, (kMinInteractive - ImGui::GetFontSize()) * 0.5f});
    ImGui::SetNextItemWidth(width);
    // The toolkit edits a copy, and the caller's value is written only when a change is reported.
    T v = value;
    // The clamp flag also holds numbers typed into the field to the range, not just dragged ones.
    const bool changed = ImGui::DragScalar(label.c_str(), type, &v, speed, &min, &max, format,
                                           ImGuiSliderFlags_AlwaysClamp);
    ImGui::PopStyleVar();
    if (pressed) ImGui::PopStyleColor();
    if (changed) value = v;
    if (ImGui::IsItemHovered()) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);
    return outline_last_item(id, changed);
}

}  // namespace

Response drag_u8(std::string_view id, uint8_t& value, uint8_t min, uint8_t max, float width)
{
    // The speed is in units per pixel: at 0.5, a drag of 20 px moves the value by 10.
    return drag_scalar<uint8_t>(id, ImGuiDataType_U8, value, 0.5f, min, max, "%u", width);
}

Response drag_double(std::string_view id, double& value, double speed, double min, double max, std::string_view format,
                     float width)
{
    // Copied to get the terminating null character the toolkit's format needs.
    const std::string f(format);
    return drag_scalar<double>(id, ImGuiDataType_Double, value, static_cast<float>(speed), min, max, f.c_str(), width);
}

bool collapsing_section(std::string_view label, bool default_open, float text_px)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const Palette& p = ui_palette();
    const ImGuiID id = widget_id(label);
    // Open or closed is kept by the toolkit with the window, as its own tree nodes do.
    ImGuiStorage* storage = window->DC.StateStorage;
    // `default_open` counts only until the first click stores a state; from then on the stored one
    // wins.
    bool open = storage->GetInt(id, default_open ? 1 : 0) != 0;
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + ImGui::GetContentRegionAvail().x, pos.y + kMinInteractive});
    // Returns the kept state, not false, so an open section whose header is not drawn still has
    // its content laid out by the caller.
    if (!add_item(bb, id, true)) return open;
    const Response r = interact(bb, id, label, true);
    if (r.clicked) {
        // Toggled before drawing, so the chevron and the returned value already follow the click
        // in this frame.
        open = !open;
        storage->SetInt(id, open ? 1 : 0);
    }
    const WidgetLook look = control_look(p, true, r.hovered, r.focused, r.held);
    ImDrawList* dl = window->DrawList;
    dl->AddRectFilled(bb.Min, bb.Max, look.fill, kWidgetRadius);
    dl->AddRect(bb.Min, bb.Max, look.outline, kWidgetRadius, ImDrawFlags_None, 1.0f);
    const float cy = bb.GetCenter().y;
    // The 16 px icon is centred at 19 and so spans 11 to 27, which leaves 7 px before the text at
    // 34.
    paint_icon(dl, open ? IconKind::ChevronDown : IconKind::ChevronRight, {bb.Min.x + 19.0f, cy}, 16.0f, look.text);
    draw_text_centered_y(dl, semibold_font(text_px), bb.Min.x + 34.0f, cy, look.text, visible_label(label));
    return open;
}

// Returns true only in the frame of the click. `selected` affects drawing and the initial focus,
// and storing the choice is left to the caller.
bool selectable_entry(std::string_view label, bool selected, std::optional<Color> color)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return false;
    const Palette& p = ui_palette();
    const ImGuiID id = widget_id(label);
    const std::string_view shown = visible_label(label);
    const FontSpec font = regular_font(14.5f);
    const ImVec2 pos = window->DC.CursorPos;
    // The row fills the available width but grows for a long text, with 8 px on each side: a 90 px
    // text needs 106 even where only 80 are available.
    const float w = std::max(ImGui::GetContentRegionAvail().x, text_size(font, shown).x + 16.0f);
    const ImRect bb(pos, {pos.x + w, pos.y + kMinInteractive});
    if (!add_item(bb, id, true)) return false;
    const Response r = interact(bb, id, label, true);
    // Gives the current choice the focus when the list appears. It acts on the last item, so it
    // has to follow the row's submission.
    if (selected) ImGui::SetItemDefaultFocus();
    ImDrawList* dl = window->DrawList;
    const bool hot = r.hovered || r.focused || r.held;
    const WidgetLook look = control_look(p, true, r.hovered, r.focused, r.held);
    // The selected fill is kept under the mouse; hover then shows only through the outline.
    if (selected || hot) dl->AddRectFilled(bb.Min, bb.Max, selected ? p.accent_fill : look.fill, kWidgetRadius);
    if (hot) dl->AddRect(bb.Min, bb.Max, look.outline, kWidgetRadius, ImDrawFlags_None, 1.0f);
    // White on the selected fill comes first, then the pressed colour, and only then the caller's
    // own colour.
    const Color text = selected ? kWhite : r.held ? look.text : color.value_or(p.text);
    draw_text_centered_y(dl, font, bb.Min.x + 8.0f, bb.GetCenter().y, text, shown);
    // The check on the window lets the same entry be used in a plain window, where there is no
    // pop-up of its own to close.
    if (r.clicked && (window->Flags & ImGuiWindowFlags_Popup)) ImGui::CloseCurrentPopup();
    return r.clicked;
}

Response text_link(std::string_view label)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    const Palette& p = ui_palette();
    const ImGuiID id = widget_id(label);
    const std::string_view shown = visible_label(label);
    const FontSpec font = regular_font(14.5f);
    // The box is exactly the size of the text, without the padding or minimum size of a button.
    const ImRect bb = place(text_size(font, shown));
    if (!add_item(bb, id, true)) return {};
    Response r = interact(bb, id, label, true);
    ImDrawList* dl = window->DrawList;
    draw_text(dl, font, bb.Min, p.accent, shown);
    if (r.hovered || r.focused) {
        dl->AddLine({bb.Min.x, bb.Max.y - 0.5f}, {bb.Max.x, bb.Max.y - 0.5f}, p.accent, 1.0f);
    }
    return r;
}

void weak_label(std::string_view text)
{
    ImGui::PushStyleColor(ImGuiCol_Text, ui_palette().text_muted.vec4());
    // A wrap position of 0 means the right end of the content region, so the text breaks there;
    // `colored_label` sets no wrapping.
    ImGui::PushTextWrapPos(0.0f);
    // Passing both ends means that no null character is needed, and a percent sign is printed as
    // it stands.
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::PopStyleColor();
}

void colored_label(std::string_view text, Color color)
{
    ImGui::PushStyleColor(ImGuiCol_Text, color.vec4());
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopStyleColor();
}

void hover_text(std::string_view text)
{
    // Tests the last item, so call this directly after the control it explains. The flag lets
    // disabled controls show their text too.
    if (text.empty() || !ImGui::IsItemHovered(ImGuiHoveredFlags_AllowWhenDisabled)) return;
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {10.0f, 7.0f});
    ImGui::BeginTooltip();
    // The tooltip took its padding when it began, so the style can go at once.
    ImGui::PopStyleVar();
    // Wraps at 24 font heights, which is 360 px with a 15 px font.
    ImGui::PushTextWrapPos(ImGui::GetFontSize() * 24.0f);
    ImGui::TextUnformatted(text.data(), text.data() + text.size());
    ImGui::PopTextWrapPos();
    ImGui::EndTooltip();
}

std::string slider_text(double value, int decimals, std::string_view suffix)
{
    // A negative number of decimals counts as 0. The value 2.5 with 2 decimals and the suffix "x"
    // gives "2.50x".
    return fmt::format("{:.{}f}{}", value, std::max(decimals, 0), suffix);
}

Response slider(std::string_view id_text, double& value, double min, double max, std::string_view suffix,
                const SliderOptions& options)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    ImGuiContext& g = *GImGui;
    const Palette& p = ui_palette();
    const ImGuiID id = widget_id(id_text);
    const float track = options.track_px > 0.0f ? options.track_px : kSliderTrack;
    const FontSpec font = regular_font(14.5f);
    const std::string shown = slider_text(value, options.decimals, suffix);
    // Layout reserves the track, a 9 px gap and the number, but only `track_bb` is the item, so
    // pointing at the number does nothing.
    const ImRect bb = place({track + 9.0f + text_size(font, shown).x, kMinInteractive});
    const ImRect track_bb(bb.Min, {bb.Min.x + track, bb.Max.y});
    ImGui::ItemSize(bb.GetSize());
    if (!ImGui::ItemAdd(track_bb, id)) return {};
    detail::record_item(id_text, track_bb, true);

    Response r;
    r.min = bb.Min;
    r.max = bb.Max;
    r.hovered = ImGui::ItemHoverable(track_bb, id);
    const bool clicked = r.hovered && ImGui::IsMouseClicked(ImGuiMouseButton_Left);
    // A mouse press on the track or activation by keyboard makes the slider active. This must come
    // before `SliderBehavior`, which moves the value only for the active id.
    if (clicked || g.NavActivateId == id) {
        ImGui::SetActiveID(id, window);
        ImGui::SetFocusID(id, window);
        ImGui::FocusWindow(window);
        // Claims the left and right keys while the slider is active, so they change the value
        // instead of moving the focus.
        g.ActiveIdUsingNavDirMask |= (1 << ImGuiDir_Left) | (1 << ImGuiDir_Right);
    }
    // The toolkit rounds the value to this format, so the stored number agrees with the text: with
    // 2 decimals the format is "%.2f" and 0.1234 is stored as 0.12.
    const std::string format = fmt::format("%.{}f", std::max(options.decimals, 0));
    ImGuiSliderFlags flags = ImGuiSliderFlags_AlwaysClamp;
    if (options.logarithmic) flags |= ImGuiSliderFlags_Logarithmic;
    double v = value;
    ImRect grab;
    r.changed = ImGui::SliderBehavior(track_bb, id, ImGuiDataType_Double, &v, &min, &max, format.c_str(), flags, &grab);
    if (r.changed) {
        value = v;
        ImGui::MarkItemEdited(id);
    }
    // Read after `SliderBehavior`, which ends the active state when the mouse is released.
    r.held = g.ActiveId == id;
    r.focused = detail::keyboard_focused(id);
    if (r.hovered) ImGui::SetMouseCursor(ImGuiMouseCursor_Hand);

    ImDrawList* dl = window->DrawList;
    const float cy = bb.GetCenter().y;
    const float half = kSliderTrackThickness * 0.5f;
    // An empty grab rectangle means the toolkit gave no handle position, so the handle is put at
    // the left end.
    const float handle_x = grab.Max.x > grab.Min.x ? grab.GetCenter().x : track_bb.Min.x;
    dl->AddRectFilled({track_bb.Min.x, cy - half}, {track_bb.Max.x, cy + half}, p.control, half);
    dl->AddRectFilled({track_bb.Min.x, cy - half}, {handle_x, cy + half}, p.accent_fill, half);
    const Color outline = (r.hovered || r.held || r.focused) ? p.accent : p.border_strong;
    // Drawn after both track bars, so the filled disc covers the point where they meet.
    dl->AddCircleFilled({handle_x, cy}, 8.0f, p.card);
    dl->AddCircle({handle_x, cy}, 8.0f, outline, 0, 1.0f);
    // `shown` was made before the edit, so a changed value is formatted again; otherwise the
    // number would lag a frame behind the handle. The reserved width still comes from the earlier
    // text.
    draw_text_centered_y(dl, font, track_bb.Max.x + 9.0f, cy, p.text,
                         r.changed ? slider_text(value, options.decimals, suffix) : shown);
    return r;
}

}  // namespace stickwise::ui
