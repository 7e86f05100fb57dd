// Song check of a long take against a dense chart: 500 notes and 600 hits per minute of song.
#include <benchmark/benchmark.h>

#include "chart/scoring/song_check.h"
#include "make_song.h"
#include "targets.h"

namespace stickwise {
namespace {

using bench::make_song;
using bench::Song;

Settings bench_settings()
{
    Settings s;
    s.game = Game::CloneHero;
    s.game_vel_threshold = 20;
    return s;
}

// The song is built outside the timed loop, so only run_song_check and the handling of its result
// are measured.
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
        // Keeps the optimizer from dropping work whose result is otherwise barely read.
        benchmark::DoNotOptimize(result);
    }
    state.counters["hits"] = static_cast<double>(song.take.events.size());
    state.counters["notes"] = static_cast<double>(song.chart.notes.size());
    state.counters["matched"] = static_cast<double>(matched);
    // The fit against N log N takes hits and notes together as N, so it needs the several song
    // lengths registered below.
    state.SetComplexityN(static_cast<int64_t>(song.take.events.size() + song.chart.notes.size()));
}
// The reporter keeps the fastest of the three repetitions, which damps noise from the machine.
BENCHMARK(BM_SongCheck)->Arg(1)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->Complexity(benchmark::oNLogN)
    ->Repetitions(3);

}  // namespace
}  // namespace stickwise

int main(int argc, char** argv)
{
    return stickwise::bench::run_and_check(argc, argv, [](stickwise::bench::Targets& targets) {
        // Only the ten-minute run has a limit; the others serve the complexity fit.
        targets.at_most_ms("BM_SongCheck/10", 5.0, "song check, 10 minutes");
    });
}
