// The Live monitor page: the MIDI input and thru card, the drawn kit and the MIDI activity.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

void live_page(AppState& state, const PageEnv& env);

}  // namespace stickwise
