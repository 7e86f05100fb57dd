// The CSV export of a take's hits with their flags and, after a song check, their chart timing.
#pragma once

#include <cstddef>
#include <string>

#include "analysis/analysis.h"
#include "chart/scoring/song_check.h"

namespace stickwise {

// The flag words of one hit, then its possible-mistake word, joined with spaces: "double(21ms) below_thr_35".
// `song_check` may be null; its mistakes point into `analysis`, which must then be its own analysis.
std::string hit_flag_words(const AnalysisResult& analysis, size_t hit, const SongCheckResult* song_check);

// Header "time_ms,note,name,velocity,channel,flags,chart_delta_ms" and one row per hit; channels are
// printed 1-based. `song_check` may be null; when given, `analysis` is its own analysis.
std::string export_csv(const AnalysisResult& analysis, const SongCheckResult* song_check);

}  // namespace stickwise
