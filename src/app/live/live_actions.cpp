// What the Live monitor's buttons do to the state.
#include "app/live/live_actions.h"

namespace stickwise {

// Decides when the input controls may be used and carries out their clicks on AppState. The
// actions do not repeat the can_ checks, so a caller asks first. Port picking, refreshing and
// connecting all wait until no scan is pending.
bool can_pick_input(const AppState& state)
{
    return !state.midi && !state.port_scan && !state.input_ports.empty();
}

bool can_refresh_ports(const AppState& state)
{
    return !state.midi && !state.port_scan;
}

bool can_connect(const AppState& state)
{
    return !state.midi && !state.port_scan && !state.settings.midi_in.empty();
}

bool can_disconnect(const AppState& state)
{
    return state.midi && !state.is_recording();
}

void refresh_midi_ports(AppState& state, const PageEnv& env)
{
    auto scan = env.services->midi.spawn_scan();
    if (!scan.ok()) {
        set_toast(state, kScanFailedMessage, ToastKind::Error);
        return;
    }
    state.port_scan = std::move(scan).value();
}

void connect_selected_input(AppState& state, const PageEnv& env)
{
    const std::string& thru = state.settings.midi_thru;
    auto connected = env.services->midi.connect(state.settings.midi_in,
                                                thru.empty() ? std::nullopt : std::optional<std::string>(thru));
    // Leaves before anything is replaced, so a failed attempt keeps the live counts.
    if (!connected.ok()) {
        set_toast(state, connected.error(), ToastKind::Error);
        return;
    }
    state.midi.reset();  // the old connection closes before the new one is kept
    state.midi = std::move(connected).value();
    // A new monitor rather than clear_live, because this also restarts next_seq at 0 and turns
    // show_messages off.
    state.live = LiveMonitor{};
    state.toast.reset();
}

void disconnect_input(AppState& state)
{
    state.midi.reset();
    clear_live(state.live);
}

}  // namespace stickwise
