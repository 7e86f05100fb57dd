// The toast: the card of the state's status message below the page header.
#pragma once

#include <optional>

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

inline constexpr double kToastLifetimeMs = 4000.0;

struct ToastTiming {
    bool expired = false;                    // clear the slot and draw nothing
    std::optional<double> repaint_after_ms;  // when it must vanish without input
};

// Success and warning toasts last 4 s from their instant (none yet: from now); errors stay.
ToastTiming toast_timing(const Toast& toast, MonoClock::time_point now);

// Draws the state's toast, if any: expires it, stamps its instant on first showing and asks for the
// repaint that makes it vanish on time; "×" clears it.
void draw_toast(AppState& state, const PageEnv& env);

}  // namespace stickwise
