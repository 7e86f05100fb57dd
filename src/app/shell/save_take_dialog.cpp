// The modal layer of the toolkit closes a modal neither on Escape nor on a click outside; both are
// detected here.
#include "app/shell/save_take_dialog.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "app/takes.h"
#include "design/controls.h"
#include "design/palette.h"
#include "design/text.h"
#include "design/widgets.h"

namespace stickwise {

namespace {

// Keeps a modal in step with the state's pending action, opening it while one is set and closing
// it once that is gone. The contents report a choice that the modal wrapper completes with Escape
// and outside clicks. Neither method clears the pending action, so the caller has to act on the
// returned choice. Opening, testing and closing all hash this ID, so they need the same ID stack.
constexpr const char* kDialogId = "Save this recording?##save_take";

void close_stale_dialog()
{
    ImGuiContext& g = *GImGui;
    const ImGuiID id = ImGui::GetID(kDialogId);
    // The dialog may sit at any level of the stack. Closing its level also closes the pop-ups
    // above it, and the search ends there because the stack has changed.
    for (int level = 0; level < g.OpenPopupStack.Size; ++level) {
        if (g.OpenPopupStack[level].PopupId == id) {
            ImGui::ClosePopupToLevel(level, true);
            return;
        }
    }
}

}  // namespace

SaveTakeChoice save_take_dialog(AppState& state, const PageEnv& env)
{
    const ui::Palette& p = ui::ui_palette();
    ImGui::PushTextWrapPos(ImGui::GetCursorPosX() + kSaveTakeDialogWidth);
    {
        ui::ScopedFont heading(ui::bold_font(24.0f));
        ImGui::TextUnformatted("Save this recording?");
    }
    ImGui::TextUnformatted("Your latest take is still in memory. Save a copy to keep it.");
    // Drawn before the buttons, so a toast raised by the Save click can appear here on the next
    // frame at the earliest.
    if (state.toast && state.toast->kind != ToastKind::Success) ui::colored_label(state.toast->text, p.bad);
    ImGui::PopTextWrapPos();
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 10.0f);

    SaveTakeChoice choice;
    if (ui::icon_button(ui::IconKind::Download, "Save", ui::ButtonKind::Primary).clicked) {
        // When this returns false, neither flag is set and the dialog stays open for another try.
        choice.proceed = save_recording(state, env.services->save_dialog);
    }
    ImGui::SameLine();
    if (ui::icon_button(ui::IconKind::Trash, "Discard", ui::ButtonKind::Secondary).clicked) choice.proceed = true;
    ImGui::SameLine();
    if (ui::plain_button("Cancel").clicked) choice.cancel = true;
    return choice;
}

SaveTakeChoice show_save_take_dialog(AppState& state, const PageEnv& env)
{
    if (!state.pending_action) {
        close_stale_dialog();
        return {};
    }
    if (!ImGui::IsPopupOpen(kDialogId)) ImGui::OpenPopup(kDialogId);
    // Placed anew on each frame with its own middle as pivot, so it stays centred when an extra
    // message changes its height.
    ImGui::SetNextWindowPos(ImGui::GetMainViewport()->GetCenter(), ImGuiCond_Always, {0.5f, 0.5f});
    ImGui::SetNextWindowContentSize({kSaveTakeDialogWidth, 0.0f});
    constexpr ImGuiWindowFlags kFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_AlwaysAutoResize |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoSavedSettings;
    if (!ImGui::BeginPopupModal(kDialogId, nullptr, kFlags)) return {};
    const bool appearing = ImGui::IsWindowAppearing();
    SaveTakeChoice choice = save_take_dialog(state, env);
    // Input from the frame that opened the dialog must not cancel it at once, and a button's own
    // choice is not overridden.
    if (!appearing && !choice.proceed && !choice.cancel) {
        const ImVec2 min = ImGui::GetWindowPos();
        const ImVec2 max{min.x + ImGui::GetWindowSize().x, min.y + ImGui::GetWindowSize().y};
        const bool escape = ImGui::IsKeyPressed(ImGui::GetKeyIndex(ImGuiKey_Escape));
        // `false` turns off clipping to the content area, so a press on the dialog's padding
        // counts as inside.
        const bool outside = ImGui::IsMouseClicked(ImGuiMouseButton_Left) && !ImGui::IsMouseHoveringRect(min, max, false);
        choice.cancel = escape || outside;
    }
    if (choice.proceed || choice.cancel) ImGui::CloseCurrentPopup();
    ImGui::EndPopup();
    return choice;
}

}  // namespace stickwise
