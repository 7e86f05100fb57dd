// The page header: the status chip, which buttons the bar shows in each state, what they do, and
// the narrow page area below 835 px.
#include "app/shell/recording_bar.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "app/open_files.h"
#include "app/shell/page_frame.h"
#include "shell_fixture.h"
#include "support/fake_connection.h"

namespace stickwise {
namespace {

using namespace std::chrono_literals;
using ui::ButtonKind;

// Part seconds are cut off, not rounded: 67.999 s gives 01:07. A negative time counts as zero, and
// minutes run on past the hour, so 61 min 5 s reads 61:05.
TEST(RecordingChip, MinutesSecondsAndHits)
{
    EXPECT_EQ(recording_chip_text(67s + 999ms, 42), "01:07   42 hits");
    EXPECT_EQ(recording_chip_text(0s, 0), "00:00   0 hits");
    EXPECT_EQ(recording_chip_text(-3s, 0), "00:00   0 hits");
    EXPECT_EQ(recording_chip_text(61min + 5s, 12345), "61:05   12345 hits");
}

// One row of the table below: the state to set up, down to narrow, then the chip and buttons
// expected for it. The rows are filled by position, so moving a field changes the meaning of each
// row.
struct BarCase {
    const char* what;
    bool demo = false;
    bool recording = false;
    bool connected = false;
    bool take = false;
    bool unsaved = false;
    bool narrow = false;
    std::string chip;
    // A pointer to a palette member instead of a colour, so a row names the role and the test
    // looks it up in the palette in use.
    ui::Color ui::Palette::*chip_color;
    std::vector<std::tuple<std::string, ButtonKind, bool, std::string>> buttons;  // rightmost first
};

TEST(RecordingBar, ButtonsAndChipOfEachState)
{
    const std::string rec_hint_on = "Start a new recording";
    const std::string rec_hint_off = "Connect a MIDI input on Live monitor first";
    const std::string open_hint = "Open a Stickwise JSON recording";
    const std::string save_hint = "Save recording as JSON";
    // The flags stand in the order demo, recording, connected, take, unsaved, narrow. The rows
    // also show which state wins: the demo has a take and the recording row an unsaved one, yet
    // each shows a single button.
    const BarCase cases[] = {
        {"demo", true, false, false, true, false, false, "Demo", &ui::Palette::accent,
         {{"Exit demo", ButtonKind::Secondary, true, ""}}},
        {"recording", false, true, true, true, true, false, "01:07   42 hits", &ui::Palette::bad,
         {{"Stop", ButtonKind::Danger, true, ""}}},
        {"disconnected", false, false, false, false, false, false, "Disconnected", &ui::Palette::text_muted,
         {{"Record", ButtonKind::DangerIcon, false, rec_hint_off}, {"Open recording", ButtonKind::Secondary, true, open_hint}}},
        {"connected", false, false, true, false, false, false, "Connected", &ui::Palette::good,
         {{"Record", ButtonKind::DangerIcon, true, rec_hint_on}, {"Open recording", ButtonKind::Secondary, true, open_hint}}},
        {"unsaved take", false, false, true, true, true, false, "Connected", &ui::Palette::good,
         {{"Record", ButtonKind::DangerIcon, true, rec_hint_on},
          {"Save recording", ButtonKind::Primary, true, save_hint},
          {"Open recording", ButtonKind::Secondary, true, open_hint}}},
        {"saved take, narrow", false, false, false, true, false, true, "Disconnected", &ui::Palette::text_muted,
         {{"Record", ButtonKind::DangerIcon, false, rec_hint_off},
          {"##Save recording", ButtonKind::Secondary, true, save_hint},
          {"Open", ButtonKind::Secondary, true, open_hint}}},
    };
    const ui::Palette& p = ui::apply_palette(true);
    // A made-up time well past the clock's zero, so that now - 67s stays positive.
    const MonoClock::time_point now = MonoClock::time_point{} + 1000h;
    for (const BarCase& c : cases) {
        SCOPED_TRACE(c.what);
        AppState state(Settings{});
        if (c.connected) state.midi = test::fake_connection();
        if (c.take) state.recording = Recording{};
        state.unsaved_take = c.unsaved;
        // A start 67 s ago and 42 hits give the "01:07   42 hits" of the recording row.
        if (c.recording) {
            state.recording_start = now - 67s;
            state.hits_while_recording = 42;
        }
        const HeaderChip chip = header_chip(state, c.demo, now, p);
        EXPECT_EQ(chip.text, c.chip);
        EXPECT_EQ(chip.color, p.*c.chip_color);

        // In the narrow row "Save recording" becomes "##Save recording": ImGui doesn't draw what
        // follows "##" but still uses it as the id, so the button is found without a visible
        // label.
        const auto buttons = recording_bar_buttons(state, c.demo, c.narrow);
        // Guards the indexing below, and fails when a state shows a button too many.
        ASSERT_EQ(buttons.size(), c.buttons.size());
        for (size_t i = 0; i < buttons.size(); ++i) {
            const auto& [label, kind, enabled, hover] = c.buttons[i];
            EXPECT_EQ(buttons[i].label, label);
            EXPECT_EQ(buttons[i].kind, kind) << label;
            EXPECT_EQ(buttons[i].enabled, enabled) << label;
            EXPECT_EQ(buttons[i].hover_text, hover) << label;
        }
    }
}

// TEST_F needs a class derived from testing::Test; ShellFixture adds the App, the harness and the
// fake desktop, built anew for each test.
class BarActions : public testing::Test, public test::ShellFixture {};

TEST_F(BarActions, RecordStartsAtNowOrWaitsForTheUnsavedTake)
{
    AppState& state = app->main;
    state.midi = test::fake_connection();
    state.page = kResultsPage;
    // An old message, put there so that the test can see recording clear it.
    set_toast(state, "Saved take.json", ToastKind::Success);
    const PageEnv env = desktop.env(gui.now());
    run_bar_action(state, env, BarAction::Record);
    // No frame runs between making env and this check, so both read the same time and can be
    // compared exactly.
    EXPECT_EQ(state.recording_start, gui.now());
    // The flag shared with the connection has to change together with the state's own start time.
    EXPECT_TRUE(state.midi->shared->recording.load());
    EXPECT_FALSE(state.toast.has_value());
    EXPECT_EQ(state.page, kLiveMonitorPage);

    // A second state with an unsaved take: the same action now starts nothing and is kept as
    // pending, so the take isn't overwritten.
    AppState other(Settings{});
    other.midi = test::fake_connection();
    other.recording = Recording{};
    other.unsaved_take = true;
    run_bar_action(other, env, BarAction::Record);
    EXPECT_FALSE(other.is_recording());
    EXPECT_FALSE(other.midi->shared->recording.load());
    ASSERT_TRUE(other.pending_action.has_value());
    EXPECT_EQ(other.pending_action->kind, PendingAction::Kind::Record);
}

TEST_F(BarActions, OpenRecordingAsksForOneJsonFile)
{
    std::vector<std::string> filters;
    // Captured by reference in the dialog below, so a later assignment changes what the next call
    // answers. The three answers used are a path, no path and an error.
    platform::DialogResult answer = std::optional<std::filesystem::path>("kit.txt");
    desktop.services.open_dialog = [&](const platform::FileFilter& f) {
        // Packs the filter's name, first extension and number of extensions into one string, so a
        // single comparison checks all three.
        filters.push_back(f.name + " " + f.extensions.at(0) + " " + std::to_string(f.extensions.size()));
        return answer;
    };
    AppState state(Settings{});
    run_bar_action(state, desktop.env(gui.now()), BarAction::Open);
    EXPECT_EQ(filters, std::vector<std::string>{"Stickwise recording json 1"});
    ASSERT_TRUE(state.toast.has_value());  // handed on as a one-path list, refused like a dropped file
    EXPECT_EQ(state.toast->text, kRefusedFileMessage);

    // Cleared first, so that an empty toast afterwards proves that a cancelled dialog says
    // nothing.
    state.toast.reset();
    answer = std::optional<std::filesystem::path>();
    run_bar_action(state, desktop.env(gui.now()), BarAction::Open);
    EXPECT_FALSE(state.toast.has_value());

    // Without a dialog tool the drummer is told why nothing opened.
    answer = make_error(std::string(platform::kNoDialogToolMessage));
    run_bar_action(state, desktop.env(gui.now()), BarAction::Open);
    ASSERT_TRUE(state.toast.has_value());
    EXPECT_EQ(state.toast->text, platform::kNoDialogToolMessage);
    EXPECT_EQ(state.toast->kind, ToastKind::Error);
}

TEST(PageArea, NarrowBelow835)
{
    EXPECT_TRUE(narrow_page(834.9f));
    EXPECT_FALSE(narrow_page(835.0f));
    EXPECT_EQ(page_title_size(true), 24.0f);
    EXPECT_EQ(page_title_size(false), 28.0f);
}

// The limit of 835 applies to the page's inner width, after the sidebar and both margins. 1102 -
// 216 - 2 * 26 = 834 is narrow, while 1103 gives 835 and is not. At 900 the sidebar and margins
// shrink too: 900 - 184 - 2 * 16 = 684, still narrow.
TEST(PageArea, WindowsOf1102And1103)
{
    const struct { float width; const char* open; bool save_label; } cases[] = {
        {1102.0f, "Open", false},
        {1103.0f, "Open recording", true},
        {900.0f, "Open", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.width);
        test::ShellFixture shell({c.width, 800.0f});
        // A take brings up the save button, even though it isn't marked as unsaved.
        shell.app->main.recording = Recording{};
        shell.run();
        const auto open = shell.gui.item_rect(c.open);
        ASSERT_TRUE(open.has_value());
        const auto save = shell.gui.item_rect("##Save recording");
        const auto save_full = shell.gui.item_rect("Save recording");
        // Exactly one form of the button may be present, with or without its label.
        ASSERT_EQ(save.has_value(), !c.save_label);
        ASSERT_EQ(save_full.has_value(), c.save_label);
        if (save) {
            EXPECT_EQ(save->size().x, 36.0f);
        }
        // Right-aligned at the page area's inner edge, the bar's first button is the rightmost.
        const auto record = shell.gui.item_rect("Record");
        ASSERT_TRUE(record.has_value());
        const float margin = c.width < 1050.0f ? 16.0f : 26.0f;
        EXPECT_FLOAT_EQ(record->max.x, c.width - margin);
        // The top margin of 16 plus 23.5 puts the centre at 39.5.
        EXPECT_FLOAT_EQ(record->center().y, 16.0f + 47.0f / 2.0f);
        const ImVec2 save_min = (save ? *save : *save_full).min;
        const ImVec2 save_max = (save ? *save : *save_full).max;
        // Going left from Record come save and then open, each 9 pixels from the next.
        EXPECT_FLOAT_EQ(save_max.x + 9.0f, record->min.x);
        EXPECT_FLOAT_EQ(open->max.x + 9.0f, save_min.x);
        // No input is connected here, so Record is drawn but can't be pressed.
        EXPECT_FALSE(record->enabled);
    }
}

// The scroll position of the page shown in the last frame.
float shown_page_scroll_y()
{
    const ImGuiContext& g = *GImGui;
    for (const ImGuiWindow* w : g.Windows) {
        // Top-level windows have no parent, so the null check has to come before the name is read.
        const bool in_page_area = w->ParentWindow != nullptr && std::string_view(w->ParentWindow->Name) == "##page_area";
        // ImGui keeps the windows of pages shown earlier in its list; the frame number picks the
        // one drawn last.
        if (in_page_area && w->LastFrameActive == g.FrameCount) return w->Scroll.y;
    }
    // GoogleTest's ASSERT macros need a void function, so this records the failure and returns a
    // value no real scroll position has.
    ADD_FAILURE() << "no page scroll area";
    return -1.0f;
}

TEST(PageArea, EachPageKeepsItsOwnScrollPosition)
{
    test::ShellFixture shell({900.0f, 600.0f});
    shell.app->main.page = kHelpPage;
    shell.run();
    shell.run();  // the scroll area knows its content's height from the frame before
    // The wheel scrolls the window under the pointer; x = 500 is right of the 184 wide sidebar. A
    // negative wheel value scrolls down.
    shell.gui.mouse_move({500.0f, 400.0f});
    ImGui::GetIO().MouseWheel = -3.0f;
    shell.run();
    const float help = shown_page_scroll_y();
    ASSERT_GT(help, 0.0f);
    shell.app->main.page = kSettingsPage;
    shell.run();
    // Had the pages shared one scroll position, Settings would open at the offset left by Help.
    EXPECT_EQ(shown_page_scroll_y(), 0.0f);
    shell.app->main.page = kHelpPage;
    shell.run();
    EXPECT_EQ(shown_page_scroll_y(), help);
}

TEST(PageArea, DemoShowsOnlyExitDemo)
{
    test::ShellFixture shell;
    // The request is handled within this frame; the second run then draws the bar with the demo in
    // place.
    shell.app->main.demo_toggle_requested = true;
    shell.run();
    ASSERT_TRUE(shell.app->demo.has_value());
    shell.run();
    EXPECT_TRUE(shell.gui.item_rect("Exit demo").has_value());
    // item_rect() finds nothing for these labels, which is how the test sees that the buttons were
    // not drawn.
    EXPECT_FALSE(shell.gui.item_rect("Record").has_value());
    EXPECT_FALSE(shell.gui.item_rect("Open recording").has_value());
    ASSERT_TRUE(shell.click("Exit demo"));
    EXPECT_FALSE(shell.app->demo.has_value());
}

}  // namespace
}  // namespace stickwise
