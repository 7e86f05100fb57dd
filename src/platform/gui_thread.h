// The thread that will own the window, made known to the window system before any other starts.
#pragma once

namespace stickwise::platform {

// Called first thing by the program's entry, on the thread that later runs the window shell.
void claim_gui_thread();

}  // namespace stickwise::platform
