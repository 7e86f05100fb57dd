// Stock controls in our look: combo boxes, text fields, sections, list entries and hover texts.
#include "design/controls.h"

#include <cstdint>
#include <functional>

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "design/combo.h"
#include "design/setting_rows.h"
#include "design/widgets.h"
#include "support/ui/imgui_harness.h"

namespace stickwise::ui {
namespace {

using test::in_window;

TEST(Controls, TheBrandRowListsTheFiveBrandsAndSetsTheChosenOne)
{
    test::ImGuiHarness gui;
    Brand brand = Brand::Roland;
    int changes = 0;
    // Adding the result counts the frames that report a change, so a row that reported one on each
    // frame with its list open, or twice for one choice, would fail the count of 1 below.
    const auto body = in_window([&] { changes += brand_row("Drum module", "Fixes are worded for it", brand); });
    ASSERT_TRUE(gui.click_item("brand", body));
    gui.frame(body);  // the list fits its entries once it has been seen
    // The entries have rectangles only while the list is open, so finding all of them also shows
    // that the click opened it.
    for (const BrandOption& o : brand_options()) EXPECT_TRUE(gui.item_rect(o.label)) << o.label;
    EXPECT_EQ(gui.item_rect("brand")->size().x, 249.0f);
    ASSERT_TRUE(gui.click_item("Yamaha (DTX)", body));
    EXPECT_EQ(brand, Brand::Yamaha);
    EXPECT_EQ(changes, 1);
    gui.frame(body);
    EXPECT_FALSE(gui.item_rect("Yamaha (DTX)"));  // the list closed
    ASSERT_EQ(brand_options().size(), 5u);
    EXPECT_EQ(brand_options()[0].label, "Other / not sure");
    EXPECT_EQ(brand_options()[0].value, Brand::Generic);
    EXPECT_EQ(brand_options()[4].label, "Simmons / Donner / Millenium");
}

TEST(Controls, ATextFieldEditsItsString)
{
    test::ImGuiHarness gui;
    std::string search;
    Response r;
    // `r` is overwritten on each frame and so holds the answer of the latest one. `changed` is
    // therefore read right after the frame that takes in the typed text.
    const auto body = in_window([&] { r = text_field("search", search, "Find a pad or MIDI note", 185.0f); });
    // The click puts the text cursor in the field. Without it the typed characters would have
    // nowhere to go.
    ASSERT_TRUE(gui.click_item("search", body));
    EXPECT_FLOAT_EQ(gui.item_rect("search")->size().x, 185.0f);
    EXPECT_FLOAT_EQ(gui.item_rect("search")->size().y, 32.0f);
    gui.type_text("snare");
    gui.frame(body);
    EXPECT_TRUE(r.changed);
    EXPECT_EQ(search, "snare");
}

TEST(Controls, ADragValueMovesWithinItsRangeAndOnlyWhenDragged)
{
    test::ImGuiHarness gui;
    uint8_t threshold = 120;
    bool changed = false;
    // The call has to stand left of `||`. Written the other way round, the control would no longer
    // be drawn once `changed` is true, and the drag would break off halfway.
    const auto body = in_window([&] { changed = drag_u8("threshold", threshold, 0, 127).changed || changed; });
    gui.frame(body);
    const auto rect = gui.item_rect("threshold");
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->size().y, 32.0f);
    // An idle frame must neither report a change nor touch the value.
    gui.frame(body);
    EXPECT_FALSE(changed);
    EXPECT_EQ(threshold, 120);
    // The pointer gets a frame of its own over the control before the button goes down, so the
    // press begins on a hovered item.
    gui.mouse_move(rect->center());
    gui.frame(body);
    gui.mouse_down();
    gui.frame(body);
    // Ten steps of 10 px pull 100 px to the right, while the value has only 7 left before its top
    // (120 to 127). The drag thus runs well past the end and shows that the value is held there.
    for (int i = 1; i <= 10; ++i) {
        gui.mouse_move({rect->center().x + 10.0f * static_cast<float>(i), rect->center().y});
        gui.frame(body);
    }
    gui.mouse_up();
    gui.frame(body);
    EXPECT_TRUE(changed);
    EXPECT_EQ(threshold, 127);  // held at the top of its range
}

TEST(Controls, ASectionOpensAndClosesAndRemembers)
{
    test::ImGuiHarness gui;
    bool open = false;
    // The second argument stays false on every frame, yet the section stays open after a click. It
    // gives only the starting state; the section keeps the later state itself, and `open` just
    // receives it.
    const auto body = in_window([&] { open = collapsing_section("Advanced", false); });
    gui.frame(body);
    EXPECT_FALSE(open);
    ASSERT_TRUE(gui.click_item("Advanced", body));
    EXPECT_TRUE(open);
    // A frame without input in between shows that the open state lasts beyond the frame of the
    // click.
    gui.frame(body);
    EXPECT_TRUE(open);
    ASSERT_TRUE(gui.click_item("Advanced", body));
    EXPECT_FALSE(open);
}

TEST(Controls, ASelectedEntryIsWhiteOnTheAccentFill)
{
    test::ImGuiHarness gui;
    const Palette& p = apply_palette(false);
    int white = 0, fill = 0;
    gui.frame(in_window([&] {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        // The draw list may already hold vertices of the window itself, so counting starts at the
        // first one the entries add.
        const int from = dl->VtxBuffer.Size;
        selectable_entry("Off", true);
        selectable_entry("Port", false);
        for (int i = from; i < dl->VtxBuffer.Size; ++i) {
            // The comparison adds 0 or 1. It needs the exact colour, alpha included, so the
            // transparent edge vertices of anti-aliased shapes do not count.
            white += dl->VtxBuffer[i].col == static_cast<ImU32>(kWhite);
            fill += dl->VtxBuffer[i].col == static_cast<ImU32>(p.accent_fill);
        }
    }));
    EXPECT_GT(white, 0);
    EXPECT_GT(fill, 0);
    EXPECT_FLOAT_EQ(gui.item_rect("Off")->size().y, 32.0f);
}

TEST(Controls, HoverTextShowsOnADisabledButton)
{
    test::ImGuiHarness gui;
    const auto body = in_window([&] {
        icon_button(IconKind::RecordDot, "Record", ButtonKind::DangerIcon, false);
        // The hover text belongs to the item drawn just before it. An item placed between the two
        // lines would take it over.
        hover_text("Connect a MIDI input on Live monitor first");
    });
    gui.frame(body);
    // ImGui gives its first tooltip window this name and creates it only when a tooltip is first
    // shown, so null means that none has appeared yet.
    EXPECT_EQ(ImGui::FindWindowByName("##Tooltip_00"), nullptr);
    gui.mouse_move(gui.item_rect("Record")->center());
    gui.frame(body);
    // `WasActive` is copied from `Active` when a frame starts, so after this second frame it tells
    // whether the tooltip was shown in the first.
    gui.frame(body);
    ImGuiWindow* tooltip = ImGui::FindWindowByName("##Tooltip_00");
    ASSERT_NE(tooltip, nullptr);
    EXPECT_TRUE(tooltip->WasActive);
}

TEST(Controls, ALinkIsClickedWithTheHandOverIt)
{
    test::ImGuiHarness gui;
    int clicks = 0;
    const auto body = in_window([&] { clicks += text_link("View results").clicked; });
    gui.frame(body);
    gui.mouse_move(gui.item_rect("View results")->center());
    gui.frame(body);
    // ImGui resets the cursor shape at the start of a frame, so after the frame it still holds
    // what the link asked for.
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Hand);
    ASSERT_TRUE(gui.click_item("View results", body));
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace stickwise::ui
