// Messages through a real JACK server: a kit floods our client for 5 s; every message must reach
// both the take and the thru port.
#include <benchmark/benchmark.h>

#include <chrono>

#include <fmt/format.h>

#include "midi_in/connection.h"
#include "midi_in/jack_server.h"
#include "midi_in/midi_service.h"

namespace stickwise {
namespace {

using namespace std::chrono_literals;
using testing::GameClient;
using testing::JackServer;
using testing::KitClient;
using testing::TimedMessage;
using testing::timed;
using testing::wait_until;

constexpr int kSeconds = 5;

void throughput(benchmark::State& state)
{
    const auto period = static_cast<uint32_t>(state.range(0));
    const auto per_second = static_cast<uint64_t>(state.range(1));
    const uint64_t total = per_second * kSeconds;

    for (auto _ : state) {
        std::string error;
        JackServer server(period, "/dev/null", error);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        KitClient kit;
        GameClient game(total + 1000);
        auto service = open_jack_service();
        if (!kit.ok() || !game.ok() || !service) {
            state.SkipWithError("JACK clients did not open");
            return;
        }
        auto connected = connect_midi_input(*service, "test-kit:kit", std::string("test-game:game"));
        if (!connected.ok()) {
            state.SkipWithError(connected.error().c_str());
            return;
        }
        MidiConnection connection = std::move(connected).value();
        if (!testing::wait_for_path(kit, game, 5s)) {
            state.SkipWithError("the connection never carried a message");
            return;
        }
        start_capture(connection);

        // Evenly spread, each message different, so a loss or a swap shows.
        std::vector<TimedMessage> schedule;
        schedule.reserve(total);
        for (uint64_t k = 0; k < total; ++k) {
            schedule.push_back(timed(k * JackServer::kSampleRate / per_second,
                                     {uint8_t(0x90 | (k % 16)), uint8_t(k % 128), uint8_t(1 + (k / 128) % 127)}));
        }
        kit.send(schedule);
        const auto received = [&] { return game.count() - testing::leading_probes(game); };
        const bool done = wait_until([&] { return kit.all_sent() && received() >= total; },
                                     std::chrono::seconds(kSeconds * 3));
        std::this_thread::sleep_for(100ms);  // anything late or doubled would arrive now

        const std::vector<MidiEv> take = take_captured_events(connection);
        std::size_t thru_mismatches = 0;
        const std::size_t probes = testing::leading_probes(game);
        const std::size_t thru = game.count() - probes;
        for (std::size_t i = 0; i < std::min<std::size_t>(thru, total); ++i) {
            const TimedMessage& m = schedule[i];
            if (game.at(probes + i).data() != std::vector<uint8_t>(m.bytes.begin(), m.bytes.begin() + m.size)) {
                ++thru_mismatches;
            }
        }
        state.counters["sent"] = double(kit.sent() - kit.failed());
        state.counters["recorded"] = double(take.size());
        state.counters["thru"] = double(thru);
        state.counters["lost"] = double(total - std::min<std::size_t>(take.size(), total)) +
                                 double(total - std::min<std::size_t>(thru, total));
        state.counters["thru_mismatches"] = double(thru_mismatches);
        state.counters["xruns"] = double(game.xruns());
        if (!done) {
            const std::string why = fmt::format("sent {} of {} ({} failed), recorded {}, thru {}, xruns {}", kit.sent(),
                                                total, kit.failed(), take.size(), thru, game.xruns());
            state.SkipWithError(why.c_str());
        }
    }
}

BENCHMARK(throughput)
    ->ArgNames({"period", "per_second"})
    ->Args({64, 10'000})
    ->Args({1024, 50'000})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace stickwise

BENCHMARK_MAIN();
