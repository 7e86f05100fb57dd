// The sidebar and the page area tile the window; below 1050 points both get narrower.
#include "app/shell/panels.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include "app/shell/page_title.h"
#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"

namespace stickwise {
namespace {

// The pair 1049.9 and 1050.0 pins the limit: exactly 1050 is already wide. The vertical margins
// are the same in both layouts.
TEST(PanelLayout, NarrowBelow1050)
{
    const struct { float width; bool narrow; float sidebar; float side_margin; float page_margin; } cases[] = {
        {900.0f, true, 184.0f, 10.0f, 16.0f},
        {1049.9f, true, 184.0f, 10.0f, 16.0f},
        {1050.0f, false, 216.0f, 16.0f, 26.0f},
        {1220.0f, false, 216.0f, 16.0f, 26.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        const PanelLayout l = panel_layout(c.width);
        EXPECT_EQ(l.narrow, c.narrow);
        EXPECT_EQ(l.sidebar_width, c.sidebar);
        EXPECT_EQ(l.sidebar_margin_x, c.side_margin);
        EXPECT_EQ(l.sidebar_margin_y, 20.0f);
        EXPECT_EQ(l.central_margin_x, c.page_margin);
        EXPECT_EQ(l.central_margin_y, 16.0f);
    }
}

// One wide and one narrow window, each with its own harness, so no window state carries over
// between the sizes.
TEST(Panels, TileTheWindow)
{
    for (const ImVec2 size : {ImVec2{1220.0f, 800.0f}, ImVec2{900.0f, 600.0f}}) {
        SCOPED_TRACE(size.x);
        test::ImGuiHarness gui(size);
        AppState state(Settings{});
        state.page = kSettingsPage;
        test::FakeDesktop desktop;
        gui.frame([&] { draw_panels(state, desktop.env(gui.now())); });
        // ImGui knows a window by name once it has been drawn, so the frame above has to come
        // first.
        const ImGuiWindow* side = ImGui::FindWindowByName("##sidebar");
        const ImGuiWindow* page = ImGui::FindWindowByName("##page_area");
        ASSERT_NE(side, nullptr);
        ASSERT_NE(page, nullptr);
        const float sidebar = size.x < 1050.0f ? 184.0f : 216.0f;
        EXPECT_EQ(side->Pos.x, 0.0f);
        EXPECT_EQ(side->Size.x, sidebar);
        EXPECT_EQ(side->Size.y, size.y);
        // The page starts where the sidebar ends and takes the rest: 216 + 1004 = 1220 when wide,
        // 184 + 716 = 900 when narrow.
        EXPECT_EQ(page->Pos.x, sidebar);
        EXPECT_EQ(page->Size.x, size.x - sidebar);
        EXPECT_EQ(page->WindowPadding.x, size.x < 1050.0f ? 16.0f : 26.0f);
        EXPECT_EQ(page->WindowPadding.y, 16.0f);
    }
}

TEST(PageTitle, Names)
{
    const char* names[] = {"Live monitor", "Bindings", "Results", "Song check", "Settings", "Help"};
    // Ties each page number to its name by position, so reordering the pages breaks this test.
    for (uint8_t page = 0; page < std::size(names); ++page) EXPECT_EQ(page_name(page), names[page]);
    // 6 is the first number past the list and 255 the largest a uint8_t holds; both fall back to
    // the name of page 0.
    EXPECT_EQ(page_name(6), "Live monitor");
    EXPECT_EQ(page_name(255), "Live monitor");
}

}  // namespace
}  // namespace stickwise
