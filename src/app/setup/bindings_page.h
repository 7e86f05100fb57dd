// The Bindings page: every note the kit sent, its lane, label and threshold.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

void bindings_page(AppState& state, const PageEnv& env);

}  // namespace stickwise
