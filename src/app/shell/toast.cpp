// The toast card and the lifetime of success and warning toasts.
#include "app/shell/toast.h"

#include <chrono>

namespace stickwise {

ToastTiming toast_timing(const Toast& toast, MonoClock::time_point now)
{
    if (toast.kind == ToastKind::Error) return {};
    const MonoClock::time_point since = toast.since.value_or(now);
    const double elapsed_ms = std::chrono::duration<double, std::milli>(now - since).count();
    if (elapsed_ms > kToastLifetimeMs) return {true, std::nullopt};
    return {false, kToastLifetimeMs - elapsed_ms};
}

}  // namespace stickwise
