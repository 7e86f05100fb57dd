// The Settings page: game, module brand, detection windows and appearance.
#include "app/setup/settings_page.h"

#include <imgui.h>

#include "app/setup/settings_actions.h"
#include "design/card.h"
#include "design/controls.h"
#include "design/setting_rows.h"
#include "design/widgets.h"

namespace stickwise {

namespace {

// Draws three cards and a caption, with the controls bound directly to fields of the settings: an
// edit is in effect as soon as its row returns, with no apply step. Each group has its own
// function, so its card object ends with the group and before the next card begins. Only restoring
// the defaults and wording the caption are left to settings_actions.
void kit_and_game(Settings& s)
{
    const ui::Card card("kit_and_game");
    ui::section_heading(ui::IconKind::Drum, "Kit and game");
    ui::brand_row("Drum module", "Use your brand’s terminology in suggested fixes.", s.brand);
    ui::divider();
    ui::velocity_row("Game velocity threshold", "Match your in-game setting. Set to 0 to turn this check off.",
                     s.game_vel_threshold);
}

void trigger_detection(Settings& s)
{
    const ui::Card card("trigger_detection");
    ui::section_heading(ui::IconKind::Sliders, "Trigger detection");
    ImGui::SameLine();
    // Handled before the rows below, so they already show the restored values in the frame of the
    // click.
    if (ui::plain_button("Restore defaults").clicked) restore_detection_defaults(s);
    ui::hover_text("Reset the four detection controls below");
    // The last two numbers of each window row are its limits in milliseconds, here 10 to 80. The
    // defaults that the button restores come from Settings, not from here.
    ui::ms_row("Double trigger window", "Two strikes on the same note.", s.retrigger_ms, 10.0, 80.0);
    ui::ms_row("Zone double window", "Two zones on one pad firing together.", s.zone_double_ms, 2.0, 40.0);
    ui::ms_row("Crosstalk window", "A second pad firing after a strong hit.", s.crosstalk_ms, 5.0, 60.0);
    ui::percent_row("Crosstalk strength", "Maximum velocity relative to the stronger hit.", s.crosstalk_ratio);
}

void appearance(Settings& s)
{
    const ui::Card card("appearance");
    ui::section_heading(ui::IconKind::Sun, "Appearance");
    ui::segmented_control(s.dark_mode, {{{ui::IconKind::Sun, "Light"}, {ui::IconKind::Moon, "Dark"}}}, 193.0f);
    ImGui::SameLine();
    ui::checkbox(s.reduce_motion, "Reduce motion");
}

}  // namespace

void settings_page(AppState& state, const PageEnv& env)
{
    kit_and_game(state.settings);
    trigger_detection(state.settings);
    appearance(state.settings);
    // The running demo changes only this caption; the controls above stay editable.
    ui::semibold_text_sized(settings_footer_text(env.demo_running, env.settings_file));
}

}  // namespace stickwise
