// Building the App and the fixed order of the work done every frame.
#include "app/app.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>
#include <imgui.h>

#include "app/app_args.h"
#include "base/file_name.h"
#include "app/demo.h"
#include "app/live/live_actions.h"
#include "app/live/live_feed.h"
#include "app/open_files.h"
#include "app/pages.h"
#include "app/results.h"
#include "app/shell/panels.h"
#include "app/shell/save_take_dialog.h"
#include "app/smoke.h"
#include "app/takes.h"
#include "model/bindings.h"
#include "design/style.h"
#include "platform/animation.h"

namespace stickwise {

namespace {

// Each frame runs in a fixed order: close request, port scan, dropped files, lost MIDI, live feed,
// drawing, then decisions, appearance, demo toggle and saving. The main state lasts as long as the
// App, while the optional demo state stands in front of it and is what the pages draw while it
// exists. Only the main settings reach the settings file; appearance is the one thing carried over
// from the demo. References to the current state are good only until the demo is dropped or
// started.
LoadedSettings start_settings(bool smoke_test, const std::filesystem::path& file)
{
    if (smoke_test) return {};
    return load_settings_file(file);
}

void apply_appearance(const Settings& settings)
{
    // An App can be built with no ImGui context; the theme is then not applied.
    if (ImGuiContext* gui = ImGui::GetCurrentContext()) ui::apply_theme(*gui, settings.dark_mode, settings.reduce_motion);
}

// The settings whose change means the theme must be applied again; update compares a copy from
// before drawing with one from after.
struct Appearance {
    bool dark_mode = false;
    bool reduce_motion = false;
    friend bool operator==(const Appearance&, const Appearance&) = default;
};

Appearance appearance_of(const Settings& s)
{
    return {s.dark_mode, s.reduce_motion};
}

}  // namespace

App::App(std::span<const std::string> args, std::optional<PortScan> port_scan)
    : main(Settings{}), smoke_test(smoke_flag(args)), settings_file(settings_path())
{
    LoadedSettings loaded = start_settings(smoke_test, settings_file);
    main.settings = std::move(loaded.settings);
    keep_unreadable_settings = loaded.unreadable;
    apply_appearance(main.settings);
    // Copied before anything else touches the settings, so a later change to them counts as
    // unsaved and is written by the first frame that reaches save_changed_settings.
    saved_settings = main.settings;
    main.port_scan = std::move(port_scan);

    const AppArgs walked = walk_app_args(args);
    if (walked.demo) demo = start_demo(main.settings.dark_mode, main.settings.reduce_motion);
    std::vector<std::filesystem::path> paths;
    for (const std::string& p : walked.paths) paths.push_back(text_path(p));
    open_paths(main, paths);
    // Comes after start_demo, which sets the Live monitor page itself: with --demo --tab=song the
    // demo opens on page 3.
    if (walked.tab) current_state().page = *walked.tab;
    // Smoke mode starts from a fresh demo, so a page chosen by --tab= for an earlier one is gone.
    if (smoke_test) demo = start_demo(main.settings.dark_mode, main.settings.reduce_motion);
}

void handle_close_request(App& app, platform::Frame& frame)
{
    if (!frame.close_requested) return;
    AppState& main = app.main;
    if (!main.unsaved_take && !main.is_recording()) return;
    frame.cancel_close = true;
    // The save dialog is drawn for the current state, so the demo has to go or the action waiting
    // in main would not be seen. update takes its reference to the current state after this call
    // for the same reason.
    app.demo.reset();
    // A take without a Note On is refused with a toast, and the next close request closes.
    if (main.is_recording()) stop_recording(main, {frame.now, std::chrono::system_clock::now()});
    if (main.unsaved_take) main.pending_action = PendingAction::close();
}

void take_port_scan(AppState& main, platform::Frame& frame)
{
    if (!main.port_scan) return;
    if (!main.port_scan->finished()) {
        frame.request_repaint_after(24.0);
        return;
    }
    auto joined = main.port_scan->join();
    // Emptied on success and failure alike, so a finished scan is joined once.
    main.port_scan.reset();
    // Two ways to fail: the join itself reports an error, or it succeeds but carries no port
    // lists.
    if (!joined.ok() || !joined.value()) {
        set_toast(main, "MIDI scan failed. Refresh to try again.", ToastKind::Error);
        return;
    }
    apply_port_lists(std::move(*joined.value()), main.input_ports, main.output_ports, main.settings);
}

void drop_lost_midi(AppState& state)
{
    if (!state.midi || !midi_connection_lost(*state.midi)) return;
    // Built while the connection still exists, because the port name belongs to it.
    std::string text = fmt::format("Lost the MIDI connection to {}.", state.midi->port_name);
    // The take so far is kept, unsaved, as Stop keeps it.
    if (state.is_recording()) {
        stop_recording(state);
        // set_toast replaces the whole slot, so an error standing there after the stop is joined
        // on as a second line.
        if (state.toast && state.toast->kind == ToastKind::Error) text += "\n" + state.toast->text;
    }
    disconnect_input(state);
    set_toast(state, std::move(text), ToastKind::Error);
}

void start_recording(AppState& state, MonoClock::time_point now)
{
    if (!state.midi) return;
    start_capture(*state.midi);
    state.recording_start = now;
    state.hits_while_recording = 0;
    state.toast.reset();
    state.page = kLiveMonitorPage;
}

void run_pending_action(AppState& state, PendingAction action, platform::Frame& frame)
{
    switch (action.kind) {
    case PendingAction::Kind::Record:
        start_recording(state, frame.now);
        break;
    case PendingAction::Kind::OpenFiles:
        open_paths(state, action.paths);
        break;
    case PendingAction::Kind::Close:
        // With the flag cleared, handle_close_request lets a following close request through
        // instead of asking again.
        state.unsaved_take = false;
        frame.close_command = true;
        break;
    }
}

void decide_pending_action(AppState& state, const PageEnv& env, platform::Frame& frame)
{
    const SaveTakeChoice choice = show_save_take_dialog(state, env);
    if (choice.proceed && state.pending_action) {
        // The slot is emptied before the action runs, so anything the action puts there is not
        // wiped afterwards.
        run_pending_action(state, *std::exchange(state.pending_action, std::nullopt), frame);
    } else if (choice.cancel) {
        state.pending_action.reset();
    }
}

void keep_results_through_appearance(AppState& state)
{
    if (!state.analysis_snapshot) return;
    state.analysis_snapshot->dark_mode = state.settings.dark_mode;
    state.analysis_snapshot->reduce_motion = state.settings.reduce_motion;
}

void carry_appearance(App& app)
{
    AppState& cur = app.current_state();
    keep_results_through_appearance(cur);
    app.main.settings.dark_mode = cur.settings.dark_mode;
    app.main.settings.reduce_motion = cur.settings.reduce_motion;
}

void save_changed_settings(App& app)
{
    if (settings_equal(app.main.settings, app.saved_settings)) return;
    auto saved = save_settings_file(app.settings_file, app.main.settings, app.keep_unreadable_settings);
    if (saved.ok()) {
        // Cleared only after a successful write; after a failure the next attempt still keeps the
        // unreadable file.
        app.keep_unreadable_settings = false;
    } else {
        set_toast(app.main, fmt::format("Couldn't save settings. {}", saved.error()), ToastKind::Error);
    }
    // Copied after a failure too: otherwise the settings would still differ and every frame would
    // try again and set the toast anew.
    app.saved_settings = app.main.settings;
}

PageEnv page_env(App& app, const platform::Frame& frame)
{
    return {frame.now, app.demo.has_value(), app.settings_file, &app.services};
}

void App::update(platform::Frame& frame)
{
    handle_close_request(*this, frame);
    take_port_scan(main, frame);

    AppState& cur = current_state();
    frame.animation_s = platform::animation_seconds(cur.settings.reduce_motion);
    // Files dropped while an action waits for its decision are ignored, so they can't replace that
    // action.
    if (!frame.dropped_paths.empty() && !cur.pending_action) {
        std::vector<std::filesystem::path> paths;
        for (const std::string& p : frame.dropped_paths) paths.push_back(text_path(p));
        request_open_files(cur, paths);
    }
    const Appearance before = appearance_of(cur.settings);
    // Both states are checked, so a take running in main ends properly even while the demo hides
    // it.
    drop_lost_midi(main);
    if (demo) drop_lost_midi(*demo);
    if (const auto repaint_ms = feed_live(cur, frame.now)) frame.request_repaint_after(*repaint_ms);

    if (smoke_test) {
        // The page follows the frame number and stops at Song check: frame 2 shows page 2, frame 9
        // still page 3.
        cur.page = static_cast<uint8_t>(std::min<uint64_t>(frame.number, kSongCheckPage));
        frame.request_repaint();
    }

    const PageEnv env = page_env(*this, frame);
    draw_panels(cur, env);
    decide_pending_action(cur, env, frame);

    if (smoke_test) {
        if (frame.number == kSmokeCheckFrame) {
            run_smoke_checks(cur);
            frame.request_screenshot(finish_smoke_test);
        }
        // Smoke frames end here, before any theme change, demo toggle or settings write.
        return;
    }

    if (results_stale(cur)) frame.request_repaint();

    if (appearance_of(cur.settings) != before) {
        apply_appearance(cur.settings);
        frame.request_repaint();
    }

    const bool toggle = std::exchange(cur.demo_toggle_requested, false);
    // Must come before the toggle: it reads the current state, which the toggle may destroy, and a
    // new demo starts with the appearance stored in main here.
    carry_appearance(*this);
    if (toggle) {
        if (demo) {
            demo.reset();
        } else {
            demo = start_demo(main.settings.dark_mode, main.settings.reduce_motion, frame.now);
        }
        frame.request_repaint();
    }
    save_changed_settings(*this);
    // A toast set after the page area was drawn shows, and starts its time, in the next frame.
    const AppState& shown = current_state();
    if (shown.toast && !shown.toast->since) frame.request_repaint();
}

}  // namespace stickwise
