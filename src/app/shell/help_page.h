// The Help page: the steps of a first session and the common questions.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

void help_page(AppState& state, const PageEnv& env);

}  // namespace stickwise
