// Time of the trigger analysis on long generated takes: a full hour should take a few milliseconds.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>

#include "analysis/analysis.h"
#include "targets.h"

namespace {

using stickwise::MidiEv;
using stickwise::MidiKind;
using stickwise::Recording;

// A drummer playing songs: grooves on hi-hat or ride with kick and snare, fast tom rolls,
// flams, crashes with the kick, pedal chicks, and a kit with the usual faults (doubles,
// zone doubles, crosstalk ghosts, soft strokes, chokes). Seeded, so every run sees the same take.
class TakeGenerator {
public:
    // Counts NoteOns, extras from double triggers and crosstalk included. The target is checked
    // between bars, so the take can run over it by the rest of a bar.
    explicit TakeGenerator(size_t hits) : target_(hits) {}

    // Good for one call: the events are moved out while hits_ stays at the target, so a second
    // call would play no songs.
    Recording generate()
    {
        while (hits_ < target_) song();
        Recording take;
        take.device = "Generated kit";
        take.events = std::move(events_);
        // Events are not made in time order: jitter, flams, note-offs 40 ms later and chokes all
        // overlap. The stable sort keeps equal times in the order they were made, so the take
        // stays repeatable.
        std::stable_sort(take.events.begin(), take.events.end(),
                         [](const MidiEv& a, const MidiEv& b) { return a.t_ms < b.t_ms; });
        // back() needs at least one event, and a target of 0 makes none.
        take.elapsed_ms = take.events.empty() ? 0.0 : take.events.back().t_ms + 2000.0;
        return take;
    }

private:
    void song()
    {
        // Length of a quarter note in ms: 500 at 120 BPM, and between about 316 and 600 for the
        // tempo range here.
        const double beat = 60000.0 / uniform(100.0, 190.0);
        const bool ride = chance(0.3);
        const int bars = static_cast<int>(uniform(40, 90));
        for (int bar = 0; bar < bars && hits_ < target_; ++bar) {
            const double start = t_ + bar * 4 * beat;
            if (bar % 8 == 7) {
                fill(start, beat);
                continue;
            }
            groove(start, beat, ride, bar % 8 == 0);
        }
        t_ += bars * 4 * beat + uniform(3000.0, 8000.0);  // between songs
    }

    void groove(double start, double beat, bool ride, bool crash)
    {
        const bool busy = chance(0.5);  // sixteenths on the hi-hat
        for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
            // At 120 BPM the steps are 125 ms apart, so sixteenth 4 (beat 2) falls 500 ms into the
            // bar.
            const double t = start + sixteenth * beat / 4;
            const bool eighth = sixteenth % 2 == 0;
            if (sixteenth == 0 && crash) {
                stroke(t, chance(0.5) ? 49 : 55, 110);
            } else if (ride && eighth) {
                stroke(t, chance(0.15) ? 53 : 51, 80);
            } else if (!ride && (eighth || busy)) {
                stroke(t, chance(0.08) ? 46 : 42, sixteenth % 4 == 0 ? 90 : 65);
            }
            if (sixteenth == 0 || sixteenth == 6 || sixteenth == 8 || (sixteenth == 11 && chance(0.5)))
                stroke(t, 36, 100);
            if (sixteenth == 4 || sixteenth == 12) {
                // stroke() jitters the grace note and the main stroke separately, so the real gap
                // can grow to 46 ms: 30 plus 8 on each side.
                if (chance(0.1)) stroke(t - uniform(15.0, 30.0), 38, 30);  // flam
                stroke(t, chance(0.05) ? 40 : 38, 105);
            } else if (!eighth && chance(0.1)) {
                stroke(t, 38, 35);  // ghost note
            }
            if (!ride && sixteenth % 4 == 2 && chance(0.3)) stroke(t, 44, 50);
        }
        if (crash && chance(0.5)) choke(start + beat * 3.5);
    }

    void fill(double start, double beat)
    {
        // Sixteenths and thirty-seconds down the toms, ending on a crash with the kick.
        static constexpr uint8_t kToms[] = {38, 48, 50, 45, 43, 41};
        const int per_beat = chance(0.4) ? 8 : 4;
        for (int k = 0; k < 4 * per_beat; ++k) {
            const double t = start + k * beat / per_beat;
            // Spreads the strokes evenly over the six pads. With 16 strokes, k = 0 to 2 gives
            // index 0, k = 3 to 5 index 1, and k = 15 gives 90 / 16 = 5, the last one.
            stroke(t, kToms[(k * 6) / (4 * per_beat)], 95);
        }
        stroke(start + 4 * beat, 49, 120);
        stroke(start + 4 * beat, 36, 110);
    }

    void stroke(double t, uint8_t note, int velocity)
    {
        t += uniform(-8.0, 8.0);
        // The lower bound matters because a NoteOn with velocity 0 means note-off in MIDI. The
        // upper one catches the loud crash: 120 + 19 would be 139.
        const int v = std::clamp(velocity + static_cast<int>(uniform(-20.0, 20.0)), 1, 127);
        emit(t, note, v);
        // The extras go straight to emit(), so a fault never sets off further faults. The + 1
        // keeps soft ones above 0: a stroke of 100 gives a double of 26, a zone double of 34 and
        // ghosts of 21 or 17.
        if (chance(0.015)) emit(t + uniform(5.0, 30.0), note, v / 4 + 1);                      // double trigger
        if ((note == 38 || note == 51) && chance(0.02)) emit(t + uniform(0.0, 10.0), note + 2, v / 3 + 1);  // other zone
        if (note == 38 && chance(0.04)) emit(t + uniform(2.0, 20.0), 48, v / 5 + 1);          // snare shakes tom 1
        if (note == 36 && chance(0.02)) emit(t + uniform(2.0, 20.0), 43, v / 6 + 1);          // kick shakes the floor tom
    }

    void emit(double t, uint8_t note, int velocity)
    {
        t = std::max(t, 0.0);
        events_.push_back(MidiEv{t, MidiKind::NoteOn, 9, note, static_cast<uint8_t>(velocity)});
        events_.push_back(MidiEv{t + 40.0, MidiKind::NoteOff, 9, note, 0});
        // Only the NoteOn counts, so note-offs and chokes do not bring the target closer.
        ++hits_;
    }

    void choke(double t)
    {
        events_.push_back(MidiEv{t, MidiKind::PolyAt, 9, 49, 127});
        events_.push_back(MidiEv{t + 30.0, MidiKind::PolyAt, 9, 49, 0});
    }

    double uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(rng_); }

    size_t target_;
    size_t hits_ = 0;
    double t_ = 1000.0;
    std::vector<MidiEv> events_;
    // Every draw comes from this one engine, so adding, removing or reordering a single uniform()
    // or chance() call changes all of the take after it.
    std::mt19937 rng_{20240611};
};

void BM_AnalyzeTake(benchmark::State& state)
{
    const Recording take = TakeGenerator(static_cast<size_t>(state.range(0))).generate();
    stickwise::Settings settings;
    settings.game_vel_threshold = 20;
    for (auto _ : state) {
        const auto result = stickwise::analyze_take(take, settings);
        benchmark::DoNotOptimize(result.findings.data());
    }
    // Analyzed once more outside the timed loop, so counting the flagged hits costs the
    // measurement nothing.
    const auto result = stickwise::analyze_take(take, settings);
    size_t flagged = 0;
    for (size_t hit = 0; hit < result.flags.size(); ++hit) flagged += !result.flags[hit].empty();
    state.SetComplexityN(state.range(0));
    state.counters["take_min"] = take.elapsed_ms / 60000.0;
    state.counters["flagged"] = static_cast<double>(flagged);
}
// 40,000 hits is about an hour of playing.
BENCHMARK(BM_AnalyzeTake)->Arg(1000)->Arg(10000)->Arg(40000)->Arg(100000)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oN)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    return stickwise::bench::run_and_check(argc, argv, [](stickwise::bench::Targets& targets) {
        // The limit is tied to the 40,000-hit run by name, so a change to the benchmark's name or
        // its Arg must be made here too.
        targets.at_most_ms("BM_AnalyzeTake/40000", 2.0, "analyze_take, 40,000 hits");
    });
}
