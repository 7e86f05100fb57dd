// The Bindings page: what it lists, and what its controls change in the settings and the live counts.
#include "app/setup/bindings_page.h"

#include <functional>
#include <memory>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "model/bindings.h"
#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"
#include "support/ui/page_window.h"

namespace stickwise {
namespace {

// A kick that the take hit, and a snare, the hi-hat pedal, a crash and a note outside the drum-note
// table that it did not; the lanes are confirmed.
struct BindingsPageFixture : ::testing::Test {
    test::ImGuiHarness gui{{1004.0f, 1400.0f}};
    test::FakeDesktop desktop;
    AppState state{Settings{}};
    // page() copies this when it is called, so a new width takes effect with the next page() call,
    // not in a callback made earlier.
    float width = 1004.0f;

    // Five notes are set up but only the kick has statistics, so it alone counts as hit. The lanes
    // start confirmed so that a test can see an edit withdraw the confirmation.
    BindingsPageFixture()
    {
        for (const uint8_t note : {uint8_t{36}, uint8_t{38}, uint8_t{44}, uint8_t{49}, uint8_t{60}})
            ensure_note_setup(state.settings, note);
        state.settings.notes[38].label = "Main snare";
        state.settings.notes[49].vel_threshold = 70;
        state.settings.bindings_confirmed = true;
        auto analysis = std::make_shared<AnalysisResult>();
        NoteStats kick;
        kick.note = 36;
        kick.hits = 12;
        kick.median = 87;
        analysis->note_stats = {kick};
        state.analysis = analysis;
        state.page = kBindingsPage;
    }

    // The table card is as wide as the window.
    std::function<void()> page(std::string* log = nullptr)
    {
        // The inner lambda asks for the environment and the time at each draw, while the log
        // pointer is only passed on; the string must live until the frame is drawn.
        return test::page_window({width, 1400.0f}, [this] { bindings_page(state, desktop.env(gui.now())); }, log);
    }

    std::string drawn_text()
    {
        std::string log;
        gui.frame(page(&log));
        return log;
    }

    // Draws a fresh frame first, so the rectangles match the current state and not the one before
    // the last edit. The tests index the result by row from the top, so it depends on the order in
    // which the page draws its rows.
    std::vector<test::ItemRect> all(std::string_view label)
    {
        gui.frame(page());
        return test::items_labelled(gui, label);
    }

    // Clicks the n-th widget of that label.
    void click_nth(std::string_view label, size_t n)
    {
        const auto found = all(label);
        // A fatal assertion leaves only this helper; the calling test goes on, with nothing
        // clicked.
        ASSERT_LT(n, found.size()) << label;
        gui.click(found[n].center(), page());
    }

    // Opens the lane list of the n-th row; the list takes its place a frame after it opens.
    void open_lane_list(size_t n)
    {
        click_nth("lane", n);
        gui.frame(page());
    }

    // The grid drawn in the last frame.
    const ImGuiTable* grid() const
    {
        // ImGui keeps tables of earlier frames in its pool, so the frame number is compared to
        // find one that was really drawn last. The result is null when the last frame had no
        // table, which is why callers assert on it before use.
        ImGuiContext& g = *GImGui;
        for (int n = 0; n < g.Tables.GetMapSize(); ++n)
            if (const ImGuiTable* t = g.Tables.TryGetMapData(n); t && t->LastFrameActive == g.FrameCount) return t;
        return nullptr;
    }
};

// Having no notes at all takes precedence over a search without matches: even with "snare" typed,
// the page offers the way out and hides the search field.
TEST_F(BindingsPageFixture, WithoutNotesOnlyTheEmptyState)
{
    state.settings.notes.clear();
    for (const char* search : {"", "snare"}) {
        state.bindings_search = search;
        gui.frame(page());
        EXPECT_TRUE(gui.item_rect("Live monitor")) << search;  // the empty state's way out
        EXPECT_FALSE(gui.item_rect("search")) << search;
        EXPECT_FALSE(gui.item_rect("lane")) << search;
    }
}

TEST_F(BindingsPageFixture, ASearchThatFindsNothingAndClear)
{
    state.bindings_search = "cowbell";
    const std::string text = drawn_text();
    EXPECT_NE(text.find("No matching notes. Try a different name or number."), std::string::npos);
    EXPECT_NE(text.find("Match each note to its lane in your game."), std::string::npos);  // the header card stays
    EXPECT_TRUE(all("lane").empty());
    ASSERT_TRUE(gui.click_item("Clear", page()));
    EXPECT_EQ(state.bindings_search, "");
    // One lane control for each of the five notes, so Clear brought back the whole list.
    EXPECT_EQ(all("lane").size(), 5u);
    EXPECT_FALSE(gui.item_rect("Clear"));  // only while there is a search

    // Spaces and upper case are ignored, which leaves the crash, note 49, as the only match.
    state.bindings_search = "  CRASH ";
    EXPECT_EQ(all("lane").size(), 1u);
}

// Rows are in piece order, so row 0 is the kick. Both another lane and no lane at all count as a
// change that withdraws the confirmation, which is why it is given again in between.
TEST_F(BindingsPageFixture, AnotherLaneNeedsConfirmingAgain)
{
    open_lane_list(0);  // the kick's
    ASSERT_TRUE(gui.click_item("Red (snare)", page()));
    EXPECT_EQ(state.settings.notes[36].lane, Lane::Red);
    EXPECT_FALSE(state.settings.bindings_confirmed);
    ASSERT_TRUE(gui.click_item("These lanes match my game", page()));
    EXPECT_TRUE(state.settings.bindings_confirmed);

    open_lane_list(0);
    ASSERT_TRUE(gui.click_item("Unbound", page()));
    EXPECT_EQ(state.settings.notes[36].lane, std::nullopt);
    EXPECT_FALSE(state.settings.bindings_confirmed);
}

// A threshold of 0 is a real value and not the same as having none, so code must test whether the
// optional is set and not whether the number is nonzero. Ticking the kick takes the count of
// threshold controls from one to two, and unticking brings it back to one.
TEST_F(BindingsPageFixture, OwnThresholdFromAGameThresholdOf0)
{
    state.settings.game_vel_threshold = 0;
    EXPECT_EQ(all("threshold").size(), 1u);  // only the crash has its own
    click_nth("##own", 0);
    EXPECT_EQ(state.settings.notes[36].vel_threshold, uint8_t{0});
    EXPECT_EQ(all("threshold").size(), 2u);
    click_nth("##own", 0);
    EXPECT_EQ(state.settings.notes[36].vel_threshold, std::nullopt);
    EXPECT_EQ(all("threshold").size(), 1u);
}

TEST_F(BindingsPageFixture, ForgetOnlyNotesWithoutHitsFromSettingsAndLiveCounts)
{
    // Note 60 gets a live hit too and can still be forgotten: the hits of the take decide, not the
    // live counts.
    for (const uint8_t note : {uint8_t{36}, uint8_t{60}})
        note_live_hit(state.live, LiveEvent{{}, 0.0, 9, note, 90, MidiKind::NoteOn});
    const auto forget = all("×");
    ASSERT_EQ(forget.size(), 4u);  // every note but the kick
    // The first button starts below the kick's lane control, so the kick's own row has none.
    EXPECT_GT(forget[0].min.y, all("lane")[0].max.y);
    // With the kick skipped, the buttons belong to 38, 44, 49 and 60, which makes index 3 note 60.
    click_nth("×", 3);  // note 60, last in piece order
    EXPECT_EQ(state.settings.notes.count(60), 0u);
    EXPECT_EQ(state.live.notes.count(60), 0u);
    EXPECT_EQ(state.live.piece_order, std::vector<uint8_t>{36});
    EXPECT_EQ(all("lane").size(), 4u);
}

TEST_F(BindingsPageFixture, HoverTexts)
{
    gui.frame(page());
    ASSERT_TRUE(grid());
    const float kick_row = all("lane")[0].center().y;
    // The name has no item of its own to ask for, so its position is put together from the left
    // edge of column 1 and the height of the kick's lane control.
    const float name_left = grid()->Columns[1].MinX;
    // The positions are taken once, before the mouse moves. They hold for all the cases because
    // hovering changes no settings and so no rows.
    const struct {
        const char* what;
        ImVec2 at;
        const char* text;
    } cases[] = {
        {"the kick's name", {name_left + 8.0f, kick_row}, "12 recorded hits · Median velocity 87"},
        {"its own threshold", all("##own")[0].center(), "Use a separate velocity threshold for this note"},
        {"forget the snare", all("×")[0].center(), "Forget this note"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        gui.mouse_move(c.at);
        gui.frame(page());
        gui.frame(page());  // a tooltip takes its text's size a frame after it opens
        // ImGui's internal name for its first tooltip window; the window object stays around after
        // closing, hence the extra check of Active.
        const ImGuiWindow* tip = ImGui::FindWindowByName("##Tooltip_00");
        ASSERT_TRUE(tip && tip->Active);
        // Measured with a wrap width of 24 font sizes, which has to match the wrapping of the
        // tooltip for the widths to agree.
        const ImVec2 text = ImGui::CalcTextSize(c.text, nullptr, false, ImGui::GetFontSize() * 24.0f);
        EXPECT_FLOAT_EQ(tip->ContentSize.x, text.x);  // the toolkit keeps no text of a tooltip, only its size
    }
}

TEST_F(BindingsPageFixture, ResetLanesAfterConfirming)
{
    // Notes 44 and 60 have no standard lane, so giving them one shows that a reset also unbinds
    // and does not merely fill gaps.
    state.settings.notes[44].lane = Lane::YellowCym;
    state.settings.notes[60].lane = Lane::Orange;
    state.settings.notes[36].lane = Lane::Red;
    // Taken after the lanes were altered: neither opening the question nor cancelling it may
    // change anything, and only the second round, ended with "Reset lanes", does.
    const Settings before = state.settings;

    ASSERT_TRUE(gui.click_item("Reset lanes to defaults…", page()));
    EXPECT_TRUE(state.confirm_reset_lanes);
    EXPECT_TRUE(settings_equal(state.settings, before));
    EXPECT_NE(drawn_text().find("Replace all lanes with standard guesses?"), std::string::npos);
    ASSERT_TRUE(gui.click_item("Cancel", page()));
    EXPECT_FALSE(state.confirm_reset_lanes);
    EXPECT_TRUE(settings_equal(state.settings, before));

    ASSERT_TRUE(gui.click_item("Reset lanes to defaults…", page()));
    ASSERT_TRUE(gui.click_item("Reset lanes", page()));
    EXPECT_FALSE(state.confirm_reset_lanes);
    EXPECT_FALSE(state.settings.bindings_confirmed);
    EXPECT_EQ(state.settings.notes[36].lane, Lane::Kick);
    EXPECT_EQ(state.settings.notes[44].lane, std::nullopt);
    EXPECT_EQ(state.settings.notes[60].lane, std::nullopt);
    // Labels and own thresholds are the user's work and must survive the reset of the lanes.
    EXPECT_EQ(state.settings.notes[38].label, "Main snare");
    EXPECT_EQ(state.settings.notes[49].vel_threshold, uint8_t{70});
}

TEST_F(BindingsPageFixture, HitsAndMedianFromA816WideCard)
{
    // 843 wide leaves a card of 815 and six columns; one pixel more gives 816 and the two extra
    // columns for hits and median.
    width = 815.0f + 28.0f;  // the card's margins are 14 px
    gui.frame(page());
    gui.frame(page());
    ASSERT_TRUE(grid());
    EXPECT_EQ(grid()->ColumnsCount, 6);
    width += 1.0f;
    gui.frame(page());
    gui.frame(page());
    ASSERT_TRUE(grid());
    EXPECT_EQ(grid()->ColumnsCount, 8);
}

TEST_F(BindingsPageFixture, TheGridScrollsOnlySideways)
{
    // 843 is the widest window that still has six columns, and 1004 shows all eight. Only 420 is
    // too narrow for the grid, so only there may it scroll sideways.
    for (const float w : {420.0f, 843.0f, 1004.0f}) {
        SCOPED_TRACE(w);
        width = w;
        gui.frame(page());
        // ImGui works out the scroll range from the content size of the frame before, so the
        // second frame is the one to measure.
        gui.frame(page());
        ASSERT_TRUE(grid());
        const ImGuiWindow* area = grid()->InnerWindow;
        EXPECT_EQ(area->ScrollMax.y, 0.0f);
        EXPECT_EQ(area->ScrollMax.x > 0.0f, w < 500.0f);
    }
}

TEST_F(BindingsPageFixture, ViewResultsOnlyWithResults)
{
    ASSERT_TRUE(gui.click_item("View results", page()));
    EXPECT_EQ(state.page, kResultsPage);
    // The fixture draws the Bindings page whatever state.page says, so the test can go on after
    // the click and see the button vanish along with the analysis.
    state.analysis.reset();
    gui.frame(page());
    EXPECT_FALSE(gui.item_rect("View results"));
}

}  // namespace
}  // namespace stickwise
