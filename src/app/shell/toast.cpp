// The toast card and the lifetime of success and warning toasts.
#include "app/shell/toast.h"

#include <chrono>

#include <imgui.h>
#include <imgui_internal.h>

#include "design/controls.h"
#include "design/palette.h"
#include "platform/frame.h"

namespace stickwise {

namespace {

ui::Color toast_color(const ui::Palette& p, ToastKind kind)
{
    switch (kind) {
    case ToastKind::Error: return p.bad;
    case ToastKind::Warning: return p.warning;
    case ToastKind::Success: break;
    }
    return p.good;
}

// The card around the toast is only as wide as its content, so it is measured as a group and its
// fill drawn behind on a channel of its own.
class FittedCard {
public:
    FittedCard(ui::Color fill, float margin, float radius) : fill_(fill), margin_(margin), radius_(radius)
    {
        ImGuiWindow* window = ImGui::GetCurrentWindow();
        start_ = window->DC.CursorPos;
        splitter_.Split(window->DrawList, 2);
        splitter_.SetCurrentChannel(window->DrawList, 1);
        ImGui::SetCursorScreenPos({start_.x + margin_, start_.y + margin_});
        ImGui::BeginGroup();
    }
    ~FittedCard()
    {
        ImGuiWindow* window = ImGui::GetCurrentWindow();
        ImGui::EndGroup();
        const ImVec2 end{ImGui::GetItemRectMax().x + margin_, ImGui::GetItemRectMax().y + margin_};
        splitter_.SetCurrentChannel(window->DrawList, 0);
        window->DrawList->AddRectFilled(start_, end, fill_, radius_);
        splitter_.Merge(window->DrawList);
        ImGui::SetCursorScreenPos(start_);
        ImGui::ItemSize({end.x - start_.x, end.y - start_.y});
        ImGui::ItemAdd({start_, end}, 0);
    }
    FittedCard(const FittedCard&) = delete;
    FittedCard& operator=(const FittedCard&) = delete;

private:
    ui::Color fill_;
    float margin_;
    float radius_;
    ImVec2 start_;
    ImDrawListSplitter splitter_;
};

}  // namespace

ToastTiming toast_timing(const Toast& toast, MonoClock::time_point now)
{
    if (toast.kind == ToastKind::Error) return {};
    const MonoClock::time_point since = toast.since.value_or(now);
    const double elapsed_ms = std::chrono::duration<double, std::milli>(now - since).count();
    if (elapsed_ms > kToastLifetimeMs) return {true, std::nullopt};
    return {false, kToastLifetimeMs - elapsed_ms};
}

void draw_toast(AppState& state, const PageEnv& env)
{
    if (!state.toast) return;
    Toast& toast = *state.toast;
    const ToastTiming timing = toast_timing(toast, env.now);
    if (timing.expired) {
        state.toast.reset();
        return;
    }
    if (!toast.since) toast.since = env.now;
    if (timing.repaint_after_ms) platform::request_repaint_after(*timing.repaint_after_ms);

    const ui::Palette& p = ui::ui_palette();
    const ui::Color color = toast_color(p, toast.kind);
    bool dismissed = false;
    constexpr float kMargin = 10.0f;
    // A long message (a deep path) wraps inside the page area instead of running past it.
    const float wrap_x = ImGui::GetContentRegionMax().x - kMargin;
    {
        FittedCard card(ui::tint(p, color), kMargin, 10.0f);
        dismissed = ui::small_button("×##toast").clicked;
        ui::hover_text("Dismiss");
        // The message's first line is centred on the button, as in any row of the program.
        const float button_cy = (ImGui::GetItemRectMin().y + ImGui::GetItemRectMax().y) * 0.5f;
        ImGui::SameLine();
        ImGui::SetCursorScreenPos({ImGui::GetCursorScreenPos().x, button_cy - ImGui::GetTextLineHeight() * 0.5f});
        ImGui::PushTextWrapPos(wrap_x);
        ui::colored_label(toast.text, color);
        ImGui::PopTextWrapPos();
    }
    if (dismissed) state.toast.reset();
}

}  // namespace stickwise
