// A Dear ImGui context without a window, for tests and page benchmarks: fonts, simulated input and time.
#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include <imgui.h>

#include "platform/animation.h"
#include "platform/frame.h"

namespace stickwise::test {

// Where a widget was drawn in the last frame.
struct ItemRect {
    ImVec2 min;
    ImVec2 max;
    bool enabled = true;

    ImVec2 center() const { return {(min.x + max.x) * 0.5f, (min.y + max.y) * 0.5f}; }
    ImVec2 size() const { return {max.x - min.x, max.y - min.y}; }
};

class ImGuiHarness {
public:
    // A context of the given display size with the program's fonts in its atlas and the light theme.
    explicit ImGuiHarness(ImVec2 display_size = {1220.0f, 800.0f});
    ~ImGuiHarness();
    ImGuiHarness(const ImGuiHarness&) = delete;
    ImGuiHarness& operator=(const ImGuiHarness&) = delete;

    ImGuiContext& context() { return *context_; }

    // The program's theme; reduced motion makes every widget animation jump.
    void set_theme(bool dark, bool reduce_motion = false);

    // Runs one frame: NewFrame, the body, Render. The frame record is attached while the body runs,
    // with the harness's animations and item list, so repaint requests made deep inside it land in
    // `last_frame()` and the widgets drawn can be found by their label.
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
    // The time from the last frame to the next, for the toolkit and for `now()`.
    void set_delta_time(float seconds);

    // The instant given to the next frame as `Frame::now`; each frame steps it by the delta time.
    std::chrono::steady_clock::time_point now() const { return now_; }
    void set_now(std::chrono::steady_clock::time_point now) { now_ = now; }
    void advance(std::chrono::steady_clock::duration d) { now_ += d; }

    // A full click at a point: move there, press for one frame, release for one frame.
    void click(ImVec2 pos, const std::function<void()>& body);

    // The widgets of the last frame by their label, with or without its "##" suffix.
    std::optional<ItemRect> item_rect(std::string_view label) const;
    const std::vector<platform::RecordedItem>& items() const { return items_; }

    // Clicks the centre of the widget of that label drawn in the last frame (drawing one frame first
    // when none was drawn yet); false when there is no such widget.
    bool click_item(std::string_view label, const std::function<void()>& body);

    platform::Animations& animations() { return animations_; }

    uint64_t frame_count() const { return frame_count_; }
    double time();

private:
    ImGuiContext* context_ = nullptr;
    ImGuiContext* previous_ = nullptr;
    float delta_time_ = 1.0f / 60.0f;
    uint64_t frame_count_ = 0;
    // Far from the clock's epoch, so that instants a few minutes before it stay valid.
    std::chrono::steady_clock::time_point now_ = std::chrono::steady_clock::time_point{} + std::chrono::hours(1000);
    std::optional<std::chrono::steady_clock::time_point> last_now_;  // of the last frame drawn
    platform::Frame last_frame_;
    platform::Animations animations_;
    std::vector<platform::RecordedItem> items_;
    bool reduce_motion_ = false;
};

// `body` inside a borderless window over the whole display, as a page draws: the body of a frame.
std::function<void()> in_window(std::function<void()> body);

}  // namespace stickwise::test
