// Results are replaced whole, never patched, so a page never sees half of a recomputation.
#include "app/results.h"

namespace stickwise {

// Keeps the analysis, the song check and the summary in step with the take, the chart and the
// settings. Staleness is judged by a forced flag and by a copy of the settings from the last run.
// A recomputation goes in a fixed order, check, analysis, summary, since each step reads what the
// one before it left in the state.
const SongCheckResult* computed_song_check(const AppState& state)
{
    return state.song_check && state.song_check->ok() ? &state.song_check->value() : nullptr;
}

bool results_stale(const AppState& state)
{
    const bool review_page = state.page == kBindingsPage || state.page == kResultsPage || state.page == kSongCheckPage;
    if (!state.recording || !review_page) return false;
    return state.analysis_dirty || !state.analysis_snapshot || !settings_equal(*state.analysis_snapshot, state.settings);
}

void recompute_results(AppState& state)
{
    if (!results_stale(state)) return;
    // Flag and snapshot are settled before the work, so a song check that fails is not run again
    // until something changes.
    state.analysis_dirty = false;
    state.analysis_snapshot = state.settings;
    // Without this, removing the chart would leave the old check in place, and the analysis of the
    // whole take below would be skipped.
    state.song_check.reset();
    if (state.chart) {
        auto checked = run_song_check(*state.chart, *state.recording, state.settings, state.song_range);
        if (checked.ok()) {
            state.timeline.start_s = checked.value().offset_ms / 1000.0;
            state.analysis = std::make_shared<const AnalysisResult>(checked.value().analysis);
        }
        state.song_check = std::move(checked);
    }
    if (!computed_song_check(state))
        state.analysis = std::make_shared<const AnalysisResult>(analyze_take(*state.recording, state.settings));
    state.review = std::make_shared<const ReviewSummary>(
        build_review_summary(state.analysis, computed_song_check(state), state.settings, &*state.recording));
}

const ReviewSummary* review_summary(const AppState& state, std::optional<ReviewSummary>& scratch)
{
    if (!state.analysis) return nullptr;
    // Compares pointers, not contents: a summary counts only if it was built from this very
    // analysis object.
    if (state.review && state.review->analysis == state.analysis) return state.review.get();
    scratch = build_review_summary(state.analysis, computed_song_check(state), state.settings,
                                   state.recording ? &*state.recording : nullptr);
    // Points into the caller's `scratch`, so it is valid only as long as that is kept and not
    // refilled.
    return &*scratch;
}

}  // namespace stickwise
