// X11 needs nothing before the window shell starts.
#include "platform/gui_thread.h"

namespace stickwise::platform {

void claim_gui_thread() {}

}  // namespace stickwise::platform
