// Song check figures and the edits of its controls.
#include "app/review/song/song_check_figures.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/set_chart.h"
#include "chart/scoring/miss_causes.h"
#include "model/bindings.h"

namespace stickwise {
namespace {

constexpr double kMinTimingMs = 10.0;
constexpr double kMaxTimingMs = 250.0;

double timing_value(double v, double previous)
{
    // A NaN or infinity falls back to the value in force, as clamping does not remove a NaN.
    // Otherwise 12.6 becomes 13 and 300 becomes 250.
    if (!std::isfinite(v)) v = previous;
    return std::clamp(std::round(v), kMinTimingMs, kMaxTimingMs);
}

}  // namespace

double match_rate(const SongCheckResult& result)
{
    // 45 matched of 60 notes give 75.0. The floor of one note avoids a division by zero.
    return static_cast<double>(result.matched) * 100.0 / static_cast<double>(std::max<size_t>(result.notes_in_span, 1));
}

std::array<StatTileText, 4> song_check_tiles(const SongCheckResult& result)
{
    // The tone follows the unrounded rate: 85.04 prints as 85.0% and is Good, while exactly 85 is
    // a Warning.
    const double rate = match_rate(result);
    return {{
        {fmt::format("{:.1f}%", rate), "Match rate", rate > 85.0 ? Tone::Good : Tone::Warning},
        {fmt::format("{} / {}", result.matched, result.notes_in_span), "Notes hit", Tone::Text},
        {fmt::format("{}", result.misses.size()), "Missed", Tone::Bad},
        {fmt::format("{}", result.extras.size()), "Extra hits", Tone::Warning},
    }};
}

std::string aligned_caption(const SongCheckResult& result)
{
    // The plus flag prints a sign on positive offsets too: 1500 ms reads +1.50 s.
    return fmt::format("Auto-aligned {:+.2f} s   \u00b7   Timing spread {:.0f} ms   \u00b7   Estimated results",
                       result.offset_ms / 1000.0, result.timing_sd_ms);
}

std::vector<std::string_view> song_check_warnings(const SongCheckResult& result, bool five_lane)
{
    std::vector<std::string_view> out;
    // Short spans are exempt: 5 of 20 notes is 25% without a warning, 5 of 21 warns.
    if (result.notes_in_span > 20 && match_rate(result) < 40.0)
        out.push_back("Low match rate. Check the song, speed, difficulty and lane bindings.");
    if (result.timing_sd_ms > 30.0) out.push_back("Wide timing spread. Check MIDI latency and the hit window.");
    if (five_lane) out.push_back("Five-lane chart. Check the orange lane in Bindings.");
    return out;
}

std::string_view game_note(Game game)
{
    switch (game) {
        case Game::Custom: return "Adjust both limits for your game or practice mode.";
        case Game::CloneHero: return "Estimate only. Precision mode and closely spaced notes can narrow the window.";
        case Game::Yarg: return "Based on the default YARG drum preset. Check your engine settings.";
        case Game::StageTour: return "Judgements mode estimate. Turn off Pro drums for four pads and kick.";
    }
    return {};
}

float cause_card_height(size_t miss_entries, size_t extra_entries)
{
    // Three miss causes and one extra cause give 3 * 44 + 24 = 156 px for both cards. The 44 is
    // the 36 px row plus the 8 px spacing set in cause_rows, so the two must change together. The
    // minimum of one row leaves room for the "None detected" text.
    const size_t rows = std::max<size_t>({miss_entries, extra_entries, 1});
    return static_cast<float>(rows) * 44.0f + 24.0f;
}

std::string time_button_text(double t_s) { return fmt::format("{:.3f} s", t_s); }

// Adding the alignment offset turns chart time into take time: a note at 10000 ms with an offset
// of -500 ms is at 9.5 s.
double miss_take_time_s(const MissRecord& miss, double offset_ms) { return (miss.note.t_ms + offset_ms) / 1000.0; }

std::string mistake_row_text(const PossibleMistake& mistake, const AnalysisResult& analysis, const Settings& settings)
{
    const HitWindow w = effective_window(settings);
    // A hit index past the end of this analysis gives an empty name instead of an out-of-range
    // read.
    const std::string name =
        mistake.hit < analysis.hits.size() ? note_display_name(settings, analysis.hits[mistake.hit].note) : std::string();
    return fmt::format("{} \u00b7 {}", name, mistake_text(mistake, w.early, w.late));
}

std::string miss_cause_text(const MissRecord& miss, const Settings& settings)
{
    switch (miss.cause) {
        case MissCause::UnboundZone:
            return fmt::format("{} is unbound", note_display_name(settings, miss.hit_note));
        case MissCause::TooSoft: {
            const auto entry = settings.notes.find(miss.hit_note);
            // The note's own threshold wins; without an entry, or with none set in it, the
            // game-wide one applies.
            const uint8_t threshold = entry != settings.notes.end() && entry->second.vel_threshold
                                          ? *entry->second.vel_threshold
                                          : settings.game_vel_threshold;
            return fmt::format("{} velocity {} is below {}", note_display_name(settings, miss.hit_note),
                               miss.hit_velocity, threshold);
        }
        case MissCause::WrongLane:
            return fmt::format("Possible mistake \u00b7 {} fired instead", note_display_name(settings, miss.hit_note));
        case MissCause::OutsideWindow: {
            const HitWindow w = effective_window(settings);
            // Reuses the timing wording by building a temporary mistake. Only delta_ms comes from
            // the miss; the hit index 0 and the Kick lane just fill the record.
            return mistake_text(PossibleMistake{0, MistakeKind::Timing, Lane::Kick, miss.delta_ms}, w.early, w.late);
        }
        case MissCause::NoStroke:
            return "No matching stroke \u00b7 possible missing hit";
    }
    return {};
}

void jump_to_timeline(AppState& state, double t_s)
{
    // A time of 0.4 s would start the view at -0.6 s, so it is held at 0. A non-finite time also
    // opens at 0.
    state.timeline.start_s = std::isfinite(t_s) ? std::max(t_s - 1.0, 0.0) : 0.0;
    state.timeline.px_per_s = 220.0;
    state.timeline.results_view = ResultsView::Timeline;
    state.page = kResultsPage;
}

void set_game_timing(Settings& settings, double early, double late)
{
    const HitWindow now = effective_window(settings);
    const HitWindow next{timing_value(early, now.early), timing_value(late, now.late)};
    // Compared after rounding: with a window of 50 ms, a drag to 50.3 adds no entry. Once there is
    // an entry, it stays until reset_game_timing erases it.
    if (next.early != now.early || next.late != now.late) settings.windows[settings.game] = next;
}

void reset_game_timing(Settings& settings) { settings.windows.erase(settings.game); }

void change_difficulty(AppState& state, Difficulty difficulty, bool demo_running)
{
    // An unset difficulty counts as Expert, so picking Expert then neither stores it nor reloads.
    if (state.difficulty.value_or(Difficulty::Expert) == difficulty) return;
    state.difficulty = difficulty;
    // The new difficulty is already in the state when set_chart gets it. Without a source, a
    // running demo gets its own chart; otherwise the choice is only stored.
    if (const std::optional<ChartSource> source = current_chart_source(state))
        set_chart(state, *source);
    else if (demo_running)
        set_chart(state, ChartSource::demo());
}

platform::FileFilter chart_file_filter() { return {"Drum charts", {"chart", "mid", "midi"}}; }

void load_chart_from_dialog(AppState& state, const platform::OpenDialog& dialog)
{
    const platform::DialogResult chosen = dialog(chart_file_filter());
    if (!chosen.ok()) {
        set_toast(state, chosen.error(), ToastKind::Error);
        return;
    }
    // The result has two layers: an error was handled above, and a cancelled dialog is a success
    // holding no path.
    if (chosen.value()) set_chart(state, ChartSource::from_file(*chosen.value()));
}

void remove_chart(AppState& state)
{
    state.chart.reset();
    state.chart_path.reset();
    state.chart_error.reset();
    // The check and both ranges belong to the removed chart, so they go with it, and the flag
    // marks the analysis for recomputing.
    state.song_check.reset();
    state.song_range.reset();
    state.pending_range.reset();
    state.analysis_dirty = true;
}

}  // namespace stickwise
