// Opens the real window under Xvfb: frames are drawn, a timed repaint waits, a screenshot arrives with
// the window's size and drawn pixels, a close request is cancelled once and then honoured.
#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <imgui.h>

#include "platform/window_shell.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace stickwise;

// Lives in main and is shared by reference with CheckApp, so the results are still there after the
// window has closed. A failed check is noted and the run goes on, so one run can list several
// failures.
struct Outcome {
    std::vector<std::string> failures;
    uint64_t frames = 0;
    bool screenshot_seen = false;
    bool close_cancelled = false;

    void expect(bool ok, std::string what)
    {
        if (!ok) failures.push_back(std::move(what));
    }
};

// A script with one step per frame number: frame 2 sets a timer that frame 3 measures, frame 4
// asks for the picture, a close is asked for on frame 5, cancelled on frame 6 and asked for again
// on frame 7. Adding or moving a step also changes the frame count that main expects.
class CheckApp : public platform::Application {
public:
    explicit CheckApp(Outcome& outcome) : out_(outcome) {}

    void update(platform::Frame& frame) override
    {
        out_.expect(frame.number == out_.frames, "frame numbers count from 0 without gaps");
        ++out_.frames;
        const auto now = Clock::now();

        // Full alpha keeps the drawn bytes at exactly 40, 200, 90, which check_screenshot searches
        // for.
        ImGui::GetBackgroundDrawList()->AddRectFilled({100, 100}, {500, 400}, IM_COL32(40, 200, 90, 255));
        ImGui::Begin("Check");
        ImGui::TextUnformatted("Stickwise window check");
        ImGui::End();

        switch (frame.number) {
        case 2:
            timed_from_ = now;
            frame.request_repaint_after(150.0);
            // Returns before the request_repaint below, since the earliest request wins and would
            // cut the 150 ms wait short.
            return;
        case 3: {
            const double gap_ms = std::chrono::duration<double, std::milli>(now - timed_from_).count();
            // Passes from 140 ms on, which leaves 10 ms for timer inaccuracy. There is no upper
            // limit, so a slow machine does not fail here.
            out_.expect(gap_ms >= 140.0, "a repaint asked for after 150 ms waits for it, got " + std::to_string(gap_ms));
            break;
        }
        case 4:
            frame.request_screenshot([this](const platform::Screenshot& shot) { check_screenshot(shot); });
            break;
        case 5:
            frame.close_command = true;
            break;
        case 6:
            out_.expect(frame.close_requested, "a close command arrives as a close request");
            frame.cancel_close = true;
            out_.close_cancelled = frame.close_requested;
            break;
        case 7:
            out_.expect(!frame.close_requested, "a cancelled close leaves the window open");
            frame.close_command = true;
            break;
        default:
            break;
        }
        frame.request_repaint();
    }

private:
    void check_screenshot(const platform::Screenshot& shot)
    {
        out_.screenshot_seen = true;
        out_.expect(shot.width == 1220 && shot.height == 800,
                    "screenshot is the window's size, got " + std::to_string(shot.width) + "x" + std::to_string(shot.height));
        out_.expect(shot.rgba.size() == static_cast<size_t>(shot.width) * shot.height * 4, "screenshot holds every pixel");
        size_t green = 0;
        for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4) {
            if (shot.rgba[i] == 40 && shot.rgba[i + 1] == 200 && shot.rgba[i + 2] == 90) ++green;
        }
        // The rectangle is 400 x 300 at (100, 100), partly under the ImGui window.
        out_.expect(green > 50000 && green <= 120000, "screenshot shows the drawn rectangle, got " + std::to_string(green));
        // Byte index of the pixel at column 150, row 150: 150 * 1220 * 4 + 600 = 732600. In an
        // upside-down image this row would show window row 649, well below the rectangle, which
        // ends at 400.
        const size_t top_left_row = static_cast<size_t>(150) * shot.width * 4 + 150 * 4;
        // The size is tested again because a failed expect above does not stop the function.
        out_.expect(top_left_row + 2 < shot.rgba.size() && shot.rgba[top_left_row + 1] == 200,
                    "screenshot rows run from the top");
    }

    Outcome& out_;
    Clock::time_point timed_from_;
};

}  // namespace

int main()
{
    Outcome outcome;
    platform::WindowOptions options;
    const auto result = platform::run_window_shell(options, [&](ImGuiContext&) -> Result<std::unique_ptr<platform::Application>> {
        return std::unique_ptr<platform::Application>(std::make_unique<CheckApp>(outcome));
    });
    if (!result.ok()) {
        std::fprintf(stderr, "window shell failed: %s\n", result.error().c_str());
        return 1;
    }
    outcome.expect(outcome.screenshot_seen, "the screenshot handler ran");
    outcome.expect(outcome.close_cancelled, "the close request was seen and cancelled");
    // Frames 0 to 8 make 9: the close asked for on frame 7 arrives on frame 8, which does not
    // cancel it.
    outcome.expect(outcome.frames == 9, "the window closed on the second close request, after " + std::to_string(outcome.frames) + " frames");
    for (const std::string& f : outcome.failures) std::fprintf(stderr, "FAILED: %s\n", f.c_str());
    if (outcome.failures.empty()) std::printf("window shell check passed\n");
    return outcome.failures.empty() ? 0 : 1;
}
