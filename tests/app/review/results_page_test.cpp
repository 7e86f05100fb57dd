// The Results page as drawn: its buttons, the song check line and which suggested fixes start open.
#include "app/review/results_page.h"

#include <gtest/gtest.h>

#include "app/review/review_page_fixture.h"

namespace stickwise {
namespace {

// Draws the Results page headless with the demo's state, altered by each test, and reads the frame
// in two ways: buttons by their item rectangles and labels from the logged text. Asking whether a
// button shows does not draw anything, so a frame has to follow each change of state first.
// Section open states live in the harness's toolkit context and carry over from frame to frame.
class ResultsPage : public ::testing::Test {
protected:
    test::ReviewPage page{results_page, kResultsPage};
};

TEST_F(ResultsPage, NoAnalysisShowsOnlyTheEmptyState)
{
    // use_demo() is left out on purpose: the default state has no analysis.
    const std::string text = page.logged_frame();
    EXPECT_NE(text.find("Record a few strokes or open a saved recording to see issues and suggested fixes."),
              std::string::npos);
    EXPECT_TRUE(page.shows("Live monitor"));
    EXPECT_FALSE(page.shows("Export"));
}

TEST_F(ResultsPage, ButtonsLeadToTheirPages)
{
    // The last value is the page expected afterwards; where the button is hidden, that is the
    // Results page itself.
    const struct { bool confirmed; uint8_t threshold; const char* button; bool shown; uint8_t page; } cases[] = {
        {false, 35, "Review bindings", true, kBindingsPage},
        {true, 35, "Review bindings", false, kResultsPage},
        {true, 0, "Set velocity threshold", true, kSettingsPage},
        {true, 35, "Set velocity threshold", false, kResultsPage},
        {true, 35, "Song check", true, kSongCheckPage},
        {true, 35, "Review in Song check", true, kSongCheckPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        // Loaded anew for each row, since the click of the row before may have left the Results
        // page. The two settings are changed after the results were computed, so they affect the
        // drawing and not the analysis.
        page.use_demo();
        page.state.settings.bindings_confirmed = c.confirmed;
        page.state.settings.game_vel_threshold = c.threshold;
        page.frame();
        ASSERT_EQ(page.shows(c.button), c.shown);
        if (c.shown) {
            ASSERT_TRUE(page.click(c.button));
        }
        EXPECT_EQ(page.state.page, c.page);
    }
}

TEST_F(ResultsPage, SongCheckLine)
{
    page.use_demo();
    ASSERT_TRUE(page.state.song_check && page.state.song_check->ok());
    std::string text = page.logged_frame();
    EXPECT_NE(text.find("3 possible mistakes"), std::string::npos);

    // The result stays successful and merely loses its mistakes, so the count disappears while the
    // link to the Song check page stays.
    SongCheckResult none = page.state.song_check->value();
    none.mistakes.clear();
    page.state.song_check = Result<SongCheckResult>(none);
    text = page.logged_frame();
    EXPECT_EQ(text.find("possible mistakes"), std::string::npos);
    EXPECT_TRUE(page.shows("Review in Song check"));

    // With an error in place of a result, the line tells that the alignment failed and the link
    // goes too.
    page.state.song_check = Result<SongCheckResult>(make_error("No playable notes on this difficulty."));
    text = page.logged_frame();
    EXPECT_NE(text.find("Song alignment failed. Showing the full recording."), std::string::npos);
    EXPECT_FALSE(page.shows("Review in Song check"));
}

// The fix text carries the severity's number, which lets a search tell whose fixes are open. The
// numbers searched for below depend on the order of the enum.
Finding finding(Severity severity, std::string title)
{
    return Finding{std::move(title), "detail", {"fix of " + std::to_string(static_cast<int>(severity))}, severity};
}

TEST_F(ResultsPage, FixesStartOpenOnlyForAFirstLikelyCauseOrProblemAndKeepTheirPlace)
{
    page.use_demo();
    // The stored analysis is const and shared, so the findings are replaced in a copy that is then
    // stored in its place.
    auto with_findings = [&](std::vector<Finding> findings) {
        AnalysisResult a = *page.state.analysis;
        a.findings = std::move(findings);
        page.state.analysis = std::make_shared<const AnalysisResult>(std::move(a));
        return page.logged_frame();
    };
    // A minor finding starts closed even in first place, and a likely cause starts closed in
    // second place.
    std::string text = with_findings({finding(Severity::Minor, "first"), finding(Severity::LikelyCause, "second")});
    EXPECT_EQ(text.find("fix of 2"), std::string::npos);
    EXPECT_EQ(text.find("fix of 0"), std::string::npos);
    // A new analysis keeps each position's state: the first stays closed though it is now a likely cause.
    text = with_findings({finding(Severity::LikelyCause, "first"), finding(Severity::Problem, "second")});
    EXPECT_EQ(text.find("fix of"), std::string::npos);

    // A second harness is needed because the first one remembers its sections as closed.
    test::ReviewPage fresh{results_page, kResultsPage};
    fresh.use_demo();
    AnalysisResult a = *fresh.state.analysis;
    a.findings = {finding(Severity::Problem, "first"), finding(Severity::Problem, "second")};
    fresh.state.analysis = std::make_shared<const AnalysisResult>(std::move(a));
    text = fresh.logged_frame();
    EXPECT_NE(text.find("\u2022  fix of 1"), std::string::npos);
    // Both findings have the same fix text, so a match after the first one would mean that the
    // second is open too.
    EXPECT_EQ(text.find("fix of 1", text.find("fix of 1") + 1), std::string::npos);  // the second stays closed
}

}  // namespace
}  // namespace stickwise
