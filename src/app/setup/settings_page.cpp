// The Settings page: game, module brand, detection windows and appearance.
#include "app/setup/settings_page.h"

namespace stickwise {

void settings_page([[maybe_unused]] AppState& state, [[maybe_unused]] const PageEnv& env)
{
}

}  // namespace stickwise
