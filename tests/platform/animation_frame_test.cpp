// Fades move by the frame's instant, so a test that steps `Frame::now` steps them.
#include "platform/animation.h"

#include <gtest/gtest.h>

#include "support/ui/imgui_harness.h"

namespace stickwise {
namespace {

TEST(FrameAnimation, StepsByTheFramesInstant)
{
    test::ImGuiHarness gui;
    gui.set_delta_time(0.001f);  // the toolkit's own clock barely moves
    float value = 0.0f;
    const auto fade = [&](bool on) { return [&, on] { value = platform::animate_bool(7, "hover", on, 0.14); }; };
    gui.frame(fade(false));
    gui.advance(std::chrono::milliseconds(28));
    gui.frame(fade(true));
    EXPECT_NEAR(value, (0.028 + 0.001) / 0.14, 1e-4);
}

}  // namespace
}  // namespace stickwise
