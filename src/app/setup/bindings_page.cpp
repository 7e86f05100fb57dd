// The Bindings page: every note the kit sent, its lane, label and threshold.
#include "app/setup/bindings_page.h"

namespace stickwise {

void bindings_page([[maybe_unused]] AppState& state, [[maybe_unused]] const PageEnv& env)
{
}

}  // namespace stickwise
