// The program's own widgets: id and layout, then interaction, then drawing.
#include "design/widgets.h"

#include <algorithm>
#include <utility>

#include "design/interaction.h"
#include "design/text.h"
#include "platform/animation.h"

namespace stickwise::ui {

using detail::add_item;
using detail::interact;
using detail::place;
using detail::visible_label;
using detail::widget_id;

// Lays out, runs and paints the widgets anew on each call. checkbox and icon_button reserve a
// rectangle, register it under an id, read input through interact and only then paint, so a click
// or press shows in the same frame. Sizes, colours and drawing sit in separate functions that take
// no input, and their pixel offsets must agree with each other. The switched values belong to the
// caller, while animate_bool follows the fades by id. A widget whose item is not added paints
// nothing.
ButtonColors button_colors(const Palette& p, ButtonKind kind, bool enabled)
{
    if (!enabled) {
        // A disabled DangerIcon still leans 60 % towards p.bad, so it can be told from other
        // disabled buttons.
        const Color icon = kind == ButtonKind::DangerIcon ? mix_color(p.text_muted, p.bad, 0.6f) : p.text_muted;
        return {p.control, p.border, p.text_muted, icon};
    }
    switch (kind) {
    case ButtonKind::Primary: return {p.accent_fill, p.accent_fill, kWhite, kWhite};
    case ButtonKind::Secondary: return {p.card, p.border_strong, p.text, p.text};
    case ButtonKind::Tinted: {
        const Color fill = tint(p, p.accent);
        return {fill, fill, p.accent, p.accent};
    }
    case ButtonKind::Danger: return {kDangerFill, kDangerFill, kWhite, kWhite};
    case ButtonKind::DangerIcon: return {p.card, p.border_strong, p.text, p.bad};
    }
    // Only a value outside the enumeration gets here, and it looks like Secondary.
    return {p.card, p.border_strong, p.text, p.text};
}

ButtonPaint button_paint(const Palette& p, const ButtonColors& c, bool pressed, float hover)
{
    // The fill moves towards the label colour, which gives contrast on both filled and pale
    // buttons. Half-way through the hover fade it has moved 4 % and the outline 40 % towards the
    // accent; a press fixes the fill at 17 % whatever the hover.
    const float a = pressed ? 0.17f : 0.08f * hover;
    return {mix_color(c.fill, c.label, a), mix_color(c.outline, p.accent, std::min(0.8f * hover, 1.0f)),
            pressed ? 0.8f : 0.0f};
}

ImVec2 icon_button_size(float label_w, bool has_label)
{
    // paint_icon_button starts the label 36 px in, so 51 leaves 15 px on its right: a 60 px label
    // makes a 111 px button. Change the two numbers together.
    return has_label ? ImVec2(label_w + 51.0f, kIconButtonHeight) : ImVec2(kIconButtonHeight, kIconButtonHeight);
}

ImVec2 checkbox_size(float label_w, bool has_label)
{
    // The 27 px match the label offset in paint_checkbox. Without a label, 20 px hold the 18 px
    // box and 1 px on either side.
    return has_label ? ImVec2(label_w + 27.0f, 26.0f) : ImVec2(20.0f, 26.0f);
}

ImVec2 status_chip_size(float text_w)
{
    return {text_w + 32.0f, kStatusChipHeight};
}

void paint_checkbox(ImDrawList* dl, ImVec2 min, ImVec2 max, float t, bool hot, std::string_view label)
{
    const Palette& p = ui_palette();
    const ImVec2 c{min.x + 10.0f, (min.y + max.y) * 0.5f};
    const ImVec2 half{9.0f, 9.0f};
    dl->AddRectFilled(c - half, c + half, mix_color(p.control, p.accent_fill, t), 5.0f);
    // When hot, the outline takes the accent at once; otherwise it follows the fill animation.
    const Color outline = hot ? p.accent : mix_color(p.text_muted, p.accent_fill, t);
    dl->AddRect(c - half, c + half, outline, 5.0f, ImDrawFlags_None, 1.25f);
    // The tick grows with t, and below 0.01 it is left out altogether.
    if (t > 0.01f) paint_icon(dl, IconKind::Check, c, 17.0f * t, kWhite);
    draw_text_centered_y(dl, regular_font(14.0f), min.x + 27.0f, c.y, p.text, label);
}

void paint_icon_button(ImDrawList* dl, ImVec2 min, ImVec2 max, const ButtonColors& colors, const ButtonPaint& paint,
                       IconKind icon, std::string_view label)
{
    // Only the background shrinks by the inset. Icon and label are placed from the full rectangle,
    // so they do not move during a press.
    const ImVec2 inset{paint.inset, paint.inset};
    dl->AddRectFilled(min + inset, max - inset, paint.fill, 9.0f);
    dl->AddRect(min + inset, max - inset, paint.outline, 9.0f, ImDrawFlags_None, 1.0f);
    const float cy = (min.y + max.y) * 0.5f;
    if (label.empty()) {
        paint_icon(dl, icon, {(min.x + max.x) * 0.5f, cy}, 17.0f, colors.icon);
    } else {
        paint_icon(dl, icon, {min.x + 21.0f, cy}, 17.0f, colors.icon);
        draw_text_centered_y(dl, semibold_font(14.0f), min.x + 36.0f, cy, colors.label, label);
    }
}

namespace {

Response label_item(std::string_view text, FontSpec font, Color color)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    // The item has id 0 because a caption takes no input; the response comes from detail::passive
    // instead of interact.
    const ImRect bb = place(text_size(font, text));
    if (!add_item(bb, 0, true)) return {};
    draw_text(window->DrawList, font, bb.Min, color, text);
    return detail::passive(bb, 0);
}

}  // namespace

Response semibold_text(std::string_view text)
{
    return label_item(text, semibold_font(13.0f), ui_palette().text_muted);
}

Response semibold_text_sized(std::string text)
{
    return semibold_text(text);
}

void status_chip(std::string_view text, Color color)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const Palette& p = ui_palette();
    const FontSpec font = semibold_font(12.5f);
    // An empty text skips measuring and leaves a 32 px chip that shows just the dot.
    const ImRect bb = place(status_chip_size(text.empty() ? 0.0f : text_size(font, text).x));
    if (!add_item(bb, 0, true)) return;
    ImDrawList* dl = window->DrawList;
    const float cy = bb.GetCenter().y;
    // The radius of 13 is half of kStatusChipHeight, which makes the ends semicircles; a new
    // height needs a new radius.
    dl->AddRectFilled(bb.Min, bb.Max, tint(p, color), 13.0f);
    dl->AddCircleFilled({bb.Min.x + 12.0f, cy}, 3.5f, color);
    draw_text_centered_y(dl, font, bb.Min.x + 22.0f, cy, color, text);
}

void divider()
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + ImGui::GetContentRegionAvail().x, pos.y + 1.0f});
    if (!add_item(bb, 0, true)) return;
    window->DrawList->AddRectFilled(bb.Min, bb.Max, ui_palette().border);
}

void section_heading(IconKind icon, std::string_view title)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const Palette& p = ui_palette();
    const FontSpec font = semibold_font(17.0f);
    constexpr float kIcon = 19.0f;
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // With a 9 px gap, a 100 px title gives 19 + 9 + 100 = 128 px. The drawing below repeats the
    // same offsets.
    const ImRect bb = place({kIcon + gap + text_size(font, title).x, 32.0f});
    if (!add_item(bb, 0, true)) return;
    const float cy = bb.GetCenter().y;
    paint_icon(window->DrawList, icon, {bb.Min.x + kIcon * 0.5f, cy}, kIcon, p.accent);
    draw_text_centered_y(window->DrawList, font, bb.Min.x + kIcon + gap, cy, p.text, title);
}

Response checkbox(bool& value, std::string_view label)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    const ImGuiID id = widget_id(label);
    // The id comes from the full label, but measuring and painting both use the visible part, so
    // the reserved width fits the text drawn.
    const std::string_view shown = visible_label(label);
    const FontSpec font = regular_font(14.0f);
    const ImRect bb = place(checkbox_size(text_size(font, shown).x, !shown.empty()));
    if (!add_item(bb, id, true)) return {};
    Response r = interact(bb, id, label, true);
    // The flip comes before animate_bool and painting, so the fade heads for the new state in this
    // very frame.
    if (r.clicked) {
        value = !value;
        r.changed = true;
    }
    // The animation follows the value, not the click, so a change made by the caller fades as
    // well.
    const float t = platform::animate_bool(id, "on", value);
    paint_checkbox(window->DrawList, bb.Min, bb.Max, t, r.hovered || r.focused, shown);
    return r;
}

Response icon_button(IconKind icon, std::string_view label, ButtonKind kind, bool enabled)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    const Palette& p = ui_palette();
    // Without a label the icon's number serves as the id, so two unlabelled buttons with the same
    // icon need different ID scopes.
    const ImGuiID id = label.empty() ? window->GetID(static_cast<int>(icon)) : widget_id(label);
    const std::string_view shown = visible_label(label);
    const FontSpec font = semibold_font(14.0f);
    const ImRect bb = place(icon_button_size(text_size(font, shown).x, !shown.empty()));
    if (!add_item(bb, id, enabled)) return {};
    Response r = interact(bb, id, label, enabled);
    // Keyboard focus lights the button as hovering does. A disabled button stays at 0.
    const float h = enabled ? platform::animate_bool(id, "hover", r.hovered || r.focused) : 0.0f;
    const ButtonColors colors = button_colors(p, kind, enabled);
    paint_icon_button(window->DrawList, bb.Min, bb.Max, colors, button_paint(p, colors, enabled && r.held, h), icon, shown);
    return r;
}

float segment_width(float width)
{
    // Takes off the 3 px margin on both sides: a 206 px control has two segments of 100 px.
    return (width - 6.0f) / 2.0f;
}

Response segmented_control(bool& value, const std::array<Segment, 2>& segments, float width)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return {};
    const Palette& p = ui_palette();
    // The first label is on the ID stack only while the id is built, so the early return below
    // cannot leave the stack unbalanced.
    ImGui::PushID(segments[0].label.data(), segments[0].label.data() + segments[0].label.size());
    const ImGuiID id = widget_id(segments[1].label);
    ImGui::PopID();
    const ImRect bb = place({width, 38.0f});
    // Layout advances once, for the whole control. The segments later call ItemAdd without
    // ItemSize, so they become clickable without taking up more room.
    ImGui::ItemSize(bb.GetSize());
    Response whole;
    // Set before the clipping test, so the caller learns the area even when nothing is drawn.
    whole.min = bb.Min;
    whole.max = bb.Max;
    if (!ImGui::ItemAdd(bb, 0)) return whole;
    // Must be asked here: IsItemHovered refers to the last item added, and the segments replace
    // it.
    whole.hovered = ImGui::IsItemHovered();

    ImDrawList* dl = window->DrawList;
    dl->AddRectFilled(bb.Min, bb.Max, p.dark ? p.background : p.control, 10.0f);
    const float t = platform::animate_bool(id, "slider", value);
    const float w = segment_width(width);
    // With 100 px segments and t at 0.5, the pill starts 3 + 50 = 53 px from the left edge. It is
    // painted before the loop so that icons and labels lie on top of it.
    const float pill_x = bb.Min.x + 3.0f + t * w;
    dl->AddRectFilled({pill_x, bb.Min.y + 3.0f}, {pill_x + w, bb.Min.y + 35.0f}, p.dark ? p.control : p.card, 8.0f);
    dl->AddRect({pill_x, bb.Min.y + 3.0f}, {pill_x + w, bb.Min.y + 35.0f}, p.border, 8.0f, ImDrawFlags_None, 1.0f);

    const ImGuiID slider_id = ImHashStr("slider", 0, id);
    const FontSpec font = semibold_font(13.0f);
    const float row_cy = bb.Min.y + 19.0f;
    for (int i = 0; i < 2; ++i) {
        const float x = bb.Min.x + 3.0f + static_cast<float>(i) * w;
        const ImRect seg({x, bb.Min.y + 3.0f}, {x + w, bb.Min.y + 35.0f});
        const ImGuiID seg_id = ImHashData(&i, sizeof i, slider_id);
        if (!ImGui::ItemAdd(seg, seg_id)) continue;
        const Response r = interact(seg, seg_id, segments[i].label, true);
        const bool selected = value == (i == 1);
        if (r.clicked) {
            whole.clicked = true;
            // selected was taken before the value is written, so clicking the segment already
            // chosen reports clicked but not changed.
            whole.changed = whole.changed || !selected;
            value = i == 1;
        }
        whole.hovered = whole.hovered || r.hovered;
        whole.held = whole.held || r.held;
        whole.focused = whole.focused || r.focused;
        const Color content = selected ? p.text : (r.hovered || r.focused) ? p.accent : p.text_muted;
        const float label_w = text_size(font, segments[i].label).x;
        // The icon takes up 22 px before the label. In a 100 px segment a 58 px label makes an 80
        // px block, which starts 10 px in.
        const float block_left = x + (w - (label_w + 22.0f)) * 0.5f;
        paint_icon(dl, segments[i].icon, {block_left + 8.0f, row_cy}, 16.0f, content);
        draw_text_centered_y(dl, font, block_left + 22.0f, row_cy, content, segments[i].label);
    }
    return whole;
}

void stat_tiles(std::array<StatTile, 4> tiles)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const Palette& p = ui_palette();
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + ImGui::GetContentRegionAvail().x, pos.y + 90.0f});
    if (!add_item(bb, 0, true)) return;
    ImDrawList* dl = window->DrawList;
    dl->AddRectFilled(bb.Min, bb.Max, p.card, 14.0f);
    dl->AddRect(bb.Min, bb.Max, p.border, 14.0f, ImDrawFlags_None, 1.0f);
    const FontSpec caption = semibold_font(13.0f);
    const FontSpec value = bold_font(25.0f);
    for (int i = 0; i < 4; ++i) {
        const float x = bb.Min.x + static_cast<float>(i) * bb.GetWidth() / 4.0f;
        // Starting from the second tile gives three separators and none on the left border.
        if (i > 0) dl->AddRectFilled({x, bb.Min.y + 17.0f}, {x + 1.0f, bb.Max.y - 17.0f}, p.border);
        const StatTile& tile = tiles[static_cast<size_t>(i)];
        draw_text_centered_y(dl, caption, x + 19.0f, bb.Min.y + 23.0f, p.text_muted, tile.caption);
        draw_text_centered_y(dl, value, x + 18.0f, bb.Min.y + 56.0f, tile.color, tile.value);
    }
}

}  // namespace stickwise::ui
