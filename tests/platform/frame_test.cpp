// Repaint requests: the earliest of a frame wins, also when made deep inside a page.
#include "platform/frame.h"

#include <gtest/gtest.h>

#include "support/ui/imgui_harness.h"

namespace stickwise::platform {
namespace {

TEST(Frame, TheEarliestRepaintRequestWins)
{
    Frame f;
    EXPECT_FALSE(f.repaint_after_ms.has_value());
    f.request_repaint_after(50.0);
    f.request_repaint_after(16.0);
    f.request_repaint_after(24.0);
    EXPECT_EQ(f.repaint_after_ms, 16.0);
    f.request_repaint_after(-3.0);
    EXPECT_EQ(f.repaint_after_ms, 0.0);
}

TEST(Frame, WidgetsReachTheAttachedFrame)
{
    test::ImGuiHarness gui;
    gui.frame([] { request_repaint_after(4000.0); });
    EXPECT_EQ(gui.last_frame().repaint_after_ms, 4000.0);
    gui.frame([] {});
    EXPECT_FALSE(gui.last_frame().repaint_after_ms.has_value());
    // Outside a frame nothing is attached and nothing happens.
    request_repaint();
}

}  // namespace
}  // namespace stickwise::platform
