// The empty-state card: a wider card with a heading, the body and two buttons.
#include "app/shell/empty_state.h"

#include <imgui.h>

#include "design/card.h"
#include "design/controls.h"
#include "design/widgets.h"

namespace stickwise {

// Draws the card and reports clicks only through the application state: one button switches the
// page, the other raises a request flag. The caller supplies the icon and words and should draw
// nothing else for the page, as bindings_page does by returning.
void page_empty_state(AppState& state, const PageEnv& env, ui::IconKind icon, std::string_view title,
                      std::string_view body)
{
    ui::CardFrame frame = ui::card_frame();
    frame.margin = {30.0f, 30.0f, 30.0f, 30.0f};
    ui::Card card("empty_state", frame);
    ui::section_heading(icon, title);
    ui::weak_label(body);
    if (ui::icon_button(ui::IconKind::Pulse, "Live monitor", ui::ButtonKind::Primary).clicked) state.page = kLiveMonitorPage;
    if (!state.midi && !env.demo_running) {
        ImGui::SameLine();
        // Only asks for the demo; nothing is started while the card is being drawn.
        if (ui::icon_button(ui::IconKind::Play, "Try demo", ui::ButtonKind::Secondary).clicked) state.demo_toggle_requested = true;
    }
}

}  // namespace stickwise
