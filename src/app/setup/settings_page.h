// The Settings page: game, module brand, detection windows and appearance.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

void settings_page(AppState& state, const PageEnv& env);

}  // namespace stickwise
