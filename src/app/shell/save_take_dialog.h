// "Save this recording?": shown over everything while an action waits for the fate of an unsaved take.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

inline constexpr float kSaveTakeDialogWidth = 402.0f;

struct SaveTakeChoice {
    bool proceed = false;  // the take was saved, or discarded: the action may go ahead
    bool cancel = false;   // drop the action
};

// The dialog's contents. "Save" proceeds only when the take was written.
SaveTakeChoice save_take_dialog(AppState& state, const PageEnv& env);

// The modal around the contents while the state has a pending action (and nothing otherwise).
// Escape or a press outside it cancels, except on the frame it appears.
SaveTakeChoice show_save_take_dialog(AppState& state, const PageEnv& env);

}  // namespace stickwise
