// The Results page's tiles, captions and which suggested fixes start open.
#include "app/review/results_texts.h"

#include <gtest/gtest.h>

#include <limits>

namespace stickwise {
namespace {

// Checks the functions that turn the Results page's numbers and severities into texts and tones.
// They take plain values and return what is to be shown, so no window is needed and the expected
// strings are exact, down to separators and rounding.
TEST(ResultsTexts, Duration)
{
    // Seconds are cut, not rounded, so 59999 ms is still 00:59, and minutes run past 59 without
    // turning into hours. Negative times and NaN read as zero. The cap of 2^53 s is
    // 9007199254740992 s, which is 150119987579016 minutes and 32 seconds.
    const struct { double ms; const char* text; } cases[] = {
        {0, "00:00"},
        {59999, "00:59"},
        {60000, "01:00"},
        {75 * 60000.0, "75:00"},
        {-5000, "00:00"},
        {std::numeric_limits<double>::quiet_NaN(), "00:00"},
        // A reader takes "t_ms":1e300; the seconds stop at 2^53 instead of overflowing.
        {1e300, "150119987579016:32"},
        {std::numeric_limits<double>::infinity(), "150119987579016:32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ms);
        EXPECT_EQ(duration_text(c.ms), c.text);
    }
}

TEST(ResultsTexts, TilesOfAnEmptyAnalysisAndOfFlaggedHits)
{
    // With no flagged hits the last tile has the good tone; one or more should not look like that,
    // as the 14 below show.
    const auto empty = results_tiles(ResultsCounts{});
    EXPECT_EQ(empty[0], (StatTileText{"0", "Total hits", Tone::Text}));
    EXPECT_EQ(empty[1], (StatTileText{"00:00", "Duration", Tone::Text}));
    EXPECT_EQ(empty[2], (StatTileText{"0", "MIDI notes", Tone::Text}));
    EXPECT_EQ(empty[3], (StatTileText{"0", "Flagged hits", Tone::Good}));
    // In order: hits, duration in ms, notes, flagged hits and possible doubles.
    const auto flagged = results_tiles(ResultsCounts{1200, 61000, 9, 14, 3});
    EXPECT_EQ(flagged[0].value, "1200");
    EXPECT_EQ(flagged[1].value, "01:01");
    EXPECT_EQ(flagged[3], (StatTileText{"14", "Flagged hits", Tone::Warning}));
}

TEST(ResultsTexts, CaptionsAndLines)
{
    // The caption needs more than 610 px, so exactly 610 is still too narrow.
    EXPECT_TRUE(shows_doubles_caption(611.0f));
    EXPECT_FALSE(shows_doubles_caption(610.0f));
    EXPECT_EQ(doubles_caption(0), "0 possible doubles or crosstalk hits");
    // Unlike the duration, these times are rounded to two decimals: 1.254 gives 1.25 and 61.306
    // gives 61.31.
    SongCheckResult r;
    r.range_start_ms = 1254;
    r.range_end_ms = 61306;
    r.hits_excluded = 3;
    EXPECT_EQ(song_range_line(r), "Song range   1.25 \u2013 61.31 s   \u00b7   3 excluded hits");
    EXPECT_EQ(mistakes_label(2), "2 possible mistakes");
    EXPECT_EQ(findings_header("TD-17 (demo)", 4), "TD-17 (demo)  \u00b7  4 findings");
    EXPECT_EQ(fix_line("Raise the retrigger"), "\u2022  Raise the retrigger");
}

TEST(ResultsTexts, SeverityLookAndFixesOpenAtStart)
{
    // Problem and Minor share a tone, so whether the fixes start open has to follow from the
    // severity and not from the tone.
    const struct { Severity severity; const char* chip; Tone tone; bool first_open; } cases[] = {
        {Severity::LikelyCause, "LIKELY CAUSE", Tone::Bad, true},
        {Severity::Problem, "PROBLEM", Tone::Warning, true},
        {Severity::Minor, "MINOR", Tone::Warning, false},
        {Severity::Info, "INFO", Tone::Accent, false},
        {Severity::Ok, "OK", Tone::Good, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chip);
        EXPECT_EQ(severity_look(c.severity).chip, c.chip);
        EXPECT_EQ(severity_look(c.severity).tone, c.tone);
        EXPECT_EQ(fixes_open_at_start(0, c.severity), c.first_open);
        EXPECT_FALSE(fixes_open_at_start(1, c.severity));  // a second finding always starts closed
    }
}

}  // namespace
}  // namespace stickwise
