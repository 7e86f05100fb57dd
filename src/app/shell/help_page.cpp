// The Help page: the steps of a first session and the common questions.
#include "app/shell/help_page.h"

namespace stickwise {

void help_page([[maybe_unused]] AppState& state, [[maybe_unused]] const PageEnv& env)
{
}

}  // namespace stickwise
