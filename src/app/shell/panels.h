// The two panels of the window: the navigation sidebar on the left and the page area beside it.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

struct PanelLayout {
    bool narrow = false;  // the window is narrower than 1050 points
    float sidebar_width = 216.0f;
    float sidebar_margin_x = 16.0f;
    float sidebar_margin_y = 20.0f;
    float central_margin_x = 26.0f;
    float central_margin_y = 16.0f;
};

PanelLayout panel_layout(float window_width);

// Draws both panels over the whole display for the current state.
void draw_panels(AppState& state, const PageEnv& env);

}  // namespace stickwise
