// Palette roles, lane colours and the blends, in both themes.
#include "design/palette.h"

#include <gtest/gtest.h>

#include "design/style.h"
#include "design/widgets.h"
#include "support/ui/imgui_harness.h"

namespace stickwise::ui {
namespace {

TEST(Palette, BlendsInBothThemes)
{
    // One row for each theme, with the expected results of the blends written out as finished
    // colours, so a change to a palette role or to a mixing factor shows up here.
    const struct { bool dark; Color tint_accent, tint_good, disabled_danger_icon, primary_pressed, secondary_hover_outline; } cases[] = {
        {false, rgb(0xF0ECFB), rgb(0xE6F2EF), rgb(0x9B465F), rgb(0x8361DF), rgb(0x795ED9)},
        {true, rgb(0x312F46), rgb(0x23393B), rgb(0xDA8D9D), rgb(0x9071EE), rgb(0x9988DC)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dark);
        const Palette& p = apply_palette(c.dark);
        EXPECT_EQ(p.dark, c.dark);
        EXPECT_EQ(tint(p, p.accent), c.tint_accent);
        EXPECT_EQ(tint(p, p.good), c.tint_good);
        // When disabled, the icon of this kind keeps a weakened red, different in each theme. That
        // is why the loop for disabled buttons further down leaves this kind out.
        EXPECT_EQ(button_colors(p, ButtonKind::DangerIcon, false).icon, c.disabled_danger_icon);
        const ButtonColors primary = button_colors(p, ButtonKind::Primary, true);
        // The third argument means pressed and the last is how far the hover has come, from 0 to
        // 1. The next check takes the same full hover without the press.
        EXPECT_EQ(button_paint(p, primary, true, 1.0f).fill, c.primary_pressed);
        const ButtonColors secondary = button_colors(p, ButtonKind::Secondary, true);
        EXPECT_EQ(button_paint(p, secondary, false, 1.0f).outline, c.secondary_hover_outline);
        // Disabled: the same look whatever the kind.
        for (ButtonKind k : {ButtonKind::Primary, ButtonKind::Tinted, ButtonKind::Danger}) {
            const ButtonColors d = button_colors(p, k, false);
            EXPECT_EQ(d.fill, p.control);
            EXPECT_EQ(d.outline, p.border);
            EXPECT_EQ(d.label, p.text_muted);
        }
        // The same red in both themes, unlike the other colours, which come from the table.
        EXPECT_EQ(button_colors(p, ButtonKind::Danger, true).fill, rgb(0xC83151));
        EXPECT_EQ(button_colors(p, ButtonKind::Danger, true).label, kWhite);
    }
}

TEST(Palette, MixClampsItsFactor)
{
    const Color black = rgb(0x000000), white = rgb(0xFFFFFF);
    // 255 * 0.5 is 127.5, which rounds up to 128 or 0x80. Cutting it off would give 0x7F.
    EXPECT_EQ(mix_color(black, white, 0.5f), rgb(0x808080));
    EXPECT_EQ(mix_color(black, white, 0.0f), black);
    EXPECT_EQ(mix_color(black, white, 1.0f), white);
    EXPECT_EQ(mix_color(black, white, -1.0f), black);
    // A factor above 1 counts as 1. Unclamped, each channel would come to 382, which does not fit
    // in a byte.
    EXPECT_EQ(mix_color(black, white, 1.5f), white);
    // Alpha is mixed like the other channels, and the colours are not weighted by it: the grey is
    // the same as above although black is fully transparent here.
    EXPECT_EQ(mix_color(black.with_alpha(0), white, 0.5f), rgb(0x808080).with_alpha(128));
}

TEST(Palette, LanesAndFamilies)
{
    EXPECT_EQ(lane_color_family(Lane::GreenCym), LaneColorFamily::Green);
    // These numbers are fixed on purpose of the check: Orange comes before Green among the
    // families. Code that uses a family as an index would pick another colour if they were
    // reordered.
    EXPECT_EQ(static_cast<int>(lane_color_family(Lane::GreenTom)), 5);
    EXPECT_EQ(static_cast<int>(lane_color_family(Lane::Orange)), 4);
    // Cymbal and tom lanes of one colour share their values, since both belong to the same family.
    // Orange has its own.
    const struct { Lane lane; Color light, dark; } cases[] = {
        {Lane::Kick, rgb(0xB6490B), rgb(0xFF9965)},      {Lane::Red, rgb(0xCE3045), rgb(0xFF717F)},
        {Lane::YellowCym, rgb(0x936600), rgb(0xF5CC58)}, {Lane::YellowTom, rgb(0x936600), rgb(0xF5CC58)},
        {Lane::BlueCym, rgb(0x1765BF), rgb(0x66B1FF)},   {Lane::BlueTom, rgb(0x1765BF), rgb(0x66B1FF)},
        {Lane::GreenCym, rgb(0x007858), rgb(0x46D6AD)},  {Lane::GreenTom, rgb(0x007858), rgb(0x46D6AD)},
        {Lane::Orange, rgb(0xB25A09), rgb(0xFFAF4F)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.lane));
        EXPECT_EQ(lane_color(c.lane, false), c.light);
        EXPECT_EQ(lane_color(c.lane, true), c.dark);
    }
    EXPECT_EQ(family_color(LaneColorFamily::Orange, true), rgb(0xFFAF4F));
}

TEST(Palette, FollowsTheThemeInForceWithinTheFrame)
{
    test::ImGuiHarness gui;
    // The harness starts in the light theme, before any frame has run.
    EXPECT_FALSE(ui_palette().dark);
    gui.frame([&] {
        EXPECT_FALSE(ui_palette().dark);
        // The arguments after the context are dark and reduced motion. The palette must change at
        // once and not on the next frame, so a widget drawn after this line already gets the new
        // colours.
        apply_theme(gui.context(), true, false);
        EXPECT_TRUE(ui_palette().dark);
        EXPECT_EQ(ui_palette().card, rgb(0x1A1C25));
        const ImGuiStyle& s = ImGui::GetStyle();
        // The theme sets the spacing as well. Other tests count on these values, such as the gap
        // of 8 below a card and the window padding of 18.
        EXPECT_EQ(s.ItemSpacing.x, 9.0f);
        EXPECT_EQ(s.ItemSpacing.y, 8.0f);
        EXPECT_EQ(s.ItemInnerSpacing.x, 7.0f);
        EXPECT_EQ(s.FramePadding.x, 11.0f);
        EXPECT_EQ(s.FramePadding.y, 6.0f);
        EXPECT_EQ(s.WindowPadding.x, 18.0f);
        EXPECT_EQ(s.WindowRounding, 12.0f);
        EXPECT_EQ(animation_seconds(), 0.14);
        // Reduced motion makes the duration exactly 0, so a change reaches its end state without
        // steps between.
        apply_theme(gui.context(), false, true);
        EXPECT_EQ(animation_seconds(), 0.0);
    });
    // The last theme applied, the light one, is still in force after the frame has ended.
    EXPECT_FALSE(ui_palette().dark);
}

TEST(Style, StateFillsAndFramesComeFromThePalette)
{
    test::ImGuiHarness gui;
    for (bool dark : {false, true}) {
        SCOPED_TRACE(dark);
        gui.set_theme(dark);
        const Palette& p = apply_palette(dark);
        const ImVec4* c = ImGui::GetStyle().Colors;
        // Compares all four channels exactly, as both sides come from the same conversion. A
        // failure prints the colour's index, which names the entry at fault within the loops.
        const auto is = [&](ImGuiCol col, Color expected) {
            const ImVec4 want = expected.vec4();
            EXPECT_TRUE(c[col].x == want.x && c[col].y == want.y && c[col].z == want.z && c[col].w == want.w) << col;
        };
        for (ImGuiCol idle : {ImGuiCol_FrameBg, ImGuiCol_Button, ImGuiCol_Header}) is(idle, p.control);
        // Hovered and active share one fill. The pressed state is told apart by its text, which
        // turns to the accent further down.
        for (ImGuiCol hot : {ImGuiCol_FrameBgHovered, ImGuiCol_FrameBgActive, ImGuiCol_ButtonHovered,
                             ImGuiCol_ButtonActive, ImGuiCol_HeaderHovered, ImGuiCol_HeaderActive}) {
            is(hot, tint(p, p.accent));
        }
        is(ImGuiCol_WindowBg, p.card);
        is(ImGuiCol_PopupBg, p.card);
        is(ImGuiCol_Border, p.border);
        is(ImGuiCol_Text, p.text);
        is(ImGuiCol_TextDisabled, p.text_muted);
        EXPECT_EQ(ImGui::GetStyle().PopupBorderSize, 1.0f);
        EXPECT_EQ(ImGui::GetStyle().WindowBorderSize, 1.0f);
        EXPECT_EQ(ui_palette().dark, dark);
        // Each state is checked by the one part that sets it apart: accent text when pressed, a
        // strong border when idle, the card's own fill when inactive and an accent outline when
        // open.
        const WidgetLook pressed = widget_look(p, WidgetState::Pressed);
        EXPECT_EQ(pressed.text, p.accent);
        EXPECT_EQ(widget_look(p, WidgetState::Idle).outline, p.border_strong);
        EXPECT_EQ(widget_look(p, WidgetState::Inactive).fill, p.card);
        EXPECT_EQ(widget_look(p, WidgetState::Open).outline, p.accent);
    }
}

}  // namespace
}  // namespace stickwise::ui
