// The Live monitor page alone in the headless harness: one state, fed and drawn each frame as the
// App does, with a fake desktop.
#pragma once

#include <string_view>

#include <imgui.h>

#include "app/live/live_feed.h"
#include "app/live/live_page.h"
#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"

namespace stickwise::test {

class LivePageFixture {
public:
    // The harness is sized from the parameters and not from width_ and height_: members are
    // initialised in declaration order, and those two come after gui.
    explicit LivePageFixture(float page_width = 900.0f, float page_height = 760.0f)
        : gui({page_width, page_height}), width_(page_width), height_(page_height)
    {
        state.settings.reduce_motion = true;
        gui.set_theme(false, true);
    }

    // The callback captures this, so it must not outlive the fixture. It reads the time from the
    // frame at each call, which lets clicks and plain runs share it.
    std::function<void()> body()
    {
        return [this] {
            auto* frame = static_cast<platform::Frame*>(ImGui::GetIO().UserData);
            // Feeding comes before drawing, so events due at this instant show in the same frame.
            // An empty result asks for no repaint.
            if (const auto repaint_ms = feed_live(state, frame->now)) frame->request_repaint_after(*repaint_ms);
            ImGui::SetNextWindowPos({0.0f, 0.0f});
            ImGui::SetNextWindowSize({width_, height_});
            ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
            ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
            // Begin has already taken the zero padding, so popping here keeps it from reaching
            // windows the page opens itself.
            ImGui::PopStyleVar();
            live_page(state, desktop.env(frame->now, state.replay.has_value()));
            ImGui::End();
        };
    }

    const platform::Frame& run()
    {
        gui.frame(body());
        return gui.last_frame();
    }
    bool click(std::string_view label) { return gui.click_item(label, body()); }
    void click_at(ImVec2 pos) { gui.click(pos, body()); }
    std::optional<ItemRect> item(std::string_view label) const { return gui.item_rect(label); }

    AppState state{Settings{}};
    FakeDesktop desktop;
    ImGuiHarness gui;

private:
    float width_;
    float height_;
};

}  // namespace stickwise::test
