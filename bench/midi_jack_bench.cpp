// Messages through a real JACK server: a kit floods our client for 5 s; every message must reach
// both the take and the thru port, and each recorded stamp must be the frame it was sent at. Once
// more without --sync, as a user's server runs: that run reports its xruns and losses.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "midi_in/connection.h"
#include "midi_in/jack_server.h"
#include "midi_in/midi_service.h"
#include "targets.h"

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

// Each iteration builds its own server, kit and game, so nothing carries over between runs. The
// kit's messages are followed down two paths, into the take through the service and into the
// game's port, and both are compared with one schedule.
void throughput(benchmark::State& state)
{
    const auto period = static_cast<uint32_t>(state.range(0));
    const auto per_second = static_cast<uint64_t>(state.range(1));
    const bool sync = state.range(2) != 0;
    // 10,000 a second gives 50,000 messages, 50,000 a second gives 250,000.
    const uint64_t total = per_second * kSeconds;

    for (auto _ : state) {
        std::string error;
        JackServer server(period, "/dev/null", error, sync);
        if (!error.empty()) {
            state.SkipWithError(error.c_str());
            return;
        }
        KitClient kit;
        // The extra 1000 is headroom over the schedule, since the game also holds the probes that
        // leading_probes counts.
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
        // The path is proven before start_capture, so the game's list begins with probes while the
        // take is compared from its first event.
        if (!testing::wait_for_path(kit, game, 5s)) {
            state.SkipWithError("the connection never carried a message");
            return;
        }
        start_capture(connection);

        // Evenly spread, each message different, so a loss or a swap shows.
        std::vector<TimedMessage> schedule;
        schedule.reserve(total);
        for (uint64_t k = 0; k < total; ++k) {
            // Multiplying before dividing keeps the rounding under one frame for every k; a
            // rounded step would drift. For k = 130 the bytes are 0x92, 2 and 2. Velocity runs
            // from 1 to 127, because a note-on with velocity 0 means note-off in MIDI.
            schedule.push_back(timed(k * JackServer::kSampleRate / per_second,
                                     {uint8_t(0x90 | (k % 16)), uint8_t(k % 128), uint8_t(1 + (k / 128) % 127)}));
        }
        kit.send(schedule);
        // Probes are taken off at each poll, so they can't stand in for scheduled messages.
        const auto received = [&] { return game.count() - testing::leading_probes(game); };
        // Gives up after 15 s, three times the length of the schedule. `done` speaks for the kit
        // and the thru port only; the take is judged by its size below.
        const bool done = wait_until([&] { return kit.all_sent() && received() >= total; },
                                     std::chrono::seconds(kSeconds * 3));
        std::this_thread::sleep_for(100ms);  // anything late or doubled would arrive now

        const std::vector<MidiEv> take = take_captured_events(connection);
        std::size_t thru_mismatches = 0;
        const std::size_t probes = testing::leading_probes(game);
        const std::size_t thru = game.count() - probes;
        // The smaller count bounds the loop, so surplus messages never index past the schedule and
        // a short run compares just what arrived.
        for (std::size_t i = 0; i < std::min<std::size_t>(thru, total); ++i) {
            const TimedMessage& m = schedule[i];
            if (game.at(probes + i).data() != std::vector<uint8_t>(m.bytes.begin(), m.bytes.begin() + m.size)) {
                ++thru_mismatches;
            }
        }
        state.counters["sent"] = double(kit.sent() - kit.failed());
        state.counters["recorded"] = double(take.size());
        state.counters["thru"] = double(thru);
        // The min stops the unsigned subtraction from wrapping when more arrived than was sent.
        // With 50,000 sent, 49,990 recorded and 50,010 on thru, this gives 10 + 0. A message
        // missing from both paths counts twice.
        state.counters["lost"] = double(total - std::min<std::size_t>(take.size(), total)) +
                                 double(total - std::min<std::size_t>(thru, total));
        state.counters["thru_mismatches"] = double(thru_mismatches);
        state.counters["xruns"] = double(game.xruns());
        // A stamp is whole microseconds since the take started: between two messages it moves by
        // their distance in frames, to within the rounding of each.
        std::size_t stamp_errors = 0;
        std::size_t content_errors = 0;
        // Events are paired with the schedule by index, which needs a full take: one missing event
        // would shift every later pair and report errors that are really a single loss.
        if (done && take.size() == total) {
            for (std::size_t i = 0; i < total; ++i) {
                const TimedMessage& m = schedule[i];
                const MidiEv& ev = take[i];
                if (ev.kind != MidiKind::NoteOn || ev.ch != (m.bytes[0] & 0x0F) || ev.d1 != m.bytes[1] ||
                    ev.d2 != m.bytes[2])
                    ++content_errors;
                // Uses the frame each message was really sent at, not the scheduled one. Measuring
                // from the first message cancels the unknown gap between the start of the take and
                // the first send.
                const double frames = double(kit.sent_frame(i) - kit.sent_frame(0));
                const double expected_us = frames * 1e6 / JackServer::kSampleRate;
                // Two stamps, each rounded to a whole microsecond, can put their difference off by
                // up to 1; the 1e-6 absorbs floating-point error from the conversion out of
                // milliseconds.
                if (std::fabs((ev.t_ms - take[0].t_ms) * 1000.0 - expected_us) > 1.0 + 1e-6) ++stamp_errors;
            }
        }
        state.counters["stamp_errors"] = double(stamp_errors);
        state.counters["content_errors"] = double(content_errors);
        // Only a synchronous run fails for being incomplete. Without sync, losses are an expected
        // result, so the counters stand and main prints them.
        if (!done && sync) {
            const std::string why = fmt::format("sent {} of {} ({} failed), recorded {}, thru {}, xruns {}", kit.sent(),
                                                total, kit.failed(), take.size(), thru, game.xruns());
            state.SkipWithError(why.c_str());
        }
    }
}

// The argument names become part of the run's name, as in
// "throughput/period:64/per_second:10000/sync:1". main looks runs up by that text, so a change to
// a name, a value or their order must be made there too.
BENCHMARK(throughput)
    ->ArgNames({"period", "per_second", "sync"})
    ->Args({64, 10'000, 1})
    ->Args({1024, 50'000, 1})
    ->Args({64, 10'000, 0})
    ->Iterations(1)
    ->Unit(benchmark::kSecond)
    ->UseRealTime();

}  // namespace
}  // namespace stickwise

int main(int argc, char** argv)
{
    using namespace stickwise;
    return bench::run_and_check(argc, argv, [](bench::Targets& targets) {
        const bench::TargetReporter& reporter = targets.reporter();
        // The counters of a run that completed; none (and a failed target) for one that did not.
        const auto counters = [&](const char* run) -> const benchmark::UserCounters* {
            const auto it = reporter.counters.find(run);
            // Errors are tested first, because the reporter stores no counters for a run that
            // failed.
            if (reporter.errors.count(run) || it == reporter.counters.end()) {
                targets.cannot_run(run, reporter.errors.count(run) ? reporter.errors.at(run) : "did not run");
                return nullptr;
            }
            return &it->second;
        };
        // A missing counter reads as -1, so an absent "stamp_errors" fails its == 0.0 test and
        // does not pass as a clean zero.
        const auto value = [](const benchmark::UserCounters& c, const char* key) {
            return c.count(key) ? double(c.at(key)) : -1.0;
        };
        for (const char* run :
             {"throughput/period:64/per_second:10000/sync:1", "throughput/period:1024/per_second:50000/sync:1"}) {
            const benchmark::UserCounters* c = counters(run);
            if (!c) continue;
            const double wrong = value(*c, "lost") + value(*c, "thru_mismatches") + value(*c, "content_errors");
            targets.holds(wrong == 0.0, fmt::format("{} lost or wrong", wrong), "none",
                          std::string(run) + ": every message");
            targets.holds(value(*c, "stamp_errors") == 0.0, fmt::format("{} off", value(*c, "stamp_errors")), "none",
                          std::string(run) + ": stamps are the sent frames");
        }
        const char* async = "throughput/period:64/per_second:10000/sync:0";
        // Its figures are not judged, but the lookup still goes through `counters`, so a run that
        // failed or never happened makes the exit status 1.
        if (const benchmark::UserCounters* c = counters(async))
            std::printf("%s: xruns %.0f, lost %.0f (reported, no target)\n", async, value(*c, "xruns"),
                        value(*c, "lost"));
    });
}
