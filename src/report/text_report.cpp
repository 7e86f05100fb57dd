// The report's sections, in the order a drummer reads them; every line ends with "\n".
#include "report/text_report.h"

#include <array>
#include <fmt/format.h>

#include "model/bindings.h"
#include "report/hits_csv.h"
#include "report/number_text.h"

namespace stickwise {
namespace {

// Called without text it writes the blank line that closes each section.
void line(std::string& out, std::string_view text = {})
{
    out += text;
    out += '\n';
}

// States the settings the analysis is to be read with, so the numbers further down can be
// understood from the text alone.
void header(std::string& out, const AnalysisResult& analysis, std::string_view device, const Settings& s)
{
    line(out, "Stickwise e-drum trigger report");
    line(out, std::string(32, '='));
    line(out, "Context: electronic drum kit connected over MIDI.");
    line(out, "Goal: find out why note streaks break (dropped notes, double triggers, crosstalk, unbound zones) "
              "and which module/game settings to change.");
    line(out);
    line(out, fmt::format("MIDI device: {}", device));
    line(out, fmt::format("Module brand (user-selected): {}", brand_display(s.brand)));
    line(out, fmt::format("Analyzed length: {:.1f} s, hits: {}", analysis.duration_ms / 1000.0, analysis.hits.size()));
    // A threshold of 0 means that none is set, so it is spelled out rather than printed as a
    // number.
    line(out, fmt::format("Game velocity threshold: {}",
                          s.game_vel_threshold == 0 ? std::string("not set") : std::to_string(s.game_vel_threshold)));
    // The windows go through plain_number and keep their decimals only when they have some: 35.0
    // prints as 35 and 12.5 as 12.5. The ratio is stored as a fraction, so 0.45 prints as 45%.
    line(out, fmt::format("Detection windows: double trigger < {} ms, zone double < {} ms, crosstalk < {} ms at <= "
                          "{:.0f}% of source velocity",
                          plain_number(s.retrigger_ms), plain_number(s.zone_double_ms), plain_number(s.crosstalk_ms),
                          s.crosstalk_ratio * 100.0));
    line(out, fmt::format("Bindings confirmed by user as matching the game: {}",
                          s.bindings_confirmed ? "yes" : "no (lanes are guesses)"));
    line(out);
}

void findings(std::string& out, const AnalysisResult& analysis)
{
    line(out, "FINDINGS");
    line(out, "--------");
    // Incremented before printing, so the findings count from 1. Without findings only the heading
    // and the blank line remain.
    size_t n = 0;
    for (const Finding& f : analysis.findings) {
        line(out, fmt::format("{}. [{}] {}", ++n, severity_word(f.severity), f.title));
        line(out, fmt::format("   {}", f.detail));
        for (const std::string& fix : f.fixes) line(out, fmt::format("   - Fix: {}", fix));
    }
    line(out);
}

// One row per entry of note_stats, in that list's order. The fifteen values must stay in the order
// of the column names in the heading line, as nothing else ties them together.
void note_table(std::string& out, const AnalysisResult& analysis, const Settings& settings)
{
    line(out, "PER-NOTE STATS (velocities exclude flagged doubles/crosstalk)");
    line(out, "note | name | lane in game | hits | clean | min | p10 | median | p90 | max | @127 | doubles | "
              "zone dbl | crosstalk | below thr");
    for (const NoteStats& n : analysis.note_stats) {
        // No lane for the note means that the settings don't bind it, and the row says so instead
        // of leaving the column empty.
        const std::optional<Lane> lane = lane_for_note(settings, n.note);
        line(out, fmt::format("{} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {} | {}", n.note,
                              note_name(settings, n.note), lane ? lane_display(*lane) : "NOT BOUND", n.hits,
                              n.clean, n.min, n.p10, n.median, n.p90, n.max, n.at_127, n.doubles, n.zone_doubles,
                              n.crosstalk, n.below_thr));
    }
    line(out);
}

// Reads its hits from the analysis inside the result, because the hit indexes of the mistakes
// belong to that one.
void song_check_section(std::string& out, std::string_view chart_name, const SongCheckResult& r, const Settings& s)
{
    const HitWindow window = effective_window(s);
    // Only guards the division below: with no chart notes in the span and nothing matched the rate
    // is 0.0%, while the printed note count stays 0. With 45 of 60 notes matched it is 75.0%.
    const size_t span = r.notes_in_span > 0 ? r.notes_in_span : 1;
    line(out, fmt::format("SONG CHECK: {}", chart_name));
    line(out, fmt::format("Chart notes in played span: {}, hit: {} ({:.1f}%), missed: {}, extra hits: {}",
                          r.notes_in_span, r.matched, static_cast<double>(r.matched) * 100.0 / static_cast<double>(span),
                          r.misses.size(), r.extras.size()));
    line(out, fmt::format("{} · Estimated window {:.0f} ms early / {:.0f} ms late relative to the aligned chart.",
                          game_display(s.game), window.early, window.late));
    line(out, fmt::format("Auto-aligned offset: {:.0f} ms. Timing: mean {:+.1f} ms, spread (sd) {:.1f} ms. "
                          "Song speed {}%.",
                          r.offset_ms, r.timing_mean_ms, r.timing_sd_ms, plain_number(s.song_speed_pct)));
    // The range is kept in milliseconds and printed in seconds: 12345 ms becomes 12.345 s.
    line(out, fmt::format("{} song range {:.3f} to {:.3f} s · {} hits excluded", r.manual_range ? "Manual" : "Automatic",
                          r.range_start_ms / 1000.0, r.range_end_ms / 1000.0, r.hits_excluded));
    line(out, fmt::format("Possible mistakes: {} (included in misses and extras, not additional hits)",
                          r.mistakes.size()));
    for (const PossibleMistake& m : r.mistakes) {
        // A mistake whose index lies outside the hits gets no line, though the count above still
        // includes it.
        if (m.hit >= r.analysis.hits.size()) continue;
        const Hit& hit = r.analysis.hits[m.hit];
        // The window bounds are the same ones printed above, so the mistake's wording and the
        // stated window agree.
        line(out, fmt::format("  {:.3f}s  Possible mistake · {} · {}", hit.t_ms / 1000.0,
                              note_display_name(s, hit.note), mistake_text(m, window.early, window.late)));
    }

    // Counts per cause, indexed by the enum's value and zeroed first, so a cause that never occurs
    // prints 0.
    std::array<size_t, kMissCauseCount> misses{};
    for (const MissRecord& m : r.misses) ++misses[static_cast<size_t>(m.cause)];
    std::array<size_t, kExtraCauseCount> extras{};
    for (const ExtraHit& e : r.extras) ++extras[static_cast<size_t>(e.cause)];
    // The words are matched to the counts by position alone. Reordering the causes in the enum
    // would put numbers beside the wrong words, and a new cause would be counted but not printed
    // until it is added here.
    line(out, fmt::format("Miss causes: hit an unbound zone {}, too soft for game threshold {}, different pad/lane in "
                          "window {}, outside timing window {}, no matching stroke {}",
                          misses[0], misses[1], misses[2], misses[3], misses[4]));
    // Same rule as for the misses: indexes 0 to 3 have to follow the order of the extra-hit
    // causes.
    line(out, fmt::format("Extra hit causes: double trigger {}, zone double {}, crosstalk {}, other/extra strokes {}",
                          extras[0], extras[1], extras[2], extras[3]));
    line(out);
}

}  // namespace

// Appends the sections to one string. Each of the first four closes with its own blank line, so an
// optional one can be left out without disturbing the spacing of the rest.
std::string build_text_report(std::string_view device, const AnalysisResult& analysis, const Settings& settings,
                              std::optional<std::string_view> chart_name, const SongCheckResult* song_check,
                              bool include_raw_hits)
{
    std::string out;
    header(out, analysis, device, settings);
    findings(out, analysis);
    note_table(out, analysis, settings);
    if (chart_name && song_check) song_check_section(out, *chart_name, *song_check, settings);
    if (include_raw_hits) {
        line(out, "RAW HITS (CSV: time_ms,note,velocity,flags)");
        // Without a chart name the result is held back here too, so the rows carry no
        // possible-mistake words or chart timing that the report above doesn't explain.
        out += export_csv(analysis, chart_name ? song_check : nullptr);
    }
    return out;
}

}  // namespace stickwise
