// Cost of the MIDI input callback per message, with thru and recording on: median, p99 and worst,
// and how often it allocates.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

#include "midi_in/capture.h"
#include "support/malloc_new.h"

namespace stickwise {
namespace {

using Clock = std::chrono::steady_clock;

// Stands in for a device send: copies the bytes out, as a driver would.
class CopyingOutput final : public MidiOutput {
public:
    void send(std::span<const uint8_t> message) override
    {
        std::copy(message.begin(), message.end(), last_.begin());
        benchmark::DoNotOptimize(last_);
    }

private:
    std::array<uint8_t, 3> last_{};
};

// The callback as a MIDI service calls it; `gui_drain` adds a thread that empties the live queue
// every 16 ms, as the GUI does while connected.
void run(benchmark::State& state, bool gui_drain)
{
    CaptureShared shared;
    shared.thru.value = std::make_unique<CopyingOutput>();
    start_capture(shared, Clock::now());

    std::atomic<bool> stop{false};
    std::thread gui;
    if (gui_drain) {
        gui = std::thread([&] {
            while (!stop.load()) {
                benchmark::DoNotOptimize(take_live_events(shared));
                std::this_thread::sleep_for(std::chrono::milliseconds(16));
            }
        });
    }

    std::vector<double> ns;
    ns.reserve(static_cast<std::size_t>(state.max_iterations));
    uint64_t timestamp_us = 0;
    uint8_t note = 0;
    const auto message_now = [&] {
        ++note;
        timestamp_us += 250;
        return std::array<uint8_t, 3>{0x99, static_cast<uint8_t>(36 + note % 24), 100};
    };

    // A first take as long as the measured one: its log grows, chunk by chunk.
    test::allocations = 0;
    for (int64_t i = 0; i < state.max_iterations; ++i) {
        const auto message = message_now();
        test::count_allocations = true;
        midi_input_callback(timestamp_us, message, shared, Clock::now());
        test::count_allocations = false;
    }
    const uint64_t first_take_allocations = test::allocations;
    benchmark::DoNotOptimize(take_captured_events(shared));
    start_capture(shared, Clock::now());

    // The second take, measured: it finds the first take's chunks.
    test::allocations = 0;
    for (auto _ : state) {
        const auto message = message_now();
        const auto t0 = Clock::now();
        test::count_allocations = true;
        midi_input_callback(timestamp_us, message, shared, t0);
        test::count_allocations = false;
        const auto t1 = Clock::now();
        ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count());
    }
    const double messages = double(state.iterations());
    state.counters["first_take_allocs_per_msg"] = double(first_take_allocations) / messages;
    state.counters["allocs_per_msg"] = double(test::allocations) / messages;
    stop.store(true);
    if (gui.joinable()) gui.join();

    std::sort(ns.begin(), ns.end());
    const auto at = [&](double q) { return ns[static_cast<std::size_t>(q * double(ns.size() - 1))]; };
    state.counters["median_us"] = at(0.5) / 1000.0;
    state.counters["p99_us"] = at(0.99) / 1000.0;
    state.counters["p9999_us"] = at(0.9999) / 1000.0;
    state.counters["max_us"] = ns.back() / 1000.0;
    state.counters["take_events"] = double(take_captured_events(shared).size());
}

// Two million messages: hours of drumming, so the first take grows through hundreds of chunks.
BENCHMARK_CAPTURE(run, thru_and_recording, false)->Iterations(2'000'000)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(run, thru_recording_and_gui_drain, true)->Iterations(2'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace stickwise

BENCHMARK_MAIN();
