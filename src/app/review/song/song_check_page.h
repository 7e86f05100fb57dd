// The Song check page: the chart, the song range and how the take matched it.
#pragma once

#include <array>
#include <cstddef>

#include "app/app_state.h"
#include "app/page_env.h"
#include "app/review/review_summary.h"
#include "design/palette.h"

namespace stickwise {

void song_check_page(AppState& state, const PageEnv& env);

// The "Missed notes" and "Extra hits" cards side by side, counts by label; returns the heights the
// two cards took, which are equal whatever the entry counts.
std::array<float, 2> cause_cards(const std::array<size_t, kMissCauseLabels.size()>& misses,
                                 const std::array<size_t, kExtraCauseLabels.size()>& extras, const ui::Palette& p);

}  // namespace stickwise
