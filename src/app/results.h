// The lazy recomputation of the analysis and the song check shown by the review pages.
#pragma once

#include "app/app_state.h"

namespace stickwise {

// True on Bindings, Results or Song check with a take loaded, when a recomputation was forced or the
// settings changed since the results were computed.
bool results_stale(const AppState& state);

// Recomputes when stale: with a chart the song check runs first and its analysis of the song range
// is published; without one, or when it fails, the analysis of the whole take.
void recompute_results(AppState& state);

// The state's song check when it was computed and succeeded, else null.
const SongCheckResult* computed_song_check(const AppState& state);

// The summary of the state's analysis: the one built with it, else one built now into `scratch`
// (for an analysis set by hand). Null without an analysis.
const ReviewSummary* review_summary(const AppState& state, std::optional<ReviewSummary>& scratch);

}  // namespace stickwise
