// Animations keyed by identity: steady boolean fades, value glides, reduced motion, repaints.
#include "platform/animation.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/frame.h"

namespace stickwise::platform {
namespace {

TEST(Animations, BooleanMovesAtASteadyRateAndTurnsBackFromWhereItIs)
{
    Animations a;
    const uint64_t k = animation_key(7, "hover");
    EXPECT_EQ(a.animate_bool(k, false, 0.14, 0.0), 0.0f);  // first seen: at its target
    EXPECT_FALSE(a.running());
    EXPECT_NEAR(a.animate_bool(k, true, 0.14, 0.0175), 0.125f, 1e-6);
    EXPECT_NEAR(a.animate_bool(k, true, 0.14, 0.035), 0.25f, 1e-6);
    EXPECT_NEAR(a.animate_bool(k, true, 0.14, 0.0525), 0.375f, 1e-6);
    EXPECT_NEAR(a.animate_bool(k, true, 0.14, 0.07), 0.5f, 1e-6);
    EXPECT_TRUE(a.running());
    // Turned off halfway: half the time brings it back to 0.
    EXPECT_NEAR(a.animate_bool(k, false, 0.14, 0.0875), 0.375f, 1e-6);
    EXPECT_NEAR(a.animate_bool(k, false, 0.14, 0.105), 0.25f, 1e-6);
    EXPECT_NEAR(a.animate_bool(k, false, 0.14, 0.1225), 0.125f, 1e-6);
    EXPECT_EQ(a.animate_bool(k, false, 0.14, 0.14), 0.0f);
    a.begin_frame();
    EXPECT_EQ(a.animate_bool(k, false, 0.14, 0.2), 0.0f);
    EXPECT_FALSE(a.running());
    // Reduced motion jumps within the same frame.
    EXPECT_EQ(a.animate_bool(k, true, 0.0, 0.21), 1.0f);
    EXPECT_FALSE(a.running());
}

TEST(Animations, AfterAnIdlePauseAFadeMovesOneCappedStepAndStaleKeysAreForgotten)
{
    Animations a;
    const uint64_t k = animation_key(7, "hover");
    const uint64_t other = animation_key(8, "hover");
    a.animate_bool(k, false, 0.14, 0.0);
    a.animate_bool(other, false, 0.14, 0.0);
    // Idle for 10 s, then switched: one step of 1/30 s, not the whole way.
    a.begin_frame();
    EXPECT_NEAR(a.animate_bool(k, true, 0.14, 10.0), (1.0 / 30.0) / 0.14, 1e-6);
    EXPECT_TRUE(a.running());
    EXPECT_EQ(a.size(), 2u);
    // The other key was last used more than 10 s before the latest frame: it is dropped, and comes
    // back at its target.
    a.animate_bool(k, true, 0.14, 10.5);
    a.begin_frame();
    EXPECT_EQ(a.size(), 1u);
    EXPECT_EQ(a.animate_bool(other, true, 0.14, 10.6), 1.0f);
}

TEST(Animations, ValueGlidesToEachNewTargetAndKeysAreApart)
{
    Animations a;
    const uint64_t vel = animation_key(3, "vel");
    EXPECT_EQ(a.animate_value(vel, 0.0f, 0.085, 1.0), 0.0f);
    EXPECT_NEAR(a.animate_value(vel, 100.0f, 0.085, 1.0425), 0.0f, 1e-4);  // the glide starts now
    EXPECT_NEAR(a.animate_value(vel, 100.0f, 0.085, 1.085), 50.0f, 1e-3);
    EXPECT_NEAR(a.animate_value(vel, 20.0f, 0.085, 1.085), 50.0f, 1e-3);     // new target: from 50
    EXPECT_EQ(a.animate_value(vel, 20.0f, 0.085, 1.2), 20.0f);
    EXPECT_NE(animation_key(3, "vel"), animation_key(3, "hot"));
    EXPECT_NE(animation_key(3, "vel"), animation_key(4, "vel"));
}

TEST(Animations, ARunningAnimationAsksTheAttachedFrameForARepaint)
{
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    // Without an attached frame a value is its target.
    EXPECT_EQ(animate_bool(1, "on", true, 0.14), 1.0f);

    Animations animations;
    Frame frame;
    frame.animations = &animations;
    attach_frame(&frame);
    EXPECT_EQ(animate_bool(1, "on", false, 0.14), 0.0f);
    EXPECT_FALSE(frame.repaint_after_ms.has_value());
    animate_bool(1, "on", true, 0.14);  // the GUI clock has not moved: still at 0, on its way
    ASSERT_TRUE(frame.repaint_after_ms.has_value());
    EXPECT_EQ(*frame.repaint_after_ms, 0.0);
    attach_frame(nullptr);
    ImGui::DestroyContext();
}

}  // namespace
}  // namespace stickwise::platform
