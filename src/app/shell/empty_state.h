// The card a page shows while it has nothing to display yet.
#pragma once

#include <string_view>

#include "app/app_state.h"
#include "app/page_env.h"
#include "design/icons.h"

namespace stickwise {

// A heading, a muted body text and the way out: "Live monitor", and "Try demo" while no input is
// connected and the demo is not running (there the toggle would end it).
void page_empty_state(AppState& state, const PageEnv& env, ui::IconKind icon, std::string_view title,
                      std::string_view body);

}  // namespace stickwise
