// What a widget reports back to the page that drew it.
#pragma once

#include <imgui.h>

namespace stickwise::ui {

struct Response {
    bool clicked = false;  // a primary click, or Space / Enter on the focused widget
    bool hovered = false;  // also for a disabled widget, so that its hover text shows
    bool held = false;     // the pointer is down on it
    bool focused = false;  // keyboard focus with its highlight shown
    bool changed = false;  // the edited value changed
    ImVec2 min;            // the widget's rectangle
    ImVec2 max;
};

}  // namespace stickwise::ui
