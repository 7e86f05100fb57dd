// The report and the CSV of the demo take, with its song check (as the Results page has it) and without.
#include <gtest/gtest.h>

#include "app/demo.h"
#include "app/results.h"
#include "report/hits_csv.h"
#include "report/text_report.h"

namespace stickwise {
namespace {

// Both tests build the demo state and compare exact fragments of the text report and the CSV. The
// first lets recompute_results() fill in the analysis and the song check and hands both to the
// builders; the second analyzes the recording directly and passes neither chart name nor check.
// The expected figures come from the demo take, its chart and its settings, so a change to any of
// these, or to the wording, has to be carried over here.
bool contains(const std::string& text, std::string_view part) { return text.find(part) != std::string::npos; }

TEST(DemoReport, WithItsSongCheck)
{
    AppState demo = start_demo(false, false);
    demo.page = kResultsPage;
    recompute_results(demo);
    // song_check may be empty, and when set it may hold an error, so both levels are tested before
    // value() is taken from it.
    ASSERT_TRUE(demo.song_check && demo.song_check->ok());
    const SongCheckResult& check = demo.song_check->value();
    const std::string report =
        build_text_report(demo.recording->device, *demo.analysis, demo.settings, demo.chart->name, &check, true);

    EXPECT_TRUE(contains(report, "MIDI device: TD-17 (demo)\n"
                                 "Module brand (user-selected): Roland (TD series)\n"
                                 "Analyzed length: 64.6 s, hits: 549\n"
                                 "Game velocity threshold: 35\n"))
        << report;
    // The leading bracket ties the match to the end of a bracketed prefix without fixing what the
    // prefix says.
    EXPECT_TRUE(contains(report, "] Crash 1: 3 hits on a zone the game ignores\n"));
    EXPECT_TRUE(contains(report, "] Crosstalk: hitting Snare triggers Tom 2\n"));
    EXPECT_TRUE(contains(report, "55 | Crash 1 (edge) | NOT BOUND | 3 |"));
    // The figures add up: 461 hit and 49 missed make 510, the miss causes 3 + 44 + 0 + 2 + 0 make
    // 49, and the extra causes 4 + 0 + 6 + 1 make 11. With an 80 ms window, 96.0 ms late is 16.0
    // ms outside and 90.0 ms early is 10.0 ms outside.
    EXPECT_TRUE(contains(
        report,
        "\nSONG CHECK: Stickwise Demo Groove\n"
        "Chart notes in played span: 510, hit: 461 (90.4%), missed: 49, extra hits: 11\n"
        "Custom · Estimated window 80 ms early / 80 ms late relative to the aligned chart.\n"
        "Auto-aligned offset: 810 ms. Timing: mean -0.1 ms, spread (sd) 6.4 ms. Song speed 100%.\n"
        "Automatic song range 0.730 to 64.690 s · 3 hits excluded\n"
        "Possible mistakes: 3 (included in misses and extras, not additional hits)\n"
        "  30.906s  Possible mistake · Snare head (38) · 96.0 ms late · 16.0 ms outside window\n"
        "  32.617s  Possible mistake · Snare head (38) · extra stroke near a chart note\n"
        "  44.920s  Possible mistake · Kick (36) · 90.0 ms early · 10.0 ms outside window\n"
        "Miss causes: hit an unbound zone 3, too soft for game threshold 44, different pad/lane in window 0, "
        "outside timing window 2, no matching stroke 0\n"
        "Extra hit causes: double trigger 4, zone double 0, crosstalk 6, other/extra strokes 1\n"
        "\n"
        "RAW HITS (CSV: time_ms,note,velocity,flags)\n"
        "time_ms,note,name,velocity,channel,flags,chart_delta_ms\n"
        "810.0,36,Kick,88,10,,0.0\n"))
        << report;

    const std::string csv = export_csv(*demo.analysis, &check);
    // The newlines at both ends make the whole row match. A timing mistake carries its offset in
    // the flag and again in the last column, while the extra stroke below has +7ms in its flag and
    // leaves that column empty.
    EXPECT_TRUE(contains(csv, "\n30906.0,38,Snare head,119,10,possible_mistake_timing(+96.0ms),96.0\n"));
    EXPECT_TRUE(contains(csv, "\n32617.0,38,Snare head,74,10,possible_mistake_extra(+7ms),\n"));
    EXPECT_TRUE(contains(csv, "\n44920.0,36,Kick,97,10,possible_mistake_timing(-90.0ms),-90.0\n"));
    // Several flags share one column, separated by a space. Velocities 22 and 32 lie under the
    // threshold of 35, hence below_thr_35 on both rows.
    EXPECT_TRUE(contains(csv, "\n3634.0,45,Tom 2 head,22,10,crosstalk_from_38(6ms) below_thr_35,\n"));
    EXPECT_TRUE(contains(csv, "\n49259.0,38,Snare head,32,10,double(33ms) below_thr_35,\n"));
    EXPECT_TRUE(contains(report, csv)) << "the raw hits are the CSV";
}

TEST(DemoReport, WithoutASongCheck)
{
    AppState demo = start_demo(false, false);
    // This covers the whole take: 552 hits are the 549 of the song range plus the 3 it excludes.
    const AnalysisResult analysis = analyze_take(*demo.recording, demo.settings);
    const std::string report = build_text_report(demo.recording->device, analysis, demo.settings, std::nullopt,
                                                 nullptr, true);
    EXPECT_TRUE(contains(report, "Analyzed length: 68.7 s, hits: 552\n")) << report;
    EXPECT_FALSE(contains(report, "SONG CHECK"));
    EXPECT_FALSE(contains(report, "possible_mistake"));

    const std::string csv = export_csv(analysis, nullptr);
    // The same stroke is a timing mistake in the other test; without a song check its flags and
    // delta are empty.
    EXPECT_TRUE(contains(csv, "\n30906.0,38,Snare head,119,10,,\n"));
    EXPECT_TRUE(csv.ends_with("\n68700.0,38,Snare head,48,10,,\n"));
    // One line per hit plus the header: 552 + 1.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 553);
}

}  // namespace
}  // namespace stickwise
