// The toast slot.
#include "app/app_state.h"

namespace stickwise {

void set_toast(AppState& state, std::string text, ToastKind kind)
{
    state.toast = Toast{std::move(text), kind, std::nullopt};
}

}  // namespace stickwise
