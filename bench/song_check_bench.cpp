// Song check of a long take against a dense chart: 500 notes and 600 hits per minute of song.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "chart/scoring/song_check.h"
#include "targets.h"

namespace stickwise {
namespace {

struct Song {
    Chart chart;
    Recording take;
};

// A song with chords and a take that plays it 5 s late with jitter, the odd miss, double
// triggers, zone doubles, soft hits and hi-hat pedal chicks.
Song make_song(int minutes)
{
    uint64_t state = 0x9e3779b97f4a7c15ull;
    auto next = [&](uint32_t n) {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<uint32_t>(state >> 33) % n;
    };
    constexpr Lane kLanes[] = {Lane::Kick, Lane::Red, Lane::YellowCym, Lane::BlueCym, Lane::GreenTom};
    constexpr uint8_t kNotes[] = {36, 38, 42, 51, 43};
    constexpr uint8_t kZones[] = {35, 40, 46, 59, 58};

    Song song;
    const size_t note_count = static_cast<size_t>(minutes) * 500;
    double t = 0.0;
    while (song.chart.notes.size() < note_count) {
        const uint32_t lane = next(5);
        song.chart.notes.push_back(ChartNote{t, kLanes[lane], false});
        const double at = t + 5000.0 + static_cast<double>(next(17)) - 8.0;
        const uint32_t roll = next(100);
        if (roll >= 3) song.take.events.push_back(MidiEv{at, MidiKind::NoteOn, 9, kNotes[lane], uint8_t(90 + next(30))});
        if (roll >= 3 && roll < 9) song.take.events.push_back(MidiEv{at + 12, MidiKind::NoteOn, 9, kNotes[lane], 45});
        if (roll >= 9 && roll < 14) song.take.events.push_back(MidiEv{at + 4, MidiKind::NoteOn, 9, kZones[lane], 50});
        if (roll >= 14 && roll < 17) song.take.events.push_back(MidiEv{at + 2, MidiKind::NoteOn, 9, kNotes[lane], 12});
        if (roll >= 17 && roll < 26) song.take.events.push_back(MidiEv{at - 20, MidiKind::NoteOn, 9, 44, 70});
        t += 60.0 + 20.0 * next(7);  // 120 ms on average
    }
    std::stable_sort(song.take.events.begin(), song.take.events.end(),
                     [](const MidiEv& a, const MidiEv& b) { return a.t_ms < b.t_ms; });
    song.take.elapsed_ms = song.take.events.back().t_ms + 1000.0;
    return song;
}

Settings bench_settings()
{
    Settings s;
    s.game = Game::CloneHero;
    s.game_vel_threshold = 20;
    return s;
}

void BM_SongCheck(benchmark::State& state)
{
    const Song song = make_song(static_cast<int>(state.range(0)));
    const Settings settings = bench_settings();
    size_t matched = 0;
    for (auto _ : state) {
        auto result = run_song_check(song.chart, song.take, settings, std::nullopt);
        if (!result.ok()) {
            state.SkipWithError(result.error().c_str());
            return;
        }
        matched = result.value().matched;
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits"] = static_cast<double>(song.take.events.size());
    state.counters["notes"] = static_cast<double>(song.chart.notes.size());
    state.counters["matched"] = static_cast<double>(matched);
    state.SetComplexityN(static_cast<int64_t>(song.take.events.size() + song.chart.notes.size()));
}
BENCHMARK(BM_SongCheck)->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
    ->Repetitions(3);

}  // namespace
}  // namespace stickwise

int main(int argc, char** argv)
{
    return stickwise::bench::run_and_check(argc, argv, [](stickwise::bench::Targets& targets) {
        targets.at_most_ms("BM_SongCheck/10", 5.0, "song check, 10 minutes");
    });
}
