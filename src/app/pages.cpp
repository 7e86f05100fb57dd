// Every page is drawn under an id of its number, so widget memory never leaks between pages.
#include "app/pages.h"

#include <imgui.h>

#include "app/live/live_page.h"
#include "app/review/results_page.h"
#include "app/review/song/song_check_page.h"
#include "app/setup/bindings_page.h"
#include "app/setup/settings_page.h"
#include "app/shell/help_page.h"

namespace stickwise {

void draw_current_page(AppState& state, const PageEnv& env)
{
    const uint8_t page = state.page <= kHelpPage ? state.page : kLiveMonitorPage;
    ImGui::PushID(page);
    switch (page) {
    case kBindingsPage: bindings_page(state, env); break;
    case kResultsPage: results_page(state, env); break;
    case kSongCheckPage: song_check_page(state, env); break;
    case kSettingsPage: settings_page(state, env); break;
    case kHelpPage: help_page(state, env); break;
    default: live_page(state, env); break;
    }
    ImGui::PopID();
}

}  // namespace stickwise
