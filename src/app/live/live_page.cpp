// The Live monitor page: the MIDI input and thru card, the drawn kit and the MIDI activity.
#include "app/live/live_page.h"

namespace stickwise {

void live_page([[maybe_unused]] AppState& state, [[maybe_unused]] const PageEnv& env)
{
}

}  // namespace stickwise
