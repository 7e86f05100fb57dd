// The kit card and the velocity card of the Live monitor.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

// Draws both cards across the available width; a click on a pad sets the preview when no kit is there.
void draw_kit(AppState& state, const PageEnv& env);

}  // namespace stickwise
