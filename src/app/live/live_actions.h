// What the Live monitor's buttons do to the state, apart from drawing them.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

inline constexpr const char* kScanFailedMessage = "MIDI scan failed. Refresh to try again.";

// Whether the input card's controls can be used now.
bool can_pick_input(const AppState& state);
bool can_refresh_ports(const AppState& state);
bool can_connect(const AppState& state);
bool can_disconnect(const AppState& state);

// "Refresh MIDI ports": a new scan; a thread that cannot start is told like a failed scan.
void refresh_midi_ports(AppState& state, const PageEnv& env);

// "Connect": on success the live counts start afresh on the Notes view; a failure only sets the toast.
void connect_selected_input(AppState& state, const PageEnv& env);

// "Disconnect": closes the input and its thru port and empties the live counts.
void disconnect_input(AppState& state);

}  // namespace stickwise
