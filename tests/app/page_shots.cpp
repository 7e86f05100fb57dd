// The real App in the real window, one screenshot per table row, with a few pixels checked. Each
// row is shot at both window sizes and in both themes unless it says otherwise; the pictures go to
// build/screenshots/<W>x<H>/<theme>/<name>.png. Add a row for every page state worth looking at.
#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <imgui.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "app/app.h"
#include "app/demo.h"
#include "app/open_files.h"
#include "platform/fonts.h"
#include "platform/window_shell.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

struct ShotSize {
    int width;
    int height;
};
constexpr ShotSize kFull{1220, 800};
constexpr ShotSize kCompact{900, 600};

// What a row's probes may depend on.
struct ShotView {
    int width = 0;
    int height = 0;
    bool dark = false;
};

// The colour expected at a pixel, 0xRRGGBB.
struct Probe {
    std::string what;
    int x = 0;
    int y = 0;
    uint32_t rgb = 0;
};

struct Shot {
    std::string name;
    std::function<void(App&)> setup;  // the App's state before the first frame
    int settle_frames = 4;            // frames drawn before the one that is shot
    std::function<std::vector<Probe>(const ShotView&)> probes;
    std::vector<ShotSize> sizes = {kFull, kCompact};
    std::vector<bool> themes = {false, true};  // dark?
};

// ---- Set-ups --------------------------------------------------------------------------------------

void on_page(App& app, uint8_t page)
{
    app.main.page = page;
}

// The demo take opened as a file, as a drummer's own recording would be, so its notes are listed.
void with_demo_take(App& app, uint8_t page)
{
    test::TempDir dir;
    dir.write("demo-take.json", std::string(demo_recording_text()));
    open_paths(app.main, {dir.path() / "demo-take.json"});
    on_page(app, page);
}

// An empty spot near the right edge of the page's first card.
std::vector<Probe> first_card(const ShotView& v)
{
    return {{"card", v.width - 80, 130, v.dark ? 0x1A1C25u : 0xFFFFFFu}};
}

// ---- The table ------------------------------------------------------------------------------------

std::vector<Shot> shots()
{
    return {
        {"live-monitor", [](App& app) { on_page(app, kLiveMonitorPage); }},
        {"bindings-empty", [](App& app) { on_page(app, kBindingsPage); }},
        {"results-empty", [](App& app) { on_page(app, kResultsPage); }},
        {"song-check-empty", [](App& app) { on_page(app, kSongCheckPage); }},
        {"bindings", [](App& app) { with_demo_take(app, kBindingsPage); }, 4, first_card},
        {"bindings-edited", [](App& app) {
             with_demo_take(app, kBindingsPage);
             Settings& s = app.main.settings;
             s.game_vel_threshold = 30;
             s.notes[38].label = "Main snare";
             s.notes[42].vel_threshold = 45;
             s.notes[48].lane.reset();
             ensure_note_setup(s, 60);  // never hit: it can be forgotten
             s.bindings_confirmed = true;
         }, 4, first_card},
        {"bindings-reset", [](App& app) {
             with_demo_take(app, kBindingsPage);
             app.main.confirm_reset_lanes = true;
         }},
        {"settings", [](App& app) { with_demo_take(app, kSettingsPage); }, 4, first_card},
        {"help", [](App& app) { with_demo_take(app, kHelpPage); }, 4, first_card},
    };
}

// ---- The runner -----------------------------------------------------------------------------------

const platform::FontDefinitions& shot_fonts()
{
    static const platform::FontDefinitions fonts = platform::load_system_fonts();
    return fonts;
}

// Runs the App's frames, shoots the frame after the row's settle frames, then closes the window.
class ShotApp : public platform::Application {
public:
    ShotApp(std::unique_ptr<App> app, int settle_frames, std::optional<platform::Screenshot>& out)
        : app_(std::move(app)), settle_frames_(settle_frames), out_(out)
    {
    }

    void update(platform::Frame& frame) override
    {
        if (shot_taken_) {
            // The App would refuse to close over an unsaved take; the shot is what mattered.
            frame.close_command = true;
            return;
        }
        app_->update(frame);
        if (static_cast<int>(frame.number) == settle_frames_) {
            frame.request_screenshot([this](const platform::Screenshot& shot) {
                out_ = shot;
                shot_taken_ = true;
            });
        }
        frame.request_repaint();
    }

private:
    std::unique_ptr<App> app_;
    int settle_frames_;
    std::optional<platform::Screenshot>& out_;
    bool shot_taken_ = false;
};

std::optional<platform::Screenshot> take_shot(const Shot& row, ShotSize size, bool dark, std::string& error)
{
    test::TempDir appdata;
    test::ScopedEnv env("APPDATA", appdata.path().c_str());
    appdata.write("Stickwise/settings.json", dark ? R"({"dark_mode": true})" : R"({"dark_mode": false})");

    platform::WindowOptions options;
    options.width = size.width;
    options.height = size.height;
    std::optional<platform::Screenshot> shot;
    const auto ran = platform::run_window_shell(options, [&](ImGuiContext& gui) -> Result<std::unique_ptr<platform::Application>> {
        ImGui::SetCurrentContext(&gui);
        platform::install_fonts(shot_fonts());
        auto app = std::make_unique<App>(std::vector<std::string>{"stickwise"}, std::nullopt);
        if (row.setup) row.setup(*app);
        return std::unique_ptr<platform::Application>(std::make_unique<ShotApp>(std::move(app), row.settle_frames, shot));
    });
    if (!ran.ok()) error = ran.error();
    return shot;
}

uint32_t pixel_at(const platform::Screenshot& shot, int x, int y)
{
    const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(shot.width) + static_cast<size_t>(x)) * 4;
    return static_cast<uint32_t>(shot.rgba[i]) << 16 | static_cast<uint32_t>(shot.rgba[i + 1]) << 8 | shot.rgba[i + 2];
}

std::filesystem::path shot_path(const Shot& row, ShotSize size, bool dark)
{
    return std::filesystem::path(STICKWISE_SOURCE_DIR) / "build" / "screenshots" /
           fmt::format("{}x{}", size.width, size.height) / (dark ? "dark" : "light") / (row.name + ".png");
}

TEST(PageShots, EveryRow)
{
    for (const Shot& row : shots()) {
        for (const ShotSize size : row.sizes) {
            for (const bool dark : row.themes) {
                const std::string trace = fmt::format("{} {}x{} {}", row.name, size.width, size.height, dark ? "dark" : "light");
                SCOPED_TRACE(trace);
                std::string error;
                const auto shot = take_shot(row, size, dark, error);
                ASSERT_TRUE(shot.has_value()) << error;
                ASSERT_EQ(shot->width, size.width);
                ASSERT_EQ(shot->height, size.height);

                const auto path = shot_path(row, size, dark);
                std::filesystem::create_directories(path.parent_path());
                EXPECT_NE(stbi_write_png(path.c_str(), shot->width, shot->height, 4, shot->rgba.data(), shot->width * 4), 0)
                    << path;

                if (!row.probes) continue;
                for (const Probe& p : row.probes({size.width, size.height, dark})) {
                    EXPECT_EQ(fmt::format("#{:06X}", pixel_at(*shot, p.x, p.y)), fmt::format("#{:06X}", p.rgb))
                        << p.what << " at (" << p.x << ", " << p.y << ")";
                }
            }
        }
    }
}

}  // namespace
}  // namespace stickwise
