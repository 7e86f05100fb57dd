// The sidebar: tab colours by hover and selection, the bottom part anchored to the bottom edge, the
// demo card only while it can start the demo, and the dot on "Results" while a take is unsaved.
#include "app/shell/sidebar.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include "shell_fixture.h"
#include "support/fake_connection.h"

namespace stickwise {
namespace {

TEST(NavTab, ColoursAtRestHoveredAndCurrent)
{
    const ui::Palette& p = ui::apply_palette(true);
    const struct { float hover; float current; ui::Color fg; ui::Color fill; } cases[] = {
        {0.0f, 0.0f, p.text_muted, p.surface},  // invisible against the sidebar
        {1.0f, 0.0f, p.text, p.control},
        {0.0f, 1.0f, p.accent, ui::rgb(0x312F46)},
        {1.0f, 1.0f, p.accent, ui::rgb(0x312F46)},
        {-1.0f, 2.0f, p.accent, ui::rgb(0x312F46)},  // animation values are clamped
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.hover << " " << c.current);
        const NavTabColors colors = nav_tab_colors(p, c.hover, c.current);
        EXPECT_EQ(colors.foreground, c.fg);
        EXPECT_EQ(colors.fill, c.fill);
    }
}

TEST(Sidebar, FooterHeights)
{
    EXPECT_EQ(sidebar_footer_height(true, false), 255.0f);
    EXPECT_EQ(sidebar_footer_height(true, true), 242.0f);
    EXPECT_EQ(sidebar_footer_height(false, false), 154.0f);
    EXPECT_EQ(sidebar_footer_height(false, true), 154.0f);
}

// Whether the window's draw list holds a vertex of that colour inside the rectangle.
bool painted(const char* window_name, ImRect where, ui::Color color)
{
    const ImGuiWindow* window = ImGui::FindWindowByName(window_name);
    if (window == nullptr) return false;
    for (const ImDrawVert& v : window->DrawList->VtxBuffer) {
        if (v.col == static_cast<ImU32>(color) && where.Contains(v.pos)) return true;
    }
    return false;
}

TEST(Sidebar, TheDemoCardAtBothWidths)
{
    const struct { ImVec2 window; float height; float top; } cases[] = {
        {{1049.0f, 800.0f}, 71.0f, 800.0f - 20.0f - 242.0f},
        {{1050.0f, 800.0f}, 84.0f, 525.0f},
        {{900.0f, 600.0f}, 71.0f, 338.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.window.x);
        test::ShellFixture shell(c.window);
        shell.run();
        const auto card = shell.gui.item_rect("Try demo##card");
        ASSERT_TRUE(card.has_value());
        EXPECT_EQ(card->size().y, c.height);
        EXPECT_EQ(card->min.y, c.top);
        const float sidebar = c.window.x < 1050.0f ? 184.0f : 216.0f;
        const float margin = c.window.x < 1050.0f ? 10.0f : 16.0f;
        EXPECT_EQ(card->min.x, margin);
        EXPECT_EQ(card->max.x, sidebar - margin);
        const auto dark = shell.gui.item_rect("Dark");
        ASSERT_TRUE(dark.has_value());
        EXPECT_EQ(dark->max.y, c.window.y - 20.0f - 3.0f);  // the segment sits 3 px inside the switch
    }
}

TEST(Sidebar, OnlyTheDemoCardGoesWhenConnectedOrInTheDemo)
{
    for (const bool in_demo : {false, true}) {
        SCOPED_TRACE(in_demo);
        test::ShellFixture shell;
        shell.run();
        const auto settings_tab = shell.gui.item_rect("Settings##tab");
        const auto help_tab = shell.gui.item_rect("Help##tab");
        ASSERT_TRUE(settings_tab && help_tab);
        if (in_demo) {
            shell.app->main.demo_toggle_requested = true;
            shell.run();
            ASSERT_TRUE(shell.app->demo.has_value());
        } else {
            shell.app->main.midi = test::fake_connection();
        }
        shell.run();
        EXPECT_FALSE(shell.gui.item_rect("Try demo##card").has_value());
        ASSERT_TRUE(shell.gui.item_rect("Settings##tab").has_value());
        EXPECT_EQ(shell.gui.item_rect("Settings##tab")->min.y, settings_tab->min.y);
        EXPECT_EQ(shell.gui.item_rect("Help##tab")->min.y, help_tab->min.y);
        EXPECT_TRUE(shell.gui.item_rect("Light").has_value());
    }
}

TEST(Sidebar, TryDemoStartsTheDemoAndTabsSelectTheirPage)
{
    test::ShellFixture shell;
    ASSERT_TRUE(shell.click("Bindings##tab"));
    EXPECT_EQ(shell.app->main.page, kBindingsPage);
    ASSERT_TRUE(shell.click("Help##tab"));
    EXPECT_EQ(shell.app->main.page, kHelpPage);
    ASSERT_TRUE(shell.click("Help##tab"));  // the current tab leaves it as it is
    EXPECT_EQ(shell.app->main.page, kHelpPage);
    ASSERT_TRUE(shell.click("Dark"));
    EXPECT_TRUE(shell.app->main.settings.dark_mode);
    ASSERT_TRUE(shell.click("Try demo##card"));
    ASSERT_TRUE(shell.app->demo.has_value());
    // The replay starts at the frame's instant, not the clock's.
    ASSERT_TRUE(shell.app->demo->replay.has_value());
    EXPECT_EQ(shell.app->demo->replay->started, shell.gui.last_frame().now);
}

// The switch is drawn before the page area brings the results up to date: the theme alone must not
// run the song check again, which would also move the timeline back to the song's start.
TEST(Sidebar, TheThemeSwitchKeepsTheResultsOfAReviewPage)
{
    test::ShellFixture shell;
    ASSERT_TRUE(shell.click("Try demo##card"));
    ASSERT_TRUE(shell.app->demo.has_value());
    AppState& demo = *shell.app->demo;
    demo.page = kResultsPage;
    shell.run();
    const std::shared_ptr<const AnalysisResult> analysis = demo.analysis;
    ASSERT_TRUE(analysis);
    demo.timeline.start_s = 42.0;  // where the drummer scrolled the timeline to
    ASSERT_TRUE(shell.click("Dark"));
    shell.run();
    EXPECT_TRUE(demo.settings.dark_mode);
    EXPECT_TRUE(shell.app->main.settings.dark_mode);
    EXPECT_EQ(demo.analysis.get(), analysis.get());
    EXPECT_EQ(demo.timeline.start_s, 42.0);
}

TEST(Sidebar, TabLooksAndTheUnsavedDot)
{
    test::ShellFixture shell({1220.0f, 800.0f}, true);
    const ui::Palette& p = ui::apply_palette(true);
    shell.app->main.page = kResultsPage;
    shell.app->main.recording = Recording{};
    shell.app->main.unsaved_take = true;
    shell.run();
    const auto live = shell.gui.item_rect("Live monitor##tab");
    const auto results = shell.gui.item_rect("Results##tab");
    ASSERT_TRUE(live && results);
    EXPECT_TRUE(painted("##sidebar", {results->min, results->max}, ui::rgb(0x312F46)));
    const ImVec2 dot{results->max.x - 16.0f, results->center().y};
    EXPECT_TRUE(painted("##sidebar", {{dot.x - 4.5f, dot.y - 4.5f}, {dot.x + 4.5f, dot.y + 4.5f}}, p.warning));

    shell.gui.mouse_move(live->center());
    shell.run();
    shell.run();
    EXPECT_TRUE(painted("##sidebar", {live->min, live->max}, p.control));

    shell.app->main.unsaved_take = false;
    shell.run();
    EXPECT_FALSE(painted("##sidebar", {{dot.x - 4.5f, dot.y - 4.5f}, {dot.x + 4.5f, dot.y + 4.5f}}, p.warning));
}

}  // namespace
}  // namespace stickwise
