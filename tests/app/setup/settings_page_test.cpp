// The Settings page's controls write the settings they show.
#include "app/setup/settings_page.h"

#include <functional>

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"
#include "support/ui/page_window.h"

namespace stickwise {
namespace {

struct SettingsPageFixture : ::testing::Test {
    test::ImGuiHarness gui;
    test::FakeDesktop desktop;
    AppState state{Settings{}};

    std::function<void()> page()
    {
        // Like the state, the time is read when the frame is drawn, so one callback can serve
        // several frames.
        return test::page_window({1004.0f, 800.0f}, [this] { settings_page(state, desktop.env(gui.now())); });
    }

    // Presses on the slider's track at a fraction of its length and drags to another.
    void drag(std::string_view slider, float from, float to)
    {
        // The slider's rectangle is known only once a frame has been drawn. After that each mouse
        // step gets a frame of its own, so that the widget sees hover, press, movement and release
        // one after another.
        gui.frame(page());
        const auto track = gui.item_rect(slider);
        ASSERT_TRUE(track) << slider;
        const float y = track->center().y;
        gui.mouse_move({track->min.x + track->size().x * from, y});
        gui.frame(page());
        gui.mouse_down();
        gui.frame(page());
        // A fraction below 0 or above 1 ends beyond the track, which is how the tests ask for the
        // smallest or largest value.
        gui.mouse_move({track->min.x + track->size().x * to, y});
        gui.frame(page());
        gui.mouse_up();
        gui.frame(page());
    }
};

// All four controls are pulled past an end of their track, so they must stop at their limits: 2
// for the zone double window and the upper end for the rest. The button then restores those four
// and leaves the brand, game threshold and theme alone.
TEST_F(SettingsPageFixture, RestoreDefaultsAfterMovingTheFourDetectionControls)
{
    state.settings.brand = Brand::Alesis;
    state.settings.game_vel_threshold = 20;
    state.settings.dark_mode = false;
    drag("Double trigger window", 0.5f, 2.0f);
    drag("Zone double window", 0.5f, -1.0f);
    drag("Crosstalk window", 0.5f, 2.0f);
    drag("Crosstalk strength", 0.5f, 2.0f);
    EXPECT_EQ(state.settings.retrigger_ms, 80.0);
    EXPECT_EQ(state.settings.zone_double_ms, 2.0);
    EXPECT_EQ(state.settings.crosstalk_ms, 60.0);
    EXPECT_EQ(state.settings.crosstalk_ratio, 0.8);

    ASSERT_TRUE(gui.click_item("Restore defaults", page()));
    EXPECT_EQ(state.settings.retrigger_ms, 35.0);
    EXPECT_EQ(state.settings.zone_double_ms, 15.0);
    EXPECT_EQ(state.settings.crosstalk_ms, 25.0);
    EXPECT_EQ(state.settings.crosstalk_ratio, 0.45);
    EXPECT_EQ(state.settings.brand, Brand::Alesis);
    EXPECT_EQ(state.settings.game_vel_threshold, 20);
    EXPECT_FALSE(state.settings.dark_mode);
}

// The slider works in percent and the setting stores a ratio. Half of the way from 10 to 80 is 10
// + 35 = 45, stored as 0.45. The comparison is exact, so the value must come from a whole percent
// and not from the raw mouse position.
TEST_F(SettingsPageFixture, CrosstalkStrengthStoresTheShownPercentWithin10And80)
{
    drag("Crosstalk strength", 0.5f, -1.0f);
    EXPECT_EQ(state.settings.crosstalk_ratio, 0.1);
    drag("Crosstalk strength", 0.5f, 3.0f);
    EXPECT_EQ(state.settings.crosstalk_ratio, 0.8);
    // The press lands at 0.9, about 73 percent, so a result of 45 can only come from the drag.
    drag("Crosstalk strength", 0.9f, 0.5f);  // the middle of 10..80
    EXPECT_EQ(state.settings.crosstalk_ratio, 0.45);
}

// Light is clicked before Dark so that each click has something to change. One click on "Reduce
// motion" is enough to turn it on from a fresh state.
TEST_F(SettingsPageFixture, AppearanceControls)
{
    ASSERT_TRUE(gui.click_item("Light", page()));
    EXPECT_FALSE(state.settings.dark_mode);
    ASSERT_TRUE(gui.click_item("Dark", page()));
    EXPECT_TRUE(state.settings.dark_mode);
    ASSERT_TRUE(gui.click_item("Reduce motion", page()));
    EXPECT_TRUE(state.settings.reduce_motion);
}

}  // namespace
}  // namespace stickwise
