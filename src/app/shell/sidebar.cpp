// The sidebar, top-down; its bottom part is measured first, since the toolkit has no bottom-up layout.
#include "app/shell/sidebar.h"

#include <algorithm>
#include <array>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/shell/page_title.h"
#include "design/interaction.h"
#include "design/style.h"
#include "design/text.h"
#include "design/widgets.h"
#include "platform/animation.h"

namespace stickwise {

namespace {

// Draws the brand row, the page tabs and a footer held at the bottom edge, and writes clicks
// straight into the state. The clickable items drawn here follow one pattern: compute a rectangle,
// register it, take input, then paint into the window's draw list. The footer's position depends
// on a height summed up in advance, so the sum and the drawing must change together. Icons are
// found by page number, in the same order as the page names.
constexpr std::array<ui::IconKind, 6> kPageIcons = {ui::IconKind::Pulse,    ui::IconKind::Sliders, ui::IconKind::BarChart,
                                                    ui::IconKind::Notes,    ui::IconKind::Gear,    ui::IconKind::Help};

constexpr float kBrandRowHeight = 44.0f;
constexpr float kSwitchHeight = 38.0f;

// "N px of space": N more than the item gap in force.
void add_space(float px)
{
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + px);
}

void brand_header(const ui::Palette& p)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + ImGui::GetContentRegionAvail().x, pos.y + kBrandRowHeight});
    // Space is claimed before the visibility test, so a row that is clipped away still pushes the
    // following items down.
    ImGui::ItemSize(bb.GetSize());
    if (!ImGui::ItemAdd(bb, 0)) return;
    ImDrawList* dl = window->DrawList;
    const ImVec2 logo{bb.Min.x + 23.0f, bb.GetCenter().y};
    // The tile is 37 px square and starts 4.5 px from the row's left edge (23 - 18.5). The name
    // begins 10.5 px to the right of it.
    dl->AddRectFilled({logo.x - 18.5f, logo.y - 18.5f}, {logo.x + 18.5f, logo.y + 18.5f}, p.accent_fill, 11.0f);
    ui::paint_icon(dl, ui::IconKind::Drum, logo, 24.0f, ui::kWhite);
    ui::draw_text_centered_y(dl, ui::bold_font(23.0f), logo.x + 29.0f, logo.y - 1.0f, p.text, "Stickwise");
}

void section_label(const ui::Palette& p, std::string_view text)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + ImGui::GetContentRegionAvail().x, pos.y + ui::kMinInteractive});
    ImGui::ItemSize(bb.GetSize());
    if (!ImGui::ItemAdd(bb, 0)) return;
    const ui::FontSpec font = ui::semibold_font(11.0f);
    // Half the font size above the centre line: 5.5 px for this 11 px font.
    const float top = bb.GetCenter().y - font.size_px * 0.5f;
    ui::draw_spaced_text(window->DrawList, font, {bb.Min.x + 10.0f, top}, p.text_muted, text, 1.45f);
}

void demo_card(AppState& state, bool narrow, const ui::Palette& p)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    constexpr std::string_view kLabel = "Try demo##card";
    // The ID comes from the label with its "##card" suffix, while the visible words are painted
    // separately below.
    const ImGuiID id = ui::detail::widget_id(kLabel);
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + ImGui::GetContentRegionAvail().x, pos.y + demo_card_height(narrow)});
    if (!ui::detail::add_item(bb, id, true)) return;
    const ui::Response r = ui::detail::interact(bb, id, kLabel, true);
    // Only a request is raised, so the card is still painted in this frame and the footer keeps
    // the height it was measured with.
    if (r.clicked) state.demo_toggle_requested = true;
    // One value drives the whole highlight, and keyboard focus counts like the mouse.
    const float hot = platform::animate_bool(id, "hot", r.hovered || r.focused);

    ImDrawList* dl = window->DrawList;
    const ui::Color fill = ui::mix_color(ui::tint(p, p.accent), p.accent, 0.08f * hot);
    // The accent's share of the edge goes from 0.28 at rest to 0.68 at full highlight. The fill
    // gains up to 0.08, and the arrow moves 2 px to the right.
    const ui::Color edge = ui::mix_color(p.border, p.accent, 0.4f * hot + 0.28f);
    dl->AddRectFilled(bb.Min, bb.Max, fill, 12.0f);
    dl->AddRect({bb.Min.x + 0.5f, bb.Min.y + 0.5f}, {bb.Max.x - 0.5f, bb.Max.y - 0.5f}, edge, 12.0f, ImDrawFlags_None, 1.0f);

    const float cy = bb.GetCenter().y;
    const float first = cy - 12.0f;
    ui::paint_icon(dl, ui::IconKind::Play, {bb.Min.x + 19.0f, first}, 16.0f, p.accent);
    ui::draw_text_centered_y(dl, ui::semibold_font(15.0f), bb.Min.x + 34.0f, first, p.accent, "Try demo");
    ui::paint_icon(dl, ui::IconKind::ChevronRight, {bb.Max.x - 18.0f + 2.0f * hot, first}, 15.0f, p.accent);
    ui::draw_text_centered_y(dl, ui::regular_font(13.0f), bb.Min.x + 12.0f, cy + 13.0f, p.text_muted, "No kit required");
}

}  // namespace

ui::IconKind page_icon(uint8_t page)
{
    // Falls back to the first entry just as page_name does, so an unknown number gets a name and
    // an icon that belong together.
    return page < kPageIcons.size() ? kPageIcons[page] : kPageIcons[0];
}

NavTabColors nav_tab_colors(const ui::Palette& p, float hover, float current)
{
    // Both weights are held within 0 to 1, so a blend cannot overshoot its end colours.
    hover = std::clamp(hover, 0.0f, 1.0f);
    current = std::clamp(current, 0.0f, 1.0f);
    // Hover is blended first and the current page on top of it. With both at 0 a tab is
    // `text_muted` on `surface`; as `current` nears 1 the hover fades out and the accent colours
    // take over.
    return {ui::mix_color(ui::mix_color(p.text_muted, p.text, hover), p.accent, current),
            ui::mix_color(ui::mix_color(p.surface, p.control, hover), ui::tint(p, p.accent), current)};
}

bool demo_card_shown(const AppState& state, bool demo_running)
{
    // The card is offered only while there is no MIDI input, and it goes away once the demo runs.
    return !state.midi && !demo_running;
}

float demo_card_height(bool narrow)
{
    return narrow ? 71.0f : 84.0f;
}

float sidebar_footer_height(bool card_shown, bool narrow)
{
    constexpr float gap = kSidebarItemGap;
    // Divider, 6 px, Settings, Help, 8 px, the switch; above them the card and 12 px.
    float h = 1.0f + gap + 6.0f + kNavTabHeight + gap + kNavTabHeight + gap + 8.0f + kSwitchHeight;
    // In the wide layout the card adds 84 + 12 = 96 and one more gap, in the narrow one 71 + 12 =
    // 83 and the gap.
    if (card_shown) h += demo_card_height(narrow) + gap + 12.0f;
    return h;
}

void nav_tab(AppState& state, uint8_t page)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const ui::Palette& p = ui::ui_palette();
    const std::string_view name = page_name(page);
    // Suffixed, so that the tab and an empty state's "Live monitor" button are told apart.
    const std::string label = std::string(name) + "##tab";
    const ImGuiID id = ui::detail::widget_id(label);
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + ImGui::GetContentRegionAvail().x, pos.y + kNavTabHeight});
    if (!ui::detail::add_item(bb, id, true)) return;
    const ui::Response r = ui::detail::interact(bb, id, label, true);
    // Set before the highlight is computed, so the clicked tab starts to light up in this frame. A
    // tab drawn earlier sees the change on the next one.
    if (r.clicked) state.page = page;
    const float current = platform::animate_bool(id, "current", state.page == page);
    const float hover = platform::animate_bool(id, "hover", r.hovered || r.focused);
    const NavTabColors c = nav_tab_colors(p, hover, current);

    ImDrawList* dl = window->DrawList;
    dl->AddRectFilled(bb.Min, bb.Max, c.fill, 10.0f);
    const float cy = bb.GetCenter().y;
    ui::paint_icon(dl, page_icon(page), {bb.Min.x + 23.0f, cy}, 19.0f, c.foreground);
    ui::draw_text_centered_y(dl, ui::semibold_font(15.0f), bb.Min.x + 44.0f, cy, c.foreground, name);
    // The dot marks an unsaved take whichever page is open.
    if (page == kResultsPage && state.unsaved_take) dl->AddCircleFilled({bb.Max.x - 16.0f, cy}, 4.0f, p.warning);
}

void sidebar_footer(AppState& state, bool narrow, const ui::Palette& p, bool demo_running)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Decided once, so the measured height and the items drawn agree.
    const bool card = demo_card_shown(state, demo_running);
    const float bottom = window->ContentRegionRect.Max.y;
    // With the bottom at 780 and a height of 200 the footer starts at 580. If the tabs above
    // already reach 600, it starts there and runs past the bottom instead of covering them.
    const float top = std::max(bottom - sidebar_footer_height(card, narrow), window->DC.CursorPos.y);
    ImGui::SetCursorScreenPos({window->DC.CursorPos.x, top});
    if (card) {
        demo_card(state, narrow, p);
        add_space(12.0f);
    }
    ui::divider();
    add_space(6.0f);
    nav_tab(state, kSettingsPage);
    nav_tab(state, kHelpPage);
    add_space(8.0f);
    ui::segmented_control(state.settings.dark_mode, {{{ui::IconKind::Sun, "Light"}, {ui::IconKind::Moon, "Dark"}}},
                          ImGui::GetContentRegionAvail().x);
}

void draw_sidebar(AppState& state, bool narrow, const ui::Palette& p, bool demo_running)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;

    // The border sits on the panel's right edge, in its margin: drawn under a clip of the whole panel.
    const ImVec2 panel_min = window->Pos;
    const ImVec2 panel_max{window->Pos.x + window->Size.x, window->Pos.y + window->Size.y};
    // `false` replaces the current clip rectangle instead of intersecting with it; an intersection
    // would cut off the margin where the border lies.
    window->DrawList->PushClipRect(panel_min, panel_max, false);
    window->DrawList->AddRectFilled({panel_max.x - 1.0f, panel_min.y}, panel_max, p.border);
    window->DrawList->PopClipRect();

    brand_header(p);
    add_space(23.0f);
    section_label(p, "WORKSPACE");
    add_space(3.0f);
    // This must be the gap that sidebar_footer_height counts with. It is pushed after the brand
    // row and the section label, which keep the normal spacing.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, kSidebarItemGap});
    // The loop relies on the workspace pages having consecutive numbers. Settings and Help are
    // left to the footer.
    for (uint8_t page = kLiveMonitorPage; page <= kSongCheckPage; ++page) nav_tab(state, page);
    sidebar_footer(state, narrow, p, demo_running);
    ImGui::PopStyleVar();
}

}  // namespace stickwise
