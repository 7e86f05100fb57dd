// Restoring the detection controls and the Settings page's footer.
#include "app/setup/settings_actions.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

// Every field is first given a value unlike the one a restore would bring, so a control that was
// missed and a preference that was wrongly touched would both show. Exact comparison of the
// doubles works because they are assigned, not calculated.
TEST(SettingsActions, RestoreDefaultsTouchesOnlyDetection)
{
    Settings s;
    s.retrigger_ms = 80.0;
    s.zone_double_ms = 2.0;
    s.crosstalk_ms = 60.0;
    s.crosstalk_ratio = 0.8;
    s.brand = Brand::Yamaha;
    s.game_vel_threshold = 33;
    s.dark_mode = false;
    s.reduce_motion = true;
    s.hit_window_ms = 120.0;
    restore_detection_defaults(s);
    EXPECT_EQ(s.retrigger_ms, 35.0);
    EXPECT_EQ(s.zone_double_ms, 15.0);
    EXPECT_EQ(s.crosstalk_ms, 25.0);
    EXPECT_EQ(s.crosstalk_ratio, 0.45);
    EXPECT_EQ(s.brand, Brand::Yamaha);
    EXPECT_EQ(s.game_vel_threshold, 33);
    EXPECT_FALSE(s.dark_mode);
    EXPECT_TRUE(s.reduce_motion);
    EXPECT_EQ(s.hit_window_ms, 120.0);
}

TEST(SettingsActions, FooterText)
{
    EXPECT_EQ(settings_footer_text(false, "/home/kim/.config/Stickwise/settings.json"),
              "Changes save automatically to /home/kim/.config/Stickwise/settings.json");
    EXPECT_EQ(settings_footer_text(false, std::filesystem::path(u8"/home/j\u00f6rg/Stickwise/settings.json")),
              "Changes save automatically to /home/j\xc3\xb6rg/Stickwise/settings.json");
    EXPECT_EQ(settings_footer_text(false, "./Stickwise/settings.json"),
              "Changes save automatically to ./Stickwise/settings.json");
    // In the demo the path is passed but does not appear in the text.
    EXPECT_EQ(settings_footer_text(true, "/home/kim/.config/Stickwise/settings.json"),
              "Demo kit settings are temporary. Appearance preferences are saved.");
}

}  // namespace
}  // namespace stickwise
