// Loading a chart, from the demo or a file, into an application state.
#pragma once

#include <optional>

#include "app/app_state.h"
#include "chart/chart.h"

namespace stickwise {

// Where the state's chart came from: none before any chart was set (or after it was removed).
std::optional<ChartSource> current_chart_source(const AppState& state);

// Reads the chart at the state's difficulty. Never fails: a reading error becomes the state's chart
// error and leaves no chart, but the source is kept so a change of difficulty retries it. A new
// song resets the song range; the song check is computed again.
void set_chart(AppState& state, const ChartSource& source);

}  // namespace stickwise
