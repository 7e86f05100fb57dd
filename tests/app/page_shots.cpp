// The real App in the real window, one screenshot per table row, with a few pixels checked. Each
// row is shot at both window sizes and in both themes unless it says otherwise; the pictures go to
// build/screenshots/<W>x<H>/<theme>/<name>.png. Add a row for every page state worth looking at.
#include <chrono>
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

#include "app/app.h"
#include "app/demo.h"
#include "app/open_files.h"
#include "app/shell/menus.h"
#include "design/widgets.h"
#include "app/live/kit/kit_colors.h"
#include "app/live/kit/kit_light.h"
#include "design/palette.h"
#include "model/bindings.h"
#include "platform/fonts.h"
#include "platform/window_shell.h"
#include "support/fake_connection.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/ui/png.h"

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

    // The widget of that label; a test failure without one.
    std::optional<platform::RecordedItem> item(std::string_view label) const
    {
        for (const platform::RecordedItem& i : items) {
            if (i.label == label) return i;
        }
        ADD_FAILURE() << "no widget \"" << label << "\" in the shot";
        return std::nullopt;
    }
};

// The colour expected at a pixel, each channel within `tolerance`.
struct Probe {
    std::string what;
    int x = 0;
    int y = 0;
    ui::Color color;
    int tolerance = 0;
};

struct Shot {
    std::string name;
    std::function<void(App&)> setup;  // the App's state before the first frame
    int settle_frames = 4;            // frames drawn before the one that is shot
    std::function<std::vector<Probe>(const ShotView&)> probes;
    std::vector<ShotSize> sizes = {kFull, kCompact};
    std::vector<bool> themes = {false, true};  // dark?
    // Checks of the whole picture: an empty text when it passes, else what is wrong.
    std::function<std::string(const platform::Screenshot&, const ShotView&)> check;
    // Drawn after the App's update in every frame: a menu opened over the page, and the like.
    std::function<void(App&, const platform::Frame&)> after_update;
    // Run before each frame's update, to hold a state that depends on the frame's instant.
    std::function<void(App&, const platform::Frame&)> each_frame;
    // A page as it stands, nothing drawn over it: the panels' fills show at their edges.
    bool plain_page = true;
};

// ---- Set-ups --------------------------------------------------------------------------------------

uint32_t rgb_of(ui::Color c) { return uint32_t{c.r} << 16 | uint32_t{c.g} << 8 | c.b; }

void on_page(App& app, uint8_t page)
{
    app.main.page = page;
}

Recording short_take()
{
    Recording take;
    take.device = "TD-17";
    for (int i = 0; i < 16; ++i) take.events.push_back(MidiEv{i * 250.0, MidiKind::NoteOn, 9, 38, 90});
    take.elapsed_ms = 4000.0;
    return take;
}

void connected_recording(App& app)
{
    app.main.midi = test::fake_connection();
    // The kit that is connected is also the one the last scan found.
    app.main.input_ports = {app.main.midi->port_name};
    app.main.settings.midi_in = app.main.midi->port_name;
    app.main.recording_start = MonoClock::now() - std::chrono::seconds(67);
    app.main.hits_while_recording = 42;
}

void unsaved_take(App& app)
{
    app.main.midi = test::fake_connection();
    app.main.recording = short_take();
    app.main.unsaved_take = true;
    app.main.page = kSettingsPage;
}

void save_dialog(App& app)
{
    unsaved_take(app);
    app.main.pending_action = PendingAction::record();
    set_toast(app.main, "Couldn't save the recording. The disk is full.", ToastKind::Error);
}

void success_toast(App& app)
{
    app.main.page = kHelpPage;
    set_toast(app.main, "Saved /home/drummer/kit-recording.json", ToastKind::Success);
}

void two_line_toast(App& app)
{
    app.main.page = kHelpPage;
    open_paths(app.main, {"notes.txt", "/home/drummer/Music/Clone Hero/Songs/Some Band - A Very Long Song Title (Drum Chart)/notes.json"});
}

void demo(App& app)
{
    app.demo = start_demo(app.main.settings.dark_mode, app.main.settings.reduce_motion);
    app.demo->page = kSettingsPage;
}

// A button near the top right of the page area whose menu opens on the first frame.
void menu_over_page(const char* id, float width, const platform::Frame& frame, const std::function<void()>& body)
{
    ImGui::SetNextWindowPos({ImGui::GetIO().DisplaySize.x - 330.0f, 90.0f});
    ImGui::Begin("##menu_shot", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground |
                                              ImGuiWindowFlags_AlwaysAutoResize);
    ui::icon_button(ui::IconKind::Export, "Open the menu", ui::ButtonKind::Secondary);
    menu_below_last_item(id, frame.number == 1, width, body);
    ImGui::End();
}

void thru_menu_open(App& app, const platform::Frame& frame)
{
    app.main.output_ports = {"Microsoft GS Wavetable Synth", "loopMIDI Port"};
    app.main.settings.midi_thru = "loopMIDI Port";
    menu_over_page("thru", kThruMenuWidth, frame, [&] { thru_menu(app.main.settings, app.main.output_ports); });
}

void export_menu_open(App& app, const platform::Frame& frame)
{
    menu_over_page("export", kExportMenuWidth, frame, [&] { export_menu(app.main, page_env(app, frame)); });
}

// ---- Probes ---------------------------------------------------------------------------------------

// The panels' fills, the sidebar's border and the demo card anchored to the bottom.
std::vector<Probe> main_state_probes(const ShotView& v)
{
    const ui::Palette& p = ui::apply_palette(v.dark);
    const bool narrow = v.width < 1050;
    const int border_x = narrow ? 183 : 215;
    const int card_top = v.height - (narrow ? 262 : 275);
    return {
        {"sidebar surface", 5, v.height / 2, p.surface},
        {"sidebar border", border_x, v.height / 2, p.border},
        {"left of the border", border_x - 1, v.height / 2, p.surface},
        {"page background", v.width - 8, v.height - 8, p.background},
        {"demo card", 110, card_top + 5, ui::tint(p, p.accent)},
        {"above the demo card", 110, card_top - 3, p.surface},
    };
}

// The demo on a page, its results computed on the first frame.
void demo_on_page(App& app, uint8_t page)
{
    app.demo = start_demo(app.main.settings.dark_mode, app.main.settings.reduce_motion);
    app.demo->page = page;
}

// The demo on the Live monitor, paused 30 ms after the first hi-hat hit past 10 s: every frame hands
// out the take up to there again, so the hit is always 30 ms old whatever the frame's instant.
struct PausedDemo {
    double hit_ms = 0.0;
    uint8_t note = 0;
    Settings settings;  // the demo's, for the lane the hi-hat is lit in
};

void demo_at_hi_hat(App& app, PausedDemo& paused)
{
    demo_on_page(app, kLiveMonitorPage);
    for (const MidiEv& e : app.demo->recording->events) {
        if (e.kind == MidiKind::NoteOn && e.t_ms >= 10000.0 && drum_note(e.d1).pad == Pad::HiHat) {
            paused = {e.t_ms, e.d1, app.demo->settings};
            break;
        }
    }
}

void hold_demo(App& app, const PausedDemo& paused)
{
    clear_live(app.demo->live);
    *app.demo->replay = ReplayCursor{paused.hit_ms + 30.0, 0, std::nullopt};
}

// The kit card's fill away from the pads, and the lit hi-hat's face a third of the way out from its
// centre, clear of the bell, the rings and the name.
std::vector<Probe> demo_probes(const ShotView& view, const PausedDemo& paused)
{
    const auto card = view.item("Drum kit##card");
    const auto hi_hat = view.item("Hi-hat##pad");
    if (!card || !hi_hat) return {};
    const ui::Palette& p = ui::apply_palette(view.dark);
    const float radius = (hi_hat->max_x - hi_hat->min_x) / 1.85f;
    const int face_x = static_cast<int>((hi_hat->min_x + hi_hat->max_x) / 2 + 0.33f * radius);
    const int face_y = static_cast<int>((hi_hat->min_y + hi_hat->max_y) / 2);
    const float fill = pad_fill(0.0f, pad_strength(0.030, false));
    const ui::Color face = pad_colors(p, lane_for_note(paused.settings, paused.note), fill, true).face;
    return {
        {"kit card", static_cast<int>(card->min_x) + 10, static_cast<int>(card->min_y) + 60, p.card},
        {"lit hi-hat face", face_x, face_y, face, 2},
    };
}

Shot paused_demo_row(std::string name, bool messages)
{
    const auto paused = std::make_shared<PausedDemo>();
    Shot row{std::move(name), [=](App& app) {
                 demo_at_hi_hat(app, *paused);
                 app.demo->live.show_messages = messages;
             }};
    row.each_frame = [=](App& app, const platform::Frame&) { hold_demo(app, *paused); };
    row.probes = [=](const ShotView& view) { return demo_probes(view, *paused); };
    return row;
}

// The demo played for 20 s and paused there: the counts and the table of what the kit sent by then.
Shot demo_paused_at_20s()
{
    Shot row{"live-demo-20s", [](App& app) { demo_on_page(app, kLiveMonitorPage); }};
    row.each_frame = [](App& app, const platform::Frame& frame) {
        ReplayCursor& cursor = *app.demo->replay;
        if (frame.number == 0) {
            cursor = ReplayCursor{0.0, 0, frame.now - std::chrono::milliseconds(20000)};
        } else {
            cursor = ReplayCursor{20000.0, cursor.next_event, std::nullopt};
        }
    };
    return row;
}

size_t pixels_of(const platform::Screenshot& shot, uint32_t rgb);

// At least `share` of the picture is exactly the page background, and at least `count` pixels are
// exactly `rgb` (when given).
std::function<std::string(const platform::Screenshot&, const ShotView&)> review_check(
    std::function<uint32_t(bool dark)> rgb = nullptr, size_t count = 0)
{
    return [rgb, count](const platform::Screenshot& shot, const ShotView& view) -> std::string {
        const size_t background = pixels_of(shot, rgb_of(ui::apply_palette(view.dark).background));
        const size_t total = static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height);
        if (background * 20 <= total) return fmt::format("only {} of {} pixels are the background", background, total);
        if (rgb && pixels_of(shot, rgb(view.dark)) < count)
            return fmt::format("fewer than {} pixels of #{:06X}", count, rgb(view.dark));
        return {};
    };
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
    return {{"card", v.width - 80, 130, ui::apply_palette(v.dark).card}};
}

// ---- The table ------------------------------------------------------------------------------------

std::vector<Shot> shots()
{
    return {
        {"live-monitor", [](App& app) { on_page(app, kLiveMonitorPage); }, 4, main_state_probes},
        paused_demo_row("live-demo", false),
        paused_demo_row("live-demo-messages", true),
        {"bindings-empty", [](App& app) { on_page(app, kBindingsPage); }, 4, main_state_probes},
        {"results-empty", [](App& app) { on_page(app, kResultsPage); }, 4, main_state_probes},
        {"song-check-empty", [](App& app) { on_page(app, kSongCheckPage); }, 4, main_state_probes},
        {"shell-recording", connected_recording},
        {"shell-unsaved-take", unsaved_take},
        {"shell-save-dialog", save_dialog, 4, nullptr, {kFull, kCompact}, {false, true}, nullptr, nullptr, nullptr, false},
        {"shell-success-toast", success_toast},
        {"shell-two-line-toast", two_line_toast},
        {"shell-demo", demo},
        {"shell-thru-menu", nullptr, 4, nullptr, {kFull, kCompact}, {false, true}, nullptr, thru_menu_open},
        {"shell-export-menu", nullptr, 4, nullptr, {kFull, kCompact}, {false, true}, nullptr, export_menu_open},
        {"results-findings", [](App& app) { demo_on_page(app, kResultsPage); }, 4, nullptr, {kFull, kCompact},
         {false, true}, review_check()},
        {"results-timeline",
         [](App& app) {
             demo_on_page(app, kResultsPage);
             app.demo->timeline.results_view = ResultsView::Timeline;
         },
         4, nullptr, {kFull, kCompact}, {false, true}, review_check([](bool) { return 0x5AC86Eu; }, 50)},
        {"song-check", [](App& app) { demo_on_page(app, kSongCheckPage); }, 4, nullptr, {kFull, kCompact},
         {false, true}, review_check([](bool dark) { return rgb_of(ui::apply_palette(dark).bad); }, 20)},
        {"song-check-editing",
         [](App& app) {
             demo_on_page(app, kSongCheckPage);
             const Recording& take = *app.demo->recording;
             app.demo->pending_range = SongRange{2000.0, take_length_ms(take, hits_of_recording(take)) - 3000.0};
         },
         4, nullptr, {kFull, kCompact}, {false, true}, review_check()},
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
        demo_paused_at_20s(),
        {"bindings-demo", [](App& app) { demo_on_page(app, kBindingsPage); }},
        {"settings-demo", [](App& app) { demo_on_page(app, kSettingsPage); }},
        {"help-demo", [](App& app) { demo_on_page(app, kHelpPage); }},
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
        if (row_.after_update) row_.after_update(*app_, frame);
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

size_t pixels_of(const platform::Screenshot& shot, uint32_t rgb)
{
    size_t n = 0;
    for (size_t i = 0; i + 3 < shot.rgba.size(); i += 4)
        n += (uint32_t{shot.rgba[i]} << 16 | uint32_t{shot.rgba[i + 1]} << 8 | shot.rgba[i + 2]) == rgb ? 1 : 0;
    return n;
}

std::filesystem::path shot_path(const Shot& row, ShotSize size, bool dark)
{
    return test::screenshot_dir() / fmt::format("{}x{}", size.width, size.height) / (dark ? "dark" : "light") /
           (row.name + ".png");
}

// Every page: the sidebar's fill at its left edge, the page background in the bottom right corner, and
// something drawn on at least 1 % of the picture.
std::string plain_page_check(const platform::Screenshot& shot, const ShotView& view)
{
    const ui::Palette& p = ui::apply_palette(view.dark);
    std::string wrong = test::probe(shot, "sidebar", 5, view.height / 2, p.surface);
    if (!wrong.empty()) return wrong;
    wrong = test::probe(shot, "page background", view.width - 8, view.height - 8, p.background);
    if (!wrong.empty()) return wrong;
    const size_t total = static_cast<size_t>(shot.width) * static_cast<size_t>(shot.height);
    const size_t drawn = total - pixels_of(shot, rgb_of(p.background));
    if (drawn * 100 < total) return fmt::format("only {} of {} pixels differ from the background", drawn, total);
    return {};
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
                EXPECT_TRUE(test::write_png(path, *shot)) << path;

                const ShotView view{size.width, size.height, dark, std::move(items)};
                if (row.plain_page) {
                    const std::string wrong = plain_page_check(*shot, view);
                    EXPECT_TRUE(wrong.empty()) << wrong;
                }
                if (row.check) {
                    const std::string wrong = row.check(*shot, view);
                    EXPECT_TRUE(wrong.empty()) << wrong;
                }
                if (!row.probes) continue;
                for (const Probe& p : row.probes(view)) {
                    if (p.tolerance == 0) {
                        EXPECT_EQ(test::probe(*shot, p.what, p.x, p.y, p.color), "");
                        continue;
                    }
                    const ui::Color got = test::pixel_at(*shot, p.x, p.y);
                    const auto near = [&](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)) <= p.tolerance; };
                    EXPECT_TRUE(near(got.r, p.color.r) && near(got.g, p.color.g) && near(got.b, p.color.b))
                        << p.what << " at (" << p.x << ", " << p.y << "): " << fmt::format("#{:06X}", rgb_of(got))
                        << ", expected " << fmt::format("#{:06X}", rgb_of(p.color)) << " within " << p.tolerance;
                }
            }
        }
    }
}

}  // namespace
}  // namespace stickwise
