// Every page is drawn under an id of its number, so widget memory never leaks between pages.
#include "app/pages.h"

#include <imgui.h>

#include "app/shell/page_title.h"

namespace stickwise {

void draw_current_page(AppState& state)
{
    const uint8_t page = state.page <= kHelpPage ? state.page : kLiveMonitorPage;
    ImGui::PushID(page);
    draw_page_title(page);
    ImGui::PopID();
}

}  // namespace stickwise
