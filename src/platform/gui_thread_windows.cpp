// The window system's per-process set-up happens on this thread, before the port scan starts: the
// multimedia API reaches the window system from the scan thread too, and under Wine the two first
// calls racing each other at start-up could deadlock the program before its window opened.
#include "platform/gui_thread.h"

#include <windows.h>

namespace stickwise::platform {

void claim_gui_thread()
{
    ::IsGUIThread(TRUE);
    (void)::GetDesktopWindow();
}

}  // namespace stickwise::platform
