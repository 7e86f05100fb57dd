// Both panels are fixed windows that tile the display; neither moves, resizes nor keeps settings.
#include "app/shell/panels.h"

#include <algorithm>

#include <imgui.h>

#include "app/app.h"
#include "app/shell/page_frame.h"
#include "app/shell/sidebar.h"
#include "design/palette.h"

namespace stickwise {

namespace {

// Tiles the display with two undecorated windows, the sidebar at a width chosen from the display's
// and the page area in what remains. Both start in begin_panel, and the caller must call End even
// when it returns false. The sidebar is drawn first, so a tab clicked there already decides the
// page drawn in the same frame.
constexpr ImGuiWindowFlags kPanelFlags = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBringToFrontOnFocus;

bool begin_panel(const char* id, ImVec2 pos, ImVec2 size, ImVec2 margin, ui::Color fill)
{
    ImGui::SetNextWindowPos(pos);
    ImGui::SetNextWindowSize(size);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, margin);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowRounding, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    ImGui::PushStyleColor(ImGuiCol_WindowBg, fill.vec4());
    const bool open = ImGui::Begin(id, nullptr, kPanelFlags);
    ImGui::PopStyleColor();
    // Begin has read the three values by now. Popping them here keeps them from leaking into child
    // windows and pop-ups of the panel.
    ImGui::PopStyleVar(3);
    return open;
}

}  // namespace

PanelLayout panel_layout(float window_width)
{
    PanelLayout layout;
    layout.narrow = window_width < 1050.0f;
    // At 1049 the sidebar takes 184 and leaves 865; at 1050 the defaults hold, and it takes 216
    // and leaves 834.
    if (layout.narrow) {
        layout.sidebar_width = 184.0f;
        layout.sidebar_margin_x = 10.0f;
        layout.central_margin_x = 16.0f;
    }
    return layout;
}

void draw_panels(AppState& state, const PageEnv& env)
{
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    const PanelLayout layout = panel_layout(display.x);
    const ui::Palette& p = ui::ui_palette();

    if (begin_panel("##sidebar", {0.0f, 0.0f}, {layout.sidebar_width, display.y},
                    {layout.sidebar_margin_x, layout.sidebar_margin_y}, p.surface)) {
        draw_sidebar(state, layout.narrow, p, env.demo_running);
    }
    ImGui::End();
    // Runs after the sidebar's Light/Dark switch and before the page area recomputes the results.
    keep_results_through_appearance(state);

    const float page_x = layout.sidebar_width;
    // On a display narrower than the sidebar the width becomes 0 instead of negative.
    if (begin_panel("##page_area", {page_x, 0.0f}, {std::max(display.x - page_x, 0.0f), display.y},
                    {layout.central_margin_x, layout.central_margin_y}, p.background)) {
        draw_central_frame(state, env);
    }
    ImGui::End();
}

}  // namespace stickwise
