// The recording bar: which buttons a state shows, what each does, and their placement from the right.
#include "app/shell/recording_bar.h"

#include <algorithm>

#include <fmt/format.h>
#include <imgui.h>

#include "app/app.h"
#include "app/open_files.h"
#include "app/takes.h"
#include "design/controls.h"
#include "design/text.h"

namespace stickwise {

// Derives the chip and the buttons from the state on each frame, with deciding, measuring, drawing
// and acting kept in separate steps. The state gives a list of buttons, the list gives the width,
// and the width gives the left edge from which they are drawn. A click is only noted while drawing
// and is carried out at the end.
std::string recording_chip_text(MonoClock::duration elapsed, uint64_t hits)
{
    // 67.9 s is floored to 67 and shown as "01:07". Minutes do not roll over into hours: 3700 s
    // gives "61:40".
    const auto seconds = std::max<int64_t>(std::chrono::floor<std::chrono::seconds>(elapsed).count(), 0);
    return fmt::format("{:02}:{:02}   {} hits", seconds / 60, seconds % 60, hits);
}

HeaderChip header_chip(const AppState& state, bool demo_running, MonoClock::time_point now, const ui::Palette& p)
{
    // The order sets the priority: a running recording hides both the demo and the connection
    // state.
    if (state.recording_start) return {recording_chip_text(now - *state.recording_start, state.hits_while_recording), p.bad};
    if (demo_running) return {"Demo", p.accent};
    if (!state.midi) return {"Disconnected", p.text_muted};
    return {"Connected", p.good};
}

std::vector<BarButton> recording_bar_buttons(const AppState& state, bool demo_running, bool narrow)
{
    using ui::ButtonKind;
    using ui::IconKind;
    // The demo and a recording each replace the whole list by one button, so nothing can be opened
    // or saved from the bar meanwhile.
    if (demo_running) return {{BarAction::ExitDemo, IconKind::Cross, "Exit demo", ButtonKind::Secondary, true, {}}};
    if (state.is_recording()) return {{BarAction::Stop, IconKind::Stop, "Stop", ButtonKind::Danger, true, {}}};

    const bool connected = state.midi.has_value();
    std::vector<BarButton> buttons;
    // Without a MIDI input the button stays in place but disabled, and its hover text tells what
    // to do first.
    buttons.push_back({BarAction::Record, IconKind::RecordDot, "Record", ButtonKind::DangerIcon, connected,
                       connected ? "Start a new recording" : "Connect a MIDI input on Live monitor first"});
    if (state.recording) {
        // The narrow label starts with "##", which leaves only the icon visible but still gives
        // the button its ID.
        buttons.push_back({BarAction::Save, IconKind::Download, narrow ? "##Save recording" : "Save recording",
                           state.unsaved_take ? ButtonKind::Primary : ButtonKind::Secondary, true, "Save recording as JSON"});
    }
    buttons.push_back({BarAction::Open, IconKind::Folder, narrow ? "Open" : "Open recording", ButtonKind::Secondary,
                       true, "Open a Stickwise JSON recording"});
    return buttons;
}

float recording_bar_width(const std::vector<BarButton>& buttons, float item_gap)
{
    const ui::FontSpec font = ui::semibold_font(14.0f);
    float width = 0.0f;
    for (const BarButton& b : buttons) {
        // Must cut the label as the toolkit shows it: "##Save recording" measures as empty, while
        // a label without "##" is measured whole, since find then returns npos.
        const std::string_view shown = b.label.substr(0, b.label.find("##"));
        width += ui::icon_button_size(ui::text_size(font, shown).x, !shown.empty()).x;
    }
    // Three buttons have two gaps. The test keeps the unsigned size() - 1 from wrapping around on
    // an empty list.
    if (!buttons.empty()) width += item_gap * static_cast<float>(buttons.size() - 1);
    return width;
}

void run_bar_action(AppState& state, const PageEnv& env, BarAction action)
{
    switch (action) {
    case BarAction::ExitDemo:
        // The sidebar's demo card raises the same flag.
        state.demo_toggle_requested = true;
        break;
    case BarAction::Stop:
        stop_recording(state, {env.now, std::chrono::system_clock::now()});
        break;
    case BarAction::Record:
        if (state.unsaved_take) {
            // Nothing is recorded yet: a pending action is what makes show_save_take_dialog
            // appear.
            state.pending_action = PendingAction::record();
        } else {
            start_recording(state, env.now);
        }
        break;
    case BarAction::Save:
        save_recording(state, env.services->save_dialog);
        break;
    case BarAction::Open: {
        const auto chosen = env.services->open_dialog({"Stickwise recording", {"json"}});
        // There are three outcomes: an error becomes a toast, a success without a path changes
        // nothing, and a path is opened.
        if (!chosen.ok()) {
            set_toast(state, chosen.error(), ToastKind::Error);
        } else if (chosen.value()) {
            request_open_files(state, {*chosen.value()});
        }
        break;
    }
    }
}

void recording_bar(AppState& state, const PageEnv& env, bool narrow, float right, float center_y)
{
    const std::vector<BarButton> buttons = recording_bar_buttons(state, env.demo_running, narrow);
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // The gap measured here must be the one passed to SameLine below, or the row would not end at
    // `right`.
    const float width = recording_bar_width(buttons, gap);
    // Left to right on screen is the list backwards: its first button is the rightmost.
    ImGui::SetCursorScreenPos({right - width, center_y - ui::kIconButtonHeight * 0.5f});
    std::optional<BarAction> clicked;
    for (auto it = buttons.rbegin(); it != buttons.rend(); ++it) {
        if (it != buttons.rbegin()) ImGui::SameLine(0.0f, gap);
        const ui::Response r = ui::icon_button(it->icon, it->label, it->kind, it->enabled);
        if (!it->hover_text.empty()) ui::hover_text(it->hover_text);
        if (r.clicked) clicked = it->action;
    }
    // Run once the whole row is drawn, so the state cannot change between two buttons.
    if (clicked) run_bar_action(state, env, *clicked);
}

}  // namespace stickwise
