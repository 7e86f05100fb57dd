// The empty-state card: "Live monitor" always, "Try demo" only where it would start the demo.
#include "app/shell/empty_state.h"

#include <gtest/gtest.h>

#include "support/fake_connection.h"
#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"

namespace stickwise {
namespace {

// A connected kit or a running demo is each enough to hide "Try demo", while "Live monitor" has to
// work in all three cases.
TEST(PageEmptyState, TryDemoOnlyWhileNothingIsConnectedAndNoDemoRuns)
{
    const struct { bool connected; bool demo; bool try_demo; } cases[] = {
        {false, false, true},
        {true, false, false},
        {false, true, false},  // in the demo the toggle would end it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.connected << c.demo);
        // Harness and state are made anew for each case, so a page change or demo request from one
        // cannot reach the next.
        test::ImGuiHarness gui;
        test::FakeDesktop desktop;
        AppState state(Settings{});
        state.page = kResultsPage;
        // The connection is part of the state, whereas the running demo is told to the page
        // through its environment.
        if (c.connected) state.midi = test::fake_connection();
        // Captures by reference and is called again by each click_item, so it draws the state as
        // the last click left it.
        const auto draw = [&] {
            ImGui::SetNextWindowPos({0.0f, 0.0f});
            ImGui::SetNextWindowSize({800.0f, 600.0f});
            ImGui::Begin("page");
            page_empty_state(state, desktop.env(gui.now(), c.demo), ui::IconKind::BarChart, "No results yet",
                             "Record a take or open a recording to see what your kit sends.");
            ImGui::End();
        };
        gui.frame(draw);
        EXPECT_EQ(gui.item_rect("Try demo").has_value(), c.try_demo);
        if (c.try_demo) {
            ASSERT_TRUE(gui.click_item("Try demo", draw));
            // The click only raises a request for others to act on: the demo is not started here
            // and the page stays the same.
            EXPECT_TRUE(state.demo_toggle_requested);
            EXPECT_EQ(state.page, kResultsPage);
        }
        ASSERT_TRUE(gui.click_item("Live monitor", draw));
        EXPECT_EQ(state.page, kLiveMonitorPage);
        // The card's 30 px margin inside the window's own.
        const auto live = gui.item_rect("Live monitor");
        EXPECT_EQ(live->min.x, ImGui::GetStyle().WindowPadding.x + 30.0f);
    }
}

}  // namespace
}  // namespace stickwise
