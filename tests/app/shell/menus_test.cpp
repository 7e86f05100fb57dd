// The thru and export menus: which entry is selected, what choosing one writes, and each export
// run once with the menu closed first.
#include "app/shell/menus.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include "app/demo.h"
#include "app/results.h"
#include "design/widgets.h"
#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"

namespace stickwise {
namespace {

using Ports = std::vector<std::string>;

// "Off" comes first and the ports follow in the order given. "Off" is selected for an empty
// setting; a named port that isn't in the list leaves every entry unselected, "Off" included, so
// the menu doesn't pretend that the setting was cleared.
TEST(ThruMenu, Entries)
{
    const struct { std::string thru; Ports ports; std::vector<std::pair<std::string, bool>> entries; } cases[] = {
        {"", {}, {{"Off", true}}},
        {"loopMIDI", {}, {{"Off", false}}},
        {"loopMIDI", {"Microsoft GS", "loopMIDI"}, {{"Off", false}, {"Microsoft GS", false}, {"loopMIDI", true}}},
        {"gone", {"loopMIDI"}, {{"Off", false}, {"loopMIDI", false}}},  // a vanished port selects nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.thru);
        const auto entries = thru_entries(c.thru, c.ports);
        // Both lists are read by the same index below, so a different length has to end the test
        // here.
        ASSERT_EQ(entries.size(), c.entries.size());
        for (size_t i = 0; i < entries.size(); ++i) {
            EXPECT_EQ(entries[i].label, c.entries[i].first);
            EXPECT_EQ(entries[i].selected, c.entries[i].second) << i;
        }
    }
}

// A window with a button that opens the menu below it.
class MenuTest : public testing::Test {
protected:
    // Returns one frame's drawing, to be run as often as the harness needs. id, width and menu are
    // copied into it, so it can outlive this call; what the menu itself captured by reference,
    // such as settings and ports, still has to live as long as the drawing is used.
    std::function<void()> body(const char* id, float width, std::function<void()> menu)
    {
        return [=, this] {
            ImGui::SetNextWindowPos({20.0f, 20.0f});
            ImGui::SetNextWindowSize({600.0f, 400.0f});
            ImGui::Begin("test");
            // The menu is placed by the last item, so nothing may be drawn between this button and
            // the call below.
            const bool open = ui::icon_button(ui::IconKind::Export, "Open menu", ui::ButtonKind::Secondary).clicked;
            menu_below_last_item(id, open, width, menu);
            // ImGui derives a pop-up's id from the current window, so this has to be asked before
            // End(). Asked after the menu is drawn, it already sees a pop-up that was closed by a
            // choice in this frame.
            popup_open_ = ImGui::IsPopupOpen(id);
            ImGui::End();
        };
    }
    // Whether the menu was still open at the end of the last frame drawn.
    bool popup_open_ = false;
    test::ImGuiHarness gui_;
};

TEST_F(MenuTest, ThruChoosesAPortOrOff)
{
    Settings settings;
    // Starts on a port that isn't in the list, so both clicks have to change the setting to pass.
    settings.midi_thru = "gone";
    const Ports ports = {"Microsoft GS", "loopMIDI"};
    const auto draw = body("thru", kThruMenuWidth, [&] { thru_menu(settings, ports); });
    ASSERT_TRUE(gui_.click_item("Open menu", draw));
    EXPECT_TRUE(popup_open_);
    ASSERT_TRUE(gui_.click_item("loopMIDI", draw));
    EXPECT_EQ(settings.midi_thru, "loopMIDI");

    // The test accepts a menu that closes on a choice and one that stays open; it is opened again
    // just if needed.
    if (!popup_open_) {
        ASSERT_TRUE(gui_.click_item("Open menu", draw));
    }
    ASSERT_TRUE(gui_.click_item("Off", draw));
    EXPECT_EQ(settings.midi_thru, "");
}

// Compares the pop-up's window with the rectangles of its button and its first entry, all from the
// same frame.
TEST_F(MenuTest, PopupSitsBelowItsButtonWithEightPixelsOfPadding)
{
    Settings settings;
    const Ports ports = {"loopMIDI"};
    const auto draw = body("thru", kThruMenuWidth, [&] { thru_menu(settings, ports); });
    ASSERT_TRUE(gui_.click_item("Open menu", draw));
    gui_.frame(draw);  // a pop-up is measured on the frame it opens and shown from the next
    const auto button = gui_.item_rect("Open menu");
    const auto off = gui_.item_rect("Off");
    ASSERT_TRUE(button && off);
    // The last entry of the open pop-up stack is the topmost pop-up. The check of "Off" above
    // comes first, as it shows that the menu was drawn.
    const ImGuiWindow* popup = ImGui::GetCurrentContext()->OpenPopupStack.back().Window;
    ASSERT_NE(popup, nullptr);
    // Size is the window's outer size, so the 268 includes the padding on both sides.
    EXPECT_EQ(popup->Size.x, 268.0f);
    EXPECT_EQ(popup->Pos.x, button->min.x);
    // Half a pixel of slack allows for a rounded position: a button ending at 52.4 and a pop-up at
    // 52.0 pass, as 52.0 is above 51.9.
    EXPECT_GT(popup->Pos.y, button->max.y - 0.5f);
    EXPECT_EQ(off->min.x, popup->Pos.x + 8.0f);
}

TEST_F(MenuTest, ExportRunsEachActionOnceAndCloses)
{
    AppState state = start_demo(false, false);
    state.page = kResultsPage;
    // The export needs an analysis, so the results are computed before the menu is drawn for the
    // first time.
    recompute_results(state);
    ASSERT_TRUE(state.analysis);
    test::FakeDesktop desktop;
    std::vector<std::string> asked;
    std::vector<std::string> clipboard;
    // Notes the proposed name and answers with no path, so the test can check the question without
    // choosing a file to write.
    desktop.services.export_desktop.save_dialog = [&](const platform::FileFilter&, std::string_view name) {
        asked.emplace_back(name);
        return platform::DialogResult(std::nullopt);
    };
    desktop.services.export_desktop.set_clipboard = [&](const std::string& text) { clipboard.push_back(text); };
    const auto draw = body("export", kExportMenuWidth, [&] { export_menu(state, desktop.env(gui_.now())); });

    ASSERT_TRUE(gui_.click_item("Open menu", draw));
    // One click turns the option off, so it starts on. "Copy report" is then clicked without
    // opening the menu again, which works just if the option leaves the menu open.
    ASSERT_TRUE(gui_.click_item("Include raw hits", draw));
    EXPECT_FALSE(state.include_raw_hits);
    ASSERT_TRUE(gui_.click_item("Copy report", draw));
    EXPECT_FALSE(popup_open_);
    ASSERT_EQ(clipboard.size(), 1u);
    // The option has to reach the copied text, not just the state.
    EXPECT_EQ(clipboard[0].find("RAW HITS"), std::string::npos);
    EXPECT_EQ(state.toast->text, "Report copied to clipboard.");

    const struct { const char* label; const char* proposed; } saves[] = {
        {"Save report (.txt)", "stickwise-report.txt"},
        {"Export hits (.csv)", "stickwise-hits.csv"},
    };
    for (const auto& s : saves) {
        SCOPED_TRACE(s.label);
        // Emptied for each entry, so the comparison below proves that this click asked exactly
        // once.
        asked.clear();
        ASSERT_TRUE(gui_.click_item("Open menu", draw));
        ASSERT_TRUE(popup_open_);
        ASSERT_TRUE(gui_.click_item(s.label, draw));
        EXPECT_EQ(asked, std::vector<std::string>{s.proposed});
        EXPECT_FALSE(popup_open_);
    }
    // Still the one copy from above: neither save may write to the clipboard.
    EXPECT_EQ(clipboard.size(), 1u);
}

}  // namespace
}  // namespace stickwise
