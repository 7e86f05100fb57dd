// The Results page: stat tiles, findings with their suggested fixes, and the timeline.
#include "app/review/results_page.h"

namespace stickwise {

void results_page([[maybe_unused]] AppState& state, [[maybe_unused]] const PageEnv& env)
{
}

}  // namespace stickwise
