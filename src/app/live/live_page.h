// The Live monitor page: the MIDI input and thru card, the drawn kit and the MIDI activity.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

void live_page(AppState& state, const PageEnv& env);

// The pieces, top to bottom.
void midi_input_card(AppState& state, const PageEnv& env);
void midi_input_row(AppState& state, const PageEnv& env);
void thru_button(AppState& state, bool narrow, float right);
void demo_replay_card(AppState& state, const PageEnv& env);
void demo_replay_row(AppState& state, const PageEnv& env);
void view_results_button(AppState& state, float right);
void activity_card(AppState& state, const PageEnv& env);
void activity_header(AppState& state);
void activity_header_controls(LiveMonitor& live, float right);
void notes_table_area(const AppState& state);
void notes_table(const AppState& state);
void message_list(const AppState& state, const PageEnv& env);
void activity_empty_hint(const AppState& state);

}  // namespace stickwise
