// One frame of each page, headless (NewFrame, App::update, Render; no GL), at 1220 x 800 in the dark
// theme, with a 60-minute take and its chart loaded and the results already computed.
#include <benchmark/benchmark.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/app.h"
#include "app/takes.h"
#include "make_song.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/ui/imgui_harness.h"

namespace stickwise {
namespace {

// The App as the window shell runs it, on a page, with the long song; settings go to a temp folder.
// `setup` changes the state before the results are computed.
class PageBench {
public:
    explicit PageBench(uint8_t page, const std::function<void(AppState&)>& setup = {})
    {
        appdata_.write("Stickwise/settings.json", R"({"dark_mode": true})");
        app_ = std::make_unique<App>(std::vector<std::string>{"stickwise"}, std::nullopt);
        bench::Song song = bench::make_song(60);
        AppState& state = app_->main;
        adopt_recording(state, std::move(song.take), false);
        state.chart = std::move(song.chart);
        state.page = page;
        if (setup) setup(state);
        frame();  // computes the results, so that the timed frames only draw
    }

    AppState& state() { return app_->main; }

    void frame()
    {
        platform::Frame f;
        f.number = gui_.frame_count();
        f.now = gui_.now();
        gui_.frame(f, [&] { app_->update(f); });
    }

private:
    test::TempDir appdata_;
    test::ScopedEnv env_{"APPDATA", appdata_.path().c_str()};
    test::ImGuiHarness gui_{{1220.0f, 800.0f}};
    std::unique_ptr<App> app_;
};

void run_frames(benchmark::State& st, PageBench& bench)
{
    if (!bench.state().analysis) {
        st.SkipWithError("no results");
        return;
    }
    for (auto _ : st) bench.frame();
}

void BM_LiveMonitorPage(benchmark::State& st)
{
    PageBench bench(kLiveMonitorPage);
    for (auto _ : st) bench.frame();
}
BENCHMARK(BM_LiveMonitorPage)->Unit(benchmark::kMillisecond);

// Every MIDI note bound, labelled and given its own threshold: the longest list the page can show.
void every_note_set_up(AppState& state)
{
    for (int n = 0; n < 128; ++n) {
        NoteSetup& setup = state.settings.notes[static_cast<uint8_t>(n)];
        setup.lane = static_cast<Lane>(n % kLaneCount);
        setup.vel_threshold = static_cast<uint8_t>(n % 100);
        setup.label = fmt::format("Pad {}", n);
    }
}

void BM_BindingsPage(benchmark::State& st)
{
    PageBench bench(kBindingsPage, every_note_set_up);
    run_frames(st, bench);
}
BENCHMARK(BM_BindingsPage)->Unit(benchmark::kMillisecond);

void BM_ResultsPage(benchmark::State& st)
{
    PageBench bench(kResultsPage);
    run_frames(st, bench);
}
BENCHMARK(BM_ResultsPage)->Unit(benchmark::kMillisecond);

void BM_SongCheckPage(benchmark::State& st)
{
    PageBench bench(kSongCheckPage);
    run_frames(st, bench);
}
BENCHMARK(BM_SongCheckPage)->Unit(benchmark::kMillisecond);

void BM_SettingsPage(benchmark::State& st)
{
    PageBench bench(kSettingsPage);
    for (auto _ : st) bench.frame();
}
BENCHMARK(BM_SettingsPage)->Unit(benchmark::kMillisecond);

void BM_HelpPage(benchmark::State& st)
{
    PageBench bench(kHelpPage);
    for (auto _ : st) bench.frame();
}
BENCHMARK(BM_HelpPage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stickwise

BENCHMARK_MAIN();
