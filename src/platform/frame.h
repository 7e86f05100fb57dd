// One frame of the window shell: what it tells the application and what the application asks of it.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stickwise::platform {

// Pixels of one drawn frame, 4 bytes per pixel, rows from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

using ScreenshotHandler = std::function<void(const Screenshot&)>;

class Animations;

// The animation time of the style: every fade and slide takes 0.14 s, none with reduced motion.
inline constexpr double kAnimationSeconds = 0.14;

// An interactive widget as drawn, for tests that find and click it by its label.
struct RecordedItem {
    std::string label;  // as given to the widget, with any "##" suffix
    float min_x = 0, min_y = 0, max_x = 0, max_y = 0;
    bool enabled = true;
};

struct Frame {
    // Given by the shell.
    uint64_t number = 0;                     // 0 for the first frame
    std::chrono::steady_clock::time_point now;  // this frame's instant; logic takes it, never the clock
    bool close_requested = false;            // the user asked to close the window
    std::vector<std::string> dropped_paths;  // UTF-8, dropped on the window since the last frame
    Animations* animations = nullptr;        // kept by the shell from frame to frame

    // Given by the application for the widgets drawn in the frame.
    double animation_s = kAnimationSeconds;  // 0 with reduced motion
    std::vector<RecordedItem>* recorded_items = nullptr;  // where widgets report themselves; tests only

    // Asked of the shell; each frame's requests replace the last one's.
    std::optional<double> repaint_after_ms;  // the earliest request; 0 means at once
    bool cancel_close = false;               // keep the window open despite close_requested
    bool close_command = false;              // close the window (seen as a close request next frame)
    ScreenshotHandler screenshot;            // called with the pixels of this frame once drawn

    void request_repaint() { request_repaint_after(0.0); }
    void request_repaint_after(double ms);
    void request_screenshot(ScreenshotHandler handler) { screenshot = std::move(handler); }
};

// Widgets deep inside a page ask for repaints through the frame attached to the current GUI
// context; these do nothing when no frame is attached.
void attach_frame(Frame* frame);
void request_repaint();
void request_repaint_after(double ms);

}  // namespace stickwise::platform
