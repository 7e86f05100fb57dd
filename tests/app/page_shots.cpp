// The real App in the real window, one screenshot per table row, with a few pixels checked. Each
// row is shot at both window sizes and in both themes unless it says otherwise; the pictures go to
// build/screenshots/<W>x<H>/<theme>/<name>.png. Add a row for every page state worth looking at.
#include <cstdio>
#include <cstdlib>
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
#include "app/live/kit/kit_colors.h"
#include "app/live/kit/kit_light.h"
#include "design/palette.h"
#include "model/bindings.h"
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

// What a row's probes may depend on: the window, the theme and the widgets of the frame shot.
struct ShotView {
    int width = 0;
    int height = 0;
    bool dark = false;
    std::vector<platform::RecordedItem> items;

    // The widget of that label (or of that label before its "##"); a test failure without one.
    std::optional<platform::RecordedItem> item(std::string_view label) const
    {
        for (const platform::RecordedItem& i : items) {
            if (i.label == label) return i;
        }
        ADD_FAILURE() << "no widget \"" << label << "\" in the shot";
        return std::nullopt;
    }
};

// The colour expected at a pixel, 0xRRGGBB, each channel within `tolerance`.
struct Probe {
    std::string what;
    int x = 0;
    int y = 0;
    uint32_t rgb = 0;
    int tolerance = 0;
};

struct Shot {
    std::string name;
    std::function<void(App&)> setup;  // the App's state before the first frame
    int settle_frames = 4;            // frames drawn before the one that is shot
    // Run before each frame's update, to hold a state that depends on the frame's instant.
    std::function<void(App&, const platform::Frame&)> each_frame;
    std::function<std::vector<Probe>(const ShotView&)> probes;
    std::vector<ShotSize> sizes = {kFull, kCompact};
    std::vector<bool> themes = {false, true};  // dark?
};

// ---- Set-ups --------------------------------------------------------------------------------------

void on_page(App& app, uint8_t page)
{
    app.main.page = page;
}

// The demo on the Live monitor, paused 30 ms after the first hi-hat hit past 10 s: every frame hands
// out the take up to there again, so the hit is always 30 ms old whatever the frame's instant.
struct PausedDemo {
    double hit_ms = 0.0;
    uint8_t note = 0;
};

std::shared_ptr<PausedDemo> paused_demo()
{
    return std::make_shared<PausedDemo>();
}

void demo_at_hi_hat(App& app, PausedDemo& paused)
{
    app.demo = start_demo(app.main.settings.dark_mode, app.main.settings.reduce_motion);
    app.demo->page = kLiveMonitorPage;
    for (const MidiEv& e : app.demo->recording->events) {
        if (e.kind == MidiKind::NoteOn && e.t_ms >= 10000.0 && drum_note(e.d1).pad == Pad::HiHat) {
            paused = {e.t_ms, e.d1};
            break;
        }
    }
}

void hold_demo(App& app, const PausedDemo& paused)
{
    clear_live(app.demo->live);
    *app.demo->replay = ReplayCursor{paused.hit_ms + 30.0, 0, std::nullopt};
}

std::vector<Probe> demo_probes(const ShotView& view, const PausedDemo& paused, const Settings& settings)
{
    const auto card = view.item("Drum kit##card");
    const auto hi_hat = view.item("Hi-hat##pad");
    if (!card || !hi_hat) return {};
    const ui::Palette& p = ui::apply_palette(view.dark);
    // A third of the way out from the centre: face, clear of the bell, the rings and the name.
    const float radius = (hi_hat->max_x - hi_hat->min_x) / 1.85f;
    const int face_x = static_cast<int>((hi_hat->min_x + hi_hat->max_x) / 2 + 0.33f * radius);
    const int face_y = static_cast<int>((hi_hat->min_y + hi_hat->max_y) / 2);
    const float fill = pad_fill(0.0f, pad_strength(0.030, false));
    const ui::Color face = pad_colors(p, lane_for_note(settings, paused.note), fill, true).face;
    const auto rgb = [](ui::Color c) { return uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b; };
    return {
        {"kit card", static_cast<int>(card->min_x) + 10, static_cast<int>(card->min_y) + 60, rgb(p.card)},
        {"lit hi-hat face", face_x, face_y, rgb(face), 2},
    };
}

// ---- The table ------------------------------------------------------------------------------------

std::vector<Shot> shots()
{
    return {
        {"live-monitor", [](App& app) { on_page(app, kLiveMonitorPage); }},
        [] {
            const auto paused = paused_demo();
            const auto settings = std::make_shared<Settings>();
            Shot row{"live-demo", [=](App& app) {
                         demo_at_hi_hat(app, *paused);
                         *settings = app.demo->settings;
                     }};
            row.each_frame = [=](App& app, const platform::Frame&) { hold_demo(app, *paused); };
            row.probes = [=](const ShotView& view) { return demo_probes(view, *paused, *settings); };
            return row;
        }(),
        [] {
            const auto paused = paused_demo();
            Shot row{"live-demo-messages", [=](App& app) {
                         demo_at_hi_hat(app, *paused);
                         app.demo->live.show_messages = true;
                     }};
            row.each_frame = [=](App& app, const platform::Frame&) { hold_demo(app, *paused); };
            return row;
        }(),
        {"bindings-empty", [](App& app) { on_page(app, kBindingsPage); }},
        {"results-empty", [](App& app) { on_page(app, kResultsPage); }},
        {"song-check-empty", [](App& app) { on_page(app, kSongCheckPage); }},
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
    ShotApp(std::unique_ptr<App> app, const Shot& row, std::optional<platform::Screenshot>& out,
            std::vector<platform::RecordedItem>& items)
        : app_(std::move(app)), row_(row), out_(out), items_(items)
    {
    }

    void update(platform::Frame& frame) override
    {
        if (shot_taken_) {
            // The App would refuse to close over an unsaved take; the shot is what mattered.
            frame.close_command = true;
            return;
        }
        if (row_.each_frame) row_.each_frame(*app_, frame);
        items_.clear();
        frame.recorded_items = &items_;
        app_->update(frame);
        if (static_cast<int>(frame.number) == row_.settle_frames) {
            frame.request_screenshot([this](const platform::Screenshot& shot) {
                out_ = shot;
                shot_taken_ = true;
            });
        }
        frame.request_repaint();
    }

private:
    std::unique_ptr<App> app_;
    const Shot& row_;
    std::optional<platform::Screenshot>& out_;
    std::vector<platform::RecordedItem>& items_;  // of the last frame drawn, so of the one shot
    bool shot_taken_ = false;
};

std::optional<platform::Screenshot> take_shot(const Shot& row, ShotSize size, bool dark,
                                              std::vector<platform::RecordedItem>& items, std::string& error)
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
        return std::unique_ptr<platform::Application>(std::make_unique<ShotApp>(std::move(app), row, shot, items));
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
                std::vector<platform::RecordedItem> items;
                const auto shot = take_shot(row, size, dark, items, error);
                ASSERT_TRUE(shot.has_value()) << error;
                ASSERT_EQ(shot->width, size.width);
                ASSERT_EQ(shot->height, size.height);

                const auto path = shot_path(row, size, dark);
                std::filesystem::create_directories(path.parent_path());
                EXPECT_NE(stbi_write_png(path.c_str(), shot->width, shot->height, 4, shot->rgba.data(), shot->width * 4), 0)
                    << path;

                if (!row.probes) continue;
                for (const Probe& p : row.probes({size.width, size.height, dark, std::move(items)})) {
                    const uint32_t got = pixel_at(*shot, p.x, p.y);
                    const bool near = std::abs(int(got >> 16) - int(p.rgb >> 16)) <= p.tolerance &&
                                      std::abs(int(got >> 8 & 0xFF) - int(p.rgb >> 8 & 0xFF)) <= p.tolerance &&
                                      std::abs(int(got & 0xFF) - int(p.rgb & 0xFF)) <= p.tolerance;
                    EXPECT_TRUE(near) << p.what << " at (" << p.x << ", " << p.y << "): "
                                      << fmt::format("#{:06X}", got) << ", expected " << fmt::format("#{:06X}", p.rgb)
                                      << " within " << p.tolerance;
                }
            }
        }
    }
}

}  // namespace
}  // namespace stickwise
