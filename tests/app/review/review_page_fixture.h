// The review pages drawn headless as the page frame draws them: inside a scrolling page window, with
// fake desktop services, the demo's take, chart and results by default.
#pragma once

#include <functional>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/app_state.h"
#include "app/demo.h"
#include "app/results.h"
#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"

namespace stickwise::test {

class ReviewPage {
public:
    using PageFn = void (*)(AppState&, const PageEnv&);

    ReviewPage(PageFn page, uint8_t page_number, ImVec2 size = {1000.0f, 700.0f})
        : gui(size), page_(page), page_number_(page_number), size_(size)
    {
    }

    // The demo's state on this page, its results computed.
    void use_demo()
    {
        state = start_demo(false, true, gui.now());
        state.page = page_number_;
        recompute_results(state);
    }

    // `logged`, when given, receives the texts of the toolkit's own labels, a line each (the log
    // ends with the window).
    void draw(std::string* logged = nullptr)
    {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize(size_);
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
        if (logged) ImGui::LogToBuffer(0);  // 0: sections stay as they are
        page_(state, desktop.env(gui.now(), demo_running));
        if (logged) *logged = GImGui->LogBuffer.c_str();
        ImGui::End();
    }
    std::function<void()> body()
    {
        return [this] { draw(); };
    }
    void frame() { gui.frame(body()); }

    // The logged texts of one frame. A window's first frame only measures, so a fresh harness draws
    // one frame before.
    std::string logged_frame()
    {
        if (gui.frame_count() == 0) frame();
        std::string text;
        gui.frame([&] { draw(&text); });
        return text;
    }
    bool shows(std::string_view label) const { return gui.item_rect(label).has_value(); }
    bool click(std::string_view label) { return gui.click_item(label, body()); }

    ImGuiHarness gui;
    FakeDesktop desktop;
    AppState state{Settings{}};
    bool demo_running = false;

private:
    PageFn page_;
    uint8_t page_number_;
    ImVec2 size_;
};

}  // namespace stickwise::test
