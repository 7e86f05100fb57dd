// The Results page: stat tiles, findings with their suggested fixes, and the timeline.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

void results_page(AppState& state, const PageEnv& env);

}  // namespace stickwise
