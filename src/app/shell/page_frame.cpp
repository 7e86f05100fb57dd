// The page area. The header is laid out by hand: the toolkit has no right-to-left layout.
#include "app/shell/page_frame.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "app/pages.h"
#include "app/results.h"
#include "app/shell/page_title.h"
#include "app/shell/recording_bar.h"
#include "app/shell/toast.h"
#include "design/palette.h"
#include "design/text.h"
#include "design/widgets.h"
#include "platform/frame.h"

namespace stickwise {

// Lays out the page area from the top: the available width picks the narrow or wide variant, then
// come the header, the toast and a scrolling child with the current page. The results are
// recomputed between the header and the page, so a change made by a header button is already in
// the state by then. The header places its items at absolute screen positions and afterwards
// claims its row as one block.
bool narrow_page(float content_width)
{
    return content_width < kNarrowPageWidth;
}

float page_title_size(bool narrow)
{
    return narrow ? 24.0f : 28.0f;
}

void page_header(AppState& state, const PageEnv& env, bool narrow)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ui::Palette& p = ui::ui_palette();
    const ImVec2 top_left = window->DC.CursorPos;
    const float right = top_left.x + ImGui::GetContentRegionAvail().x;
    const float cy = top_left.y + kPageHeaderHeight * 0.5f;

    // Every item of the row is centred on it; the row itself is exactly 47 px tall.
    const ui::FontSpec title_font = ui::bold_font(page_title_size(narrow));
    const std::string_view title = page_name(state.page);
    const ImVec2 title_size = ui::text_size(title_font, title);
    ImGui::SetCursorScreenPos({top_left.x, cy - title_size.y * 0.5f});
    {
        ui::ScopedFont font(title_font);
        ImGui::TextUnformatted(title.data(), title.data() + title.size());
    }

    const HeaderChip chip = header_chip(state, env.demo_running, env.now, p);
    ImGui::SetCursorScreenPos({top_left.x + title_size.x + ImGui::GetStyle().ItemSpacing.x + 3.0f, cy - ui::kStatusChipHeight * 0.5f});
    ui::status_chip(chip.text, chip.color);
    // The chip's clock moves once a second.
    if (state.recording_start) {
        const auto elapsed = env.now - *state.recording_start;
        // At 12.3 s the time into the second is 300 ms, so the repaint is asked for 700 ms later,
        // when the chip changes to 13.
        const auto into_second = elapsed - std::chrono::floor<std::chrono::seconds>(elapsed);
        platform::request_repaint_after(1000.0 - std::chrono::duration<double, std::milli>(into_second).count());
    }

    recording_bar(state, env, narrow, right, cy);

    // The items above left the cursor wherever the last one ended. Going back and claiming the
    // whole row makes the next item start below it, whatever the height of the title or the
    // buttons.
    ImGui::SetCursorScreenPos(top_left);
    ImGui::Dummy({right - top_left.x, kPageHeaderHeight});
}

void draw_central_frame(AppState& state, const PageEnv& env)
{
    const bool narrow = narrow_page(ImGui::GetContentRegionAvail().x);
    page_header(state, env, narrow);
    recompute_results(state);
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 10.0f);
    draw_toast(state, env);

    // Each page, and each variant of it, keeps its own scroll position.
    ImGui::PushID("page");
    // The child's identity is hashed from the ID stack, and the toolkit stores scrolling per
    // window. Going from Results to Help and back therefore finds Results where it was left.
    ImGui::PushID(state.page);
    ImGui::PushID(env.demo_running);
    ImGui::PushID(static_cast<int>(state.timeline.results_view));
    if (ImGui::BeginChild("##scroll", {0.0f, 0.0f}, false, ImGuiWindowFlags_NoBackground)) {
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 12.0f});
        draw_current_page(state, env);
        ImGui::Dummy({0.0f, 5.0f});
        ImGui::PopStyleVar();
    }
    // EndChild must run whatever BeginChild returned, so it stays outside the condition.
    ImGui::EndChild();
    ImGui::PopID();
    ImGui::PopID();
    ImGui::PopID();
    ImGui::PopID();
}

}  // namespace stickwise
