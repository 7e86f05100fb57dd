// The application object the window shell owns: the main and demo states and the per-frame update.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "app/app_state.h"
#include "app/page_env.h"
#include "app/port_scan.h"
#include "model/settings.h"
#include "platform/frame.h"
#include "platform/window_shell.h"

namespace stickwise {

class App : public platform::Application {
public:
    // Reads the settings (the defaults in smoke mode), applies the theme, and walks the arguments
    // (the program name first): --tab=, --demo, other -- options ignored, files opened.
    App(std::span<const std::string> args, std::optional<PortScan> port_scan);

    void update(platform::Frame& frame) override;

    // The demo state while the demo runs, else the main one.
    AppState& current_state() { return demo ? *demo : main; }

    AppState main;
    std::optional<AppState> demo;
    Settings saved_settings;  // the main settings as last written to the settings file
    bool smoke_test = false;
    std::filesystem::path settings_file;
    // The file found at start did not load: it is moved aside, not lost, by the first save.
    bool keep_unreadable_settings = false;
    // The desktop and MIDI services the pages use; tests replace them.
    PageServices services;
};

// What the pages of this frame take.
PageEnv page_env(App& app, const platform::Frame& frame);

// A close request is refused while the main take is unsaved or being recorded.
void handle_close_request(App& app, platform::Frame& frame);

// Takes a finished port scan into the main state; asks for a repaint while it runs.
void take_port_scan(AppState& main, platform::Frame& frame);

// When the MIDI service dropped the state's connection (its server went away): a running take
// ends as Stop ends it, the connection is dropped, and an error toast names the input.
void drop_lost_midi(AppState& state);

// Starts a take on the state's connection (nothing without one) at `now` and shows the Live monitor.
void start_recording(AppState& state, MonoClock::time_point now);

// Carries out an action that the "Save this recording?" decision let through.
void run_pending_action(AppState& state, PendingAction action, platform::Frame& frame);

// Shows "Save this recording?" while an action waits; runs the action once the take is saved or
// discarded, drops it on "Cancel", Escape or a click outside.
void decide_pending_action(AppState& state, const PageEnv& env, platform::Frame& frame);

// Writes the main settings when they differ from the last written copy; a failed save
// is told once and tried again at the next change.
void save_changed_settings(App& app);

// Appearance chosen in any state is kept in the main settings, and alone never makes
// results stale.
void carry_appearance(App& app);

// The results were computed with the state's appearance, whatever it is now: the theme switch is
// drawn before the page area brings the results up to date.
void keep_results_through_appearance(AppState& state);

}  // namespace stickwise
