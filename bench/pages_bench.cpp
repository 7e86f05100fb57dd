// One frame of each page, headless (NewFrame, App::update, Render; no GL), at 1220 x 800 in the dark
// theme, with a 60-minute take and its chart loaded and the results already computed.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "app/app.h"
#include "app/takes.h"
#include "make_song.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/ui/imgui_harness.h"

namespace stickwise {
namespace {

// The App as the window shell runs it, on a page, with the long song; settings go to a temp folder.
class PageBench {
public:
    explicit PageBench(uint8_t page, int minutes = 60)
    {
        appdata_.write("Stickwise/settings.json", R"({"dark_mode": true})");
        app_ = std::make_unique<App>(std::vector<std::string>{"stickwise"}, std::nullopt);
        bench::Song song = bench::make_song(minutes);
        AppState& state = app_->main;
        adopt_recording(state, std::move(song.take), false);
        state.chart = std::move(song.chart);
        state.page = page;
        frame();  // computes the results, so that the timed frames only draw
    }

    AppState& state() { return app_->main; }
    void mouse_move(ImVec2 pos) { gui_.mouse_move(pos); }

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

void BM_BindingsPage(benchmark::State& st)
{
    PageBench bench(kBindingsPage);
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

// The timeline at a zoom (px/s) with the pointer on the plot, so each frame also looks for the
// mark under it.
void timeline_frames(benchmark::State& st, int minutes)
{
    PageBench bench(kResultsPage, minutes);
    AppState& state = bench.state();
    state.timeline.results_view = ResultsView::Timeline;
    state.timeline.px_per_s = static_cast<double>(st.range(0));
    bench.mouse_move({760.0f, 440.0f});
    bench.frame();
    run_frames(st, bench);
}

void BM_ResultsTimeline(benchmark::State& st) { timeline_frames(st, 60); }
BENCHMARK(BM_ResultsTimeline)->Arg(5)->Arg(100)->Arg(1500)->Unit(benchmark::kMillisecond);

// The same frame of a one-minute song: the 60-minute one should cost about as much.
void BM_ResultsTimelineOneMinute(benchmark::State& st) { timeline_frames(st, 1); }
BENCHMARK(BM_ResultsTimelineOneMinute)->Arg(100)->Unit(benchmark::kMillisecond);

void BM_SongCheckEditingRange(benchmark::State& st)
{
    PageBench bench(kSongCheckPage);
    AppState& state = bench.state();
    if (state.song_check && state.song_check->ok())
        state.pending_range = SongRange{state.song_check->value().range_start_ms, state.song_check->value().range_end_ms};
    run_frames(st, bench);
}
BENCHMARK(BM_SongCheckEditingRange)->Unit(benchmark::kMillisecond);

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
