// The Song check page: the chart, the song range and how the take matched it.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

void song_check_page(AppState& state, const PageEnv& env);

}  // namespace stickwise
