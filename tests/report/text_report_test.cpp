// The text report: its fixed header, the settings lines, findings, the per-note table and the song check.
#include "report/text_report.h"

#include <gtest/gtest.h>

#include "support/take_builder.h"

namespace stickwise {
namespace {

using test::TakeBuilder;

// The report's lines, for checks of single lines.
std::vector<std::string> lines_of(const std::string& text)
{
    std::vector<std::string> lines;
    size_t at = 0;
    // Each pass takes the text up to the next line end and moves past it; two line ends in a row
    // give an empty line. Text after the last line end is not returned, but it leaves the position
    // short of the size and so fails the check below.
    for (size_t nl; (nl = text.find('\n', at)) != std::string::npos; at = nl + 1) lines.push_back(text.substr(at, nl - at));
    EXPECT_EQ(at, text.size()) << "the report ends with a line end";
    return lines;
}

// Compares whole lines, so a wanted text that is just the start of a longer line does not count.
// It also applies the line-end check of lines_of to the report.
bool has_line(const std::string& text, const std::string& wanted)
{
    for (const std::string& l : lines_of(text))
        if (l == wanted) return true;
    return false;
}

// Compares the whole report, so a changed heading, word or blank line fails here. Without hits
// there is still one finding, a stats heading without rows and, as the last argument is true, the
// CSV header.
TEST(TextReport, EmptyTake)
{
    const AnalysisResult analysis = analyze_take(Recording{}, Settings{});
    EXPECT_EQ(build_text_report("Kit port", analysis, Settings{}, std::nullopt, nullptr, true),
              "Stickwise e-drum trigger report\n"
              "================================\n"
              "Context: electronic drum kit connected over MIDI.\n"
              "Goal: find out why note streaks break (dropped notes, double triggers, crosstalk, unbound zones) and "
              "which module/game settings to change.\n"
              "\n"
              "MIDI device: Kit port\n"
              "Module brand (user-selected): Other / not sure\n"
              "Analyzed length: 0.0 s, hits: 0\n"
              "Game velocity threshold: not set\n"
              "Detection windows: double trigger < 35 ms, zone double < 15 ms, crosstalk < 25 ms at <= 45% of "
              "source velocity\n"
              "Bindings confirmed by user as matching the game: no (lanes are guesses)\n"
              "\n"
              "FINDINGS\n"
              "--------\n"
              "1. [INFO] No drum hits recorded\n"
              "   Pick your kit in the MIDI input list, press Connect, then Record and play.\n"
              "\n"
              "PER-NOTE STATS (velocities exclude flagged doubles/crosstalk)\n"
              "note | name | lane in game | hits | clean | min | p10 | median | p90 | max | @127 | doubles | zone "
              "dbl | crosstalk | below thr\n"
              "\n"
              "RAW HITS (CSV: time_ms,note,velocity,flags)\n"
              "time_ms,note,name,velocity,channel,flags,chart_delta_ms\n");
}

// The take is analyzed once with default settings and each case changes only what the report is
// given, so these lines must come from the settings passed to build_text_report. A null text in a
// case means that its line is not checked.
TEST(TextReport, SettingsLines)
{
    // The length comes from the elapsed time of 12345 ms, printed as 12.3 s, and not from the
    // single hit at 100 ms.
    const AnalysisResult analysis = analyze_take(TakeBuilder().hit(100, 36).elapsed(12345).build(), Settings{});
    const struct { Brand brand; uint8_t threshold; bool confirmed; double retrigger; double ratio; const char* brand_line;
                   const char* threshold_line; const char* windows_line; const char* bindings_line; } cases[] = {
        {Brand::Generic, 0, false, 35, 0.45, "Module brand (user-selected): Other / not sure",
         "Game velocity threshold: not set",
         "Detection windows: double trigger < 35 ms, zone double < 15 ms, crosstalk < 25 ms at <= 45% of source velocity",
         "Bindings confirmed by user as matching the game: no (lanes are guesses)"},
        {Brand::Roland, 100, true, 12.5, 0.5, "Module brand (user-selected): Roland (TD series)",
         "Game velocity threshold: 100",
         "Detection windows: double trigger < 12.5 ms, zone double < 15 ms, crosstalk < 25 ms at <= 50% of source velocity",
         "Bindings confirmed by user as matching the game: yes"},
        {Brand::Alesis, 1, false, 35, 0.45, "Module brand (user-selected): Alesis (Nitro, Surge, Strike...)",
         "Game velocity threshold: 1", nullptr, nullptr},
        {Brand::Yamaha, 35, false, 35, 0.45, "Module brand (user-selected): Yamaha (DTX)", nullptr, nullptr, nullptr},
        {Brand::Simmons, 35, false, 35, 0.45, "Module brand (user-selected): Simmons / Donner / Millenium", nullptr,
         nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.brand_line);
        Settings s;
        s.brand = c.brand;
        s.game_vel_threshold = c.threshold;
        s.bindings_confirmed = c.confirmed;
        // The window is printed without padding zeros, as 35 or 12.5, and the ratio as a
        // percentage, 0.45 as 45%.
        s.retrigger_ms = c.retrigger;
        s.crosstalk_ratio = c.ratio;
        const std::string report = build_text_report("x", analysis, s, std::nullopt, nullptr, false);
        EXPECT_TRUE(has_line(report, "Analyzed length: 12.3 s, hits: 1")) << report;
        for (const char* wanted : {c.brand_line, c.threshold_line, c.windows_line, c.bindings_line})
            if (wanted) {
                EXPECT_TRUE(has_line(report, wanted)) << wanted << "\n" << report;
            }
        // The last argument was false, so the raw hits are left out.
        EXPECT_EQ(report.find("RAW HITS"), std::string::npos);
    }
}

TEST(TextReport, FindingsAreNumberedWithTheirFixes)
{
    AnalysisResult analysis;
    // The findings are filled in by hand, so the test depends on the layout alone and not on what
    // the analysis would find. The second has no fixes and gets no Fix line.
    analysis.findings = {{"First", "Why one.", {"Do this.", "Or that."}, Severity::LikelyCause},
                         {"Second", "Why two.", {}, Severity::Ok}};
    const std::string report = build_text_report("x", analysis, Settings{}, std::nullopt, nullptr, false);
    EXPECT_NE(report.find("FINDINGS\n--------\n"
                          "1. [LIKELY CAUSE] First\n   Why one.\n   - Fix: Do this.\n   - Fix: Or that.\n"
                          "2. [OK] Second\n   Why two.\n\n"
                          "PER-NOTE STATS"),
              std::string::npos)
        << report;
}

// The snare has strokes at 40, 60, 80 and 127 plus the double at 30. The double is left out of the
// velocities, so clean is 4 and min is 40; the median of the four is the upper middle one, 80.
// Below thr is 1, for the clean 40, although 30 is under 50 as well.
TEST(TextReport, PerNoteRows)
{
    Settings s;
    s.game_vel_threshold = 50;
    s.notes[38].label = "Main snare";
    s.notes[38].lane = Lane::Red;
    s.notes[45].lane.reset();  // explicitly unbound
    s.notes[45].label = " \t ";  // blanks are no label
    // Blanks around a label are trimmed. This entry sets a label but no lane, and the row then
    // says NOT BOUND.
    s.notes[48].label = "  Rack tom ";
    const Recording take = TakeBuilder()
                               .strokes(38, 1000, 300, {40, 60, 80, 127})
                               .hit(1010, 38, 30)  // a double of the first stroke
                               .hit(3000, 45, 90)
                               .hit(4000, 70, 64)
                               .hit(5000, 48, 100)
                               .build();
    // Rows are ordered by note number, not by time: 48 is played after 70 but comes before it.
    const std::string report = build_text_report("x", analyze_take(take, s), s, std::nullopt, nullptr, false);
    EXPECT_NE(report.find("below thr\n"
                          "38 | Main snare | Red (snare) | 5 | 4 | 40 | 40 | 80 | 127 | 127 | 1 | 1 | 0 | 0 | 1\n"
                          "45 | Tom 2 head | NOT BOUND | 1 | 1 | 90 | 90 | 90 | 90 | 90 | 0 | 0 | 0 | 0 | 0\n"
                          "48 | Rack tom | NOT BOUND | 1 | 1 | 100 | 100 | 100 | 100 | 100 | 0 | 0 | 0 | 0 | 0\n"
                          "70 | Unknown note | NOT BOUND | 1 | 1 | 64 | 64 | 64 | 64 | 64 | 0 | 0 | 0 | 0 | 0\n\n"),
              std::string::npos)
        << report;
}

// The analysis is real, so the hit indexes 0 to 2 lead to actual times and names; the rest is
// filled in by hand and need not add up. Three notes with two matched go with six misses, which
// shows that the report counts the list of misses rather than subtracting.
SongCheckResult sample_check()
{
    SongCheckResult r;
    r.analysis = analyze_take(TakeBuilder().hit(1234.5, 38, 90).hit(2000, 48, 80).hit(2600, 36, 70).build(), Settings{});
    r.hit_links = {{false, 0}, {true, 2.0}, {false, 0}};
    r.mistakes = {{0, MistakeKind::Timing, Lane::Red, -95.4},
                  {1, MistakeKind::WrongLane, Lane::YellowCym, 0},
                  {2, MistakeKind::Extra, Lane::Kick, 120}};
    // Too soft is there twice, so its count differs from those of the other miss causes; double
    // trigger does the same among the extras.
    r.misses = {{{}, MissCause::NoStroke}, {{}, MissCause::TooSoft}, {{}, MissCause::TooSoft},
                {{}, MissCause::OutsideWindow}, {{}, MissCause::UnboundZone}, {{}, MissCause::WrongLane}};
    r.extras = {{0, ExtraCause::CrosstalkHit}, {1, ExtraCause::ExtraStroke}, {2, ExtraCause::DoubleTrigger},
                {2, ExtraCause::DoubleTrigger}};
    // Rounds to -30000 in the report, which shows the offset in whole milliseconds.
    r.offset_ms = -29999.6;
    r.notes_in_span = 3;
    r.matched = 2;
    r.timing_mean_ms = 0.25;
    r.timing_sd_ms = 3.04;
    r.range_start_ms = 930.0;
    r.range_end_ms = 65432.1;
    r.hits_excluded = 7;
    return r;
}

// The early mistake is 95.4 ms off and the early limit is the clamped 10, hence 85.4 ms outside
// the window. The hit rate is 2 of 3, 66.7%. A cause without entries is still listed, as zone
// double 0.
TEST(TextReport, SongCheckSection)
{
    const SongCheckResult check = sample_check();
    Settings s;
    s.game = Game::Yarg;
    s.windows[Game::Yarg] = {5, 300};  // clamped to 10 and 250
    s.song_speed_pct = 87.5;
    const std::string report = build_text_report("x", check.analysis, s, "Song", &check, false);
    EXPECT_NE(report.find("\nSONG CHECK: Song\n"
                          "Chart notes in played span: 3, hit: 2 (66.7%), missed: 6, extra hits: 4\n"
                          "YARG · Estimated window 10 ms early / 250 ms late relative to the aligned chart.\n"
                          "Auto-aligned offset: -30000 ms. Timing: mean +0.2 ms, spread (sd) 3.0 ms. Song speed 87.5%.\n"
                          "Automatic song range 0.930 to 65.432 s · 7 hits excluded\n"
                          "Possible mistakes: 3 (included in misses and extras, not additional hits)\n"
                          "  1.234s  Possible mistake · Snare head (38) · 95.4 ms early · 85.4 ms outside window\n"
                          "  2.000s  Possible mistake · Tom 1 head (48) · wrong lane, expected Yellow cymbal\n"
                          "  2.600s  Possible mistake · Kick (36) · extra stroke near a chart note\n"
                          "Miss causes: hit an unbound zone 1, too soft for game threshold 2, different pad/lane in "
                          "window 1, outside timing window 1, no matching stroke 1\n"
                          "Extra hit causes: double trigger 2, zone double 0, crosstalk 1, other/extra strokes 1\n\n"),
              std::string::npos)
        << report;
    EXPECT_TRUE(report.ends_with("\n\n")) << "the section ends with a blank line";
}

// The section depends on both arguments: a name with a null result gives none, and neither does a
// result without a name.
TEST(TextReport, SongCheckNeedsAChartNameAndAResult)
{
    const SongCheckResult check = sample_check();
    Settings s;
    // The window entry for the game takes precedence over hit_window_ms, so the report shows 10
    // and 90 and not 60. The game is left at its default, which is Custom.
    s.windows[Game::Custom] = {5, 90};
    s.hit_window_ms = 60;
    const std::string with = build_text_report("x", check.analysis, s, "Song", &check, true);
    EXPECT_TRUE(has_line(with, "Custom · Estimated window 10 ms early / 90 ms late relative to the aligned chart."));
    EXPECT_TRUE(has_line(with, "2000.0,48,Tom 1 head,80,10,possible_mistake_wrong_lane(expected_YellowCym),2.0"));

    // Without a chart name neither the section nor the song check's words in the raw hits.
    const std::string without = build_text_report("x", check.analysis, s, std::nullopt, &check, true);
    EXPECT_EQ(without.find("SONG CHECK"), std::string::npos);
    EXPECT_TRUE(has_line(without, "2000.0,48,Tom 1 head,80,10,,"));
    EXPECT_EQ(build_text_report("x", check.analysis, s, "Song", nullptr, false).find("SONG CHECK"), std::string::npos);

    SongCheckResult manual = check;
    manual.manual_range = true;
    // With no notes in the span the rate must come out as 0.0% and not as the result of dividing
    // by zero.
    manual.notes_in_span = 0;
    manual.matched = 0;
    const std::string m = build_text_report("x", manual.analysis, Settings{}, "Song", &manual, false);
    EXPECT_TRUE(has_line(m, "Manual song range 0.930 to 65.432 s · 7 hits excluded"));
    EXPECT_TRUE(has_line(m, "Chart notes in played span: 0, hit: 0 (0.0%), missed: 6, extra hits: 4"));
    // Without a window entry or a changed hit_window_ms, the default is 80 ms on both sides.
    EXPECT_TRUE(has_line(m, "Custom · Estimated window 80 ms early / 80 ms late relative to the aligned chart."));
}

}  // namespace
}  // namespace stickwise
