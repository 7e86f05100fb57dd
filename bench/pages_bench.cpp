// One frame of each page, headless (NewFrame, App::update, Render; no GL), at 1220 x 800 in the dark
// theme, with a 60-minute take and its chart loaded and the results already computed; the Live
// monitor replays a 60-minute take of its own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include <imgui_internal.h>
#include <fmt/format.h>

#include "app/app.h"
#include "app/live/live_monitor.h"
#include "app/live/replay.h"
#include "app/takes.h"
#include "make_song.h"
#include "targets.h"
#include "model/bindings.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"
#include "support/ui/imgui_harness.h"

namespace stickwise {
namespace {

// The App as the window shell runs it, on a page, with the long song; settings go to a temp folder.
// `setup` changes the state before the results are computed.
class PageBench {
public:
    explicit PageBench(uint8_t page, int minutes = 60, const std::function<void(AppState&)>& setup = {})
    {
        appdata_.write("Stickwise/settings.json", R"({"dark_mode": true})");
        app_ = std::make_unique<App>(std::vector<std::string>{"stickwise"}, std::nullopt);
        bench::Song song = bench::make_song(minutes);
        AppState& state = app_->main;
        adopt_recording(state, std::move(song.take), false);
        state.chart = std::move(song.chart);
        state.page = page;
        if (setup) setup(state);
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

// A 60-minute take of 40,000 hits spread over all 128 notes, with the hi-hat pedal's CC 4 every 20 ms.
Recording live_take()
{
    constexpr double kLengthMs = 60.0 * 60.0 * 1000.0;
    Recording take;
    uint64_t seed = 0x2545f4914f6cdd1dull;
    auto next = [&](uint32_t n) {
        seed = seed * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(seed >> 33) % n;
    };
    for (int i = 0; i < 40000; ++i) {
        const double t = kLengthMs * i / 40000.0 + next(40);
        take.events.push_back(MidiEv{t, MidiKind::NoteOn, 9, static_cast<uint8_t>(i % 128), uint8_t(20 + next(108))});
    }
    for (double t = 0.0; t < kLengthMs; t += 20.0) {
        take.events.push_back(MidiEv{t, MidiKind::Cc, 9, 4, static_cast<uint8_t>(next(128))});
    }
    std::stable_sort(take.events.begin(), take.events.end(), [](const MidiEv& a, const MidiEv& b) { return a.t_ms < b.t_ms; });
    take.elapsed_ms = kLengthMs;
    return take;
}

// The demo state replaying that take from its middle, one frame every 16.7 ms, the page scrolled to
// its end so that the MIDI activity card fills the view.
class LiveBench {
public:
    explicit LiveBench(bool messages)
    {
        appdata_.write("Stickwise/settings.json", R"({"dark_mode": true})");
        app_ = std::make_unique<App>(std::vector<std::string>{"stickwise"}, std::nullopt);
        AppState& demo = app_->demo.emplace(app_->main.settings);
        demo.recording = live_take();
        const std::vector<MidiEv>& events = demo.recording->events;
        const double middle = demo.recording->elapsed_ms / 2.0;
        const auto from = std::lower_bound(events.begin(), events.end(), middle,
                                           [](const MidiEv& e, double t) { return e.t_ms < t; });
        // What came before the middle is already counted, as if the replay had run there.
        for (auto e = events.begin(); e != from; ++e) {
            if (e->kind == MidiKind::NoteOn) ensure_note_setup(demo.settings, e->d1);
        }
        const std::vector<LiveEvent> before =
            replay_live_events(std::span(events.data(), static_cast<size_t>(from - events.begin())), gui_.now(), middle);
        for (const LiveEvent& e : before) note_live_hit(demo.live, e);
        demo.replay = ReplayCursor{middle, static_cast<size_t>(from - events.begin()), gui_.now()};
        demo.live.show_messages = messages;
        demo.page = kLiveMonitorPage;
        for (int i = 0; i < 3; ++i) frame();
    }

    void frame()
    {
        platform::Frame f;
        f.number = gui_.frame_count();
        f.now = gui_.now();
        gui_.frame(f, [&] { app_->update(f); });
        scroll_to_end();
    }

private:
    static void scroll_to_end()
    {
        for (ImGuiWindow* window : GImGui->Windows) {
            if (std::string_view(window->Name).find("##scroll") != std::string_view::npos) window->Scroll.y = window->ScrollMax.y;
        }
    }

    test::TempDir appdata_;
    test::ScopedEnv env_{"APPDATA", appdata_.path().c_str()};
    test::ImGuiHarness gui_{{1220.0f, 800.0f}};
    std::unique_ptr<App> app_;
};

// Notes (0) or Messages (1).
void BM_LiveMonitorPage(benchmark::State& st)
{
    LiveBench bench(st.range(0) == 1);
    for (auto _ : st) bench.frame();
}
BENCHMARK(BM_LiveMonitorPage)->ArgName("messages")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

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
    PageBench bench(kBindingsPage, 60, every_note_set_up);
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

// Every page's frame costs at most 1 ms; the timeline of the long song costs about what a short one does.
int main(int argc, char** argv)
{
    return stickwise::bench::run_and_check(argc, argv, [](stickwise::bench::Targets& targets) {
        const struct { const char* run; const char* what; } pages[] = {
            {"BM_LiveMonitorPage/messages:0", "Live monitor frame, notes"},
            {"BM_LiveMonitorPage/messages:1", "Live monitor frame, 100 messages"},
            {"BM_BindingsPage", "Bindings frame, 128 notes"},
            {"BM_ResultsPage", "Results frame, findings"},
            {"BM_ResultsTimeline/5", "Results frame, timeline at 5 px/s"},
            {"BM_ResultsTimeline/100", "Results frame, timeline at 100 px/s"},
            {"BM_ResultsTimeline/1500", "Results frame, timeline at 1500 px/s"},
            {"BM_SongCheckPage", "Song check frame"},
            {"BM_SongCheckEditingRange", "Song check frame, editing the range"},
            {"BM_SettingsPage", "Settings frame"},
            {"BM_HelpPage", "Help frame"},
        };
        for (const auto& page : pages) targets.at_most_ms(page.run, 1.0, page.what);
        const std::string what = "timeline at 100 px/s, 60-minute song against 1-minute song";
        const auto& seconds = targets.reporter().seconds;
        const auto long_song = seconds.find("BM_ResultsTimeline/100");
        const auto short_song = seconds.find("BM_ResultsTimelineOneMinute/100");
        if (long_song == seconds.end() || short_song == seconds.end()) {
            targets.cannot_run(what, "a run is missing");
            return;
        }
        const double ratio = long_song->second / short_song->second;
        targets.holds(ratio <= 1.2, fmt::format("{:.2f}x", ratio), "at most 1.20x", what);
    });
}
