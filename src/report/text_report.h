// The plain-text report of a take: context and goal, settings, findings, per-note statistics and,
// after a song check, how the take compares with the chart.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "chart/scoring/song_check.h"
#include "model/settings.h"

namespace stickwise {

// `song_check` may be null; when given, `analysis` is its own analysis, whose hit indexes it uses.
// The song check section needs both a chart name and a result. With `include_raw_hits` the CSV of
// the hits follows, with the song check only when a chart name is given too.
std::string build_text_report(std::string_view device, const AnalysisResult& analysis, const Settings& settings,
                              std::optional<std::string_view> chart_name, const SongCheckResult* song_check,
                              bool include_raw_hits);

}  // namespace stickwise
