// The page area right of the sidebar: the header with the title, the status chip and the recording
// bar, the toast, and the scroll area with the current page.
#pragma once

#include "app/app_state.h"
#include "app/page_env.h"

namespace stickwise {

inline constexpr float kNarrowPageWidth = 835.0f;
inline constexpr float kPageHeaderHeight = 47.0f;

// The page area is narrow below 835 px of content width: a smaller title and shorter labels.
bool narrow_page(float content_width);
float page_title_size(bool narrow);

// The header row: the title, 3 px, the chip, and the recording bar at the right.
void page_header(AppState& state, const PageEnv& env, bool narrow);

// The whole page area, inside the central panel.
void draw_central_frame(AppState& state, const PageEnv& env);

}  // namespace stickwise
