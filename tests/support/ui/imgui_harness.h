// A Dear ImGui context without a window, for tests and page benchmarks: fonts, simulated input and time.
#pragma once

#include <functional>

#include <imgui.h>

#include "platform/frame.h"

namespace stickwise::test {

class ImGuiHarness {
public:
    // A context of the given display size with the program's fonts in its atlas.
    explicit ImGuiHarness(ImVec2 display_size = {1220.0f, 800.0f});
    ~ImGuiHarness();
    ImGuiHarness(const ImGuiHarness&) = delete;
    ImGuiHarness& operator=(const ImGuiHarness&) = delete;

    ImGuiContext& context() { return *context_; }

    // Runs one frame: NewFrame, the body, Render. The frame record is attached while the body runs,
    // so repaint requests made deep inside it land in `last_frame()`.
    void frame(const std::function<void()>& body);
    void frame(platform::Frame& frame, const std::function<void()>& body);
    const platform::Frame& last_frame() const { return last_frame_; }

    // Input of the next frame.
    void mouse_move(ImVec2 pos);
    void mouse_down(ImGuiMouseButton button = ImGuiMouseButton_Left);
    void mouse_up(ImGuiMouseButton button = ImGuiMouseButton_Left);
    void key_down(ImGuiKey key);
    void key_up(ImGuiKey key);
    void type_text(const char* utf8);
    void set_delta_time(float seconds) { delta_time_ = seconds; }

    // A full click at a point: move there, press for one frame, release for one frame.
    void click(ImVec2 pos, const std::function<void()>& body);

    uint64_t frame_count() const { return frame_count_; }
    double time();

private:
    ImGuiContext* context_ = nullptr;
    ImGuiContext* previous_ = nullptr;
    float delta_time_ = 1.0f / 60.0f;
    uint64_t frame_count_ = 0;
    platform::Frame last_frame_;
};

}  // namespace stickwise::test
