// The chart fields of an application state, replaced together.
#include "app/set_chart.h"

namespace stickwise {

std::optional<ChartSource> current_chart_source(const AppState& state)
{
    // A failed file load keeps its path, and the demo chart is the only source without one.
    if (state.chart_path) return ChartSource::from_file(*state.chart_path);
    if (state.chart || state.chart_error) return ChartSource::demo();
    return std::nullopt;
}

void set_chart(AppState& state, const ChartSource& source)
{
    const Difficulty difficulty = state.difficulty.value_or(Difficulty::Expert);
    Result<Chart> chart = load_chart(source, difficulty);

    if (chart_source_changes_song(current_chart_source(state), source)) {
        state.song_range.reset();
        state.pending_range.reset();
    }
    state.chart_path = source.file;
    if (chart.ok()) {
        state.chart = std::move(chart).value();
        state.chart_error.reset();
    } else {
        state.chart.reset();
        state.chart_error = chart.error();
    }
    state.song_check.reset();
    state.analysis_dirty = true;
}

}  // namespace stickwise
