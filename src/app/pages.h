// Dispatch to the page of the state's page number.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

// Draws the current page inside the page area; each page's widgets live under its own id.
void draw_current_page(AppState& state, const PageEnv& env);

}  // namespace stickwise
