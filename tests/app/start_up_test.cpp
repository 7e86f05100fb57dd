// The creation step: fonts from the worker thread, or loaded here when that thread failed.
#include "app/start_up.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "platform/fonts.h"
#include "support/platform.h"
#include "support/ui/imgui_harness.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

class CreateApp : public testing::Test {
protected:
    test::TempDir appdata_;
    test::ScopedEnv env_{"APPDATA", appdata_.path().c_str()};
    test::ImGuiHarness gui_;
    const std::vector<std::string> args_{"stickwise", "--tab=help"};
};

TEST_F(CreateApp, InstallsTheFontsOfTheThread)
{
    auto fonts = FontLoad::spawn([] {
        platform::FontDefinitions defs = platform::default_font_definitions();
        defs.families["proportional"] = {"builtin"};
        return defs;
    });
    ASSERT_TRUE(fonts.ok());
    auto app = create_app(gui_.context(), std::move(fonts).value(), std::nullopt, args_);
    ASSERT_TRUE(app.ok()) << app.error();
    EXPECT_EQ(app.value()->main.page, kHelpPage);
    // Only the built-in font: its name is the toolkit's own.
    ASSERT_NE(ImGui::GetIO().FontDefault, nullptr);
    EXPECT_NE(std::string(ImGui::GetIO().FontDefault->GetDebugName()).find("ProggyClean"), std::string::npos);
}

TEST_F(CreateApp, AFailedFontThreadLeavesTheProgramRunningWithFontsLoadedHere)
{
    auto fonts = FontLoad::spawn([]() -> platform::FontDefinitions { throw std::runtime_error("font thread failed"); });
    ASSERT_TRUE(fonts.ok());
    auto app = create_app(gui_.context(), std::move(fonts).value(), std::nullopt, args_);
    ASSERT_TRUE(app.ok()) << app.error();
    ASSERT_NE(ImGui::GetIO().FontDefault, nullptr);
    // The system's regular face: Open Sans on Linux, Segoe UI on Windows (the toolkit's own font
    // where, as under Wine, there is none).
    const char* regular = test::fonts_from_font_folders()                  ? "OpenSans-Regular.ttf"
                          : platform::load_system_fonts().fonts.empty() ? "ProggyClean.ttf"
                                                                           : "segoeui.ttf";
    EXPECT_NE(std::string(ImGui::GetIO().FontDefault->GetDebugName()).find(regular), std::string::npos);
}

}  // namespace
}  // namespace stickwise
