// The App in the headless harness with a fake desktop, for the shell's tests.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <imgui.h>

#include "app/app.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/ui/imgui_harness.h"
#include "support/ui/page_env.h"

namespace stickwise::test {

class ShellFixture {
public:
    explicit ShellFixture(ImVec2 window = {1220.0f, 800.0f}, bool dark = false) : gui(window)
    {
        app = std::make_unique<App>(std::vector<std::string>{"stickwise"}, std::nullopt);
        app->services = desktop.services;
        // No fades: every look is its end state at once.
        app->main.settings.dark_mode = dark;
        app->main.settings.reduce_motion = true;
        app->saved_settings = app->main.settings;
        gui.set_theme(dark, true);
    }

    // One App frame as the window shell runs it.
    std::function<void()> update()
    {
        return [this] { app->update(*static_cast<platform::Frame*>(ImGui::GetIO().UserData)); };
    }
    platform::Frame run()
    {
        gui.frame(update());
        return gui.last_frame();
    }
    bool click(std::string_view label) { return gui.click_item(label, update()); }

    TempDir appdata;
    ScopedEnv env{"APPDATA", appdata.path().c_str()};
    FakeDesktop desktop;
    ImGuiHarness gui;
    std::unique_ptr<App> app;
};

}  // namespace stickwise::test
