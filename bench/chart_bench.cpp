// Reading charts from memory: a 10- and a 60-minute Expert chart (about 5,000 and 30,000 notes,
// 200 and 1,200 tempo changes) as .chart text and as a drum MIDI file. The load benchmarks time
// all that load_chart_file does with the bytes (the UTF-8 step and the parse), the parse ones
// the parser alone.
#include <benchmark/benchmark.h>

#include <string>

#include "chart/chart.h"
#include "chart/chart_file.h"
#include "chart/chart_text.h"
#include "chart/midi_chart.h"
#include "support/smf_writer.h"
#include "targets.h"

namespace {

// Ticks per quarter note. The [Song] header in chart_text() spells out the same 192, so the two
// must change together.
constexpr int kResolution = 192;
constexpr int kEighth = kResolution / 2;
// Integer division gives 37 bars, or 148 beats a minute; ten minutes are 370 bars.
constexpr int kBarsPerMinute = 150 / 4;  // about 150 BPM
constexpr int kTempoChangesPerMinute = 20;

// One eighth of a rock groove: hi-hat always, kick on 1, 3 and the "and" of 3, snare on 2 and 4, a tom fill every
// eighth bar. Calls `note(key_offset, cymbal)` for each note: 0 kick, 1 snare, 2 yellow, 3 blue.
template <typename Note>
void groove(int bar, int eighth, Note note)
{
    // The fill takes the second half of the bar. There the toms replace the hi-hat, and the snare
    // on eighth 6 and the kick on eighth 5 drop out, so a fill bar has 11 notes against 13 in a
    // plain one.
    const bool fill = bar % 8 == 7 && eighth >= 4;
    if (eighth == 0 || eighth == 4 || (!fill && eighth == 5)) note(0, false);
    if (fill) {
        note(eighth < 6 ? 2 : 3, false);
        return;
    }
    if (eighth == 2 || eighth == 6) note(1, false);
    note(2, true);
}

std::string chart_text(int minutes)
{
    const int bars = minutes * kBarsPerMinute;
    // For ten minutes: 370 * 8 * 96 / 200 = 1420 ticks, rounded down, so the last change at 199 *
    // 1420 = 282,580 still lies before the end at 284,160.
    const int ticks_per_change = bars * 8 * kEighth / (minutes * kTempoChangesPerMinute);
    std::string text = "[Song]\n{\n  Name = \"Bench\"\n  Resolution = 192\n}\n[SyncTrack]\n{\n  0 = TS 4\n";
    // A .chart file gives tempo in thousandths of a BPM, so this alternates between 160 and 140
    // BPM.
    for (int i = 0; i < minutes * kTempoChangesPerMinute; ++i)
        text += "  " + std::to_string(i * ticks_per_change) + " = B " + std::to_string(i % 2 ? 140000 : 160000) + "\n";
    text += "}\n[ExpertDrums]\n{\n";
    for (int bar = 0; bar < bars; ++bar) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const std::string tick = std::to_string((bar * 8 + eighth) * kEighth);
            // In .chart text a yellow note is a tom unless N 66 stands on the same tick. groove()
            // sets cymbal for yellow only, so no other marker is needed.
            groove(bar, eighth, [&](int key, bool cymbal) {
                text += "  " + tick + " = N " + std::to_string(key) + " 0\n";
                if (cymbal) text += "  " + tick + " = N 66 0\n";
            });
        }
    }
    return text + "}\n";
}

// Shares groove(), the bar count and the tick grid with chart_text(), so both formats hold the
// same notes and their times can be compared.
std::string midi_chart(int minutes)
{
    const int bars = minutes * kBarsPerMinute;
    const int ticks_per_change = bars * 8 * kEighth / (minutes * kTempoChangesPerMinute);
    stickwise::test::SmfTrack tempo;
    // MIDI gives tempo as microseconds per quarter note: 375,000 is 160 BPM and 428,571 is 140, in
    // the same order as in the text chart.
    for (int i = 0; i < minutes * kTempoChangesPerMinute; ++i)
        tempo.tempo(static_cast<uint64_t>(i) * ticks_per_change, i % 2 ? 428571 : 375000);
    stickwise::test::SmfTrack drums;
    drums.name("PART DRUMS");
    for (int bar = 0; bar < bars; ++bar) {
        for (int eighth = 0; eighth < 8; ++eighth) {
            const uint64_t tick = static_cast<uint64_t>(bar * 8 + eighth) * kEighth;
            // Note-offs wait until all notes of this eighth have started, then go out 48 ticks
            // later. The next eighth starts at 96, so the track stays in time order.
            std::vector<uint8_t> ended;
            groove(bar, eighth, [&](int key, bool cymbal) {
                const auto note = static_cast<uint8_t>(96 + key);
                const auto marker = static_cast<uint8_t>(108 + key);  // yellow 110, blue 111
                // The reverse of the text format: yellow and blue are cymbals by default here, and
                // a tom needs its marker held. The marker starts before the note, so it is already
                // on when the note arrives.
                const bool tom = !cymbal && key >= 2;
                if (tom) drums.note_on(tick, marker);
                drums.note_on(tick, note);
                ended.push_back(note);
                if (tom) ended.push_back(marker);
            });
            for (const uint8_t key : ended) drums.note_off(tick + kEighth / 2, key);
        }
    }
    return stickwise::test::smf_file({tempo, drums}, kResolution);
}

void ChartText(benchmark::State& state)
{
    const std::string text = chart_text(static_cast<int>(state.range(0)));
    std::size_t notes = 0;
    for (auto _ : state) {
        auto chart = stickwise::parse_chart_text(text, stickwise::Difficulty::Expert);
        // The value may be read only when ok() holds, so a failed parse reports its error and
        // counts 0 notes.
        if (!chart.ok()) state.SkipWithError(chart.error().c_str());
        notes = chart.ok() ? chart.value().notes.size() : 0;
        benchmark::DoNotOptimize(chart);
    }
    state.counters["notes"] = static_cast<double>(notes);
    state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(ChartText)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->Repetitions(3);

// kMidi picks both the generator and the format passed to the loader, so the bytes and the parser
// cannot get out of step.
template <bool kMidi>
void ChartLoad(benchmark::State& state)
{
    const int minutes = static_cast<int>(state.range(0));
    const std::string bytes = kMidi ? midi_chart(minutes) : chart_text(minutes);
    std::size_t notes = 0;
    for (auto _ : state) {
        auto chart = stickwise::read_chart_bytes(bytes, kMidi, stickwise::Difficulty::Expert);
        if (!chart.ok()) state.SkipWithError(chart.error().c_str());
        notes = chart.ok() ? chart.value().notes.size() : 0;
        benchmark::DoNotOptimize(chart);
    }
    state.counters["notes"] = static_cast<double>(notes);
    state.counters["bytes"] = static_cast<double>(bytes.size());
}
// Plain functions give the benchmarks names without template arguments, and the targets in main()
// rely on those names.
void ChartTextLoad(benchmark::State& state) { ChartLoad<false>(state); }
void MidiChartLoad(benchmark::State& state) { ChartLoad<true>(state); }
BENCHMARK(ChartTextLoad)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->Repetitions(3);
BENCHMARK(MidiChartLoad)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->Repetitions(3);

void MidiChart(benchmark::State& state)
{
    // Built before the loop, so only the parser is timed.
    const std::string file = midi_chart(static_cast<int>(state.range(0)));
    std::size_t notes = 0;
    for (auto _ : state) {
        auto chart = stickwise::parse_midi_chart(file, stickwise::Difficulty::Expert);
        if (!chart.ok()) state.SkipWithError(chart.error().c_str());
        notes = chart.ok() ? chart.value().notes.size() : 0;
        benchmark::DoNotOptimize(chart);
    }
    state.counters["notes"] = static_cast<double>(notes);
    state.counters["bytes"] = static_cast<double>(file.size());
}
BENCHMARK(MidiChart)->Arg(10)->Arg(60)->Unit(benchmark::kMillisecond)->Repetitions(3);

}  // namespace

int main(int argc, char** argv)
{
    return stickwise::bench::run_and_check(argc, argv, [](stickwise::bench::Targets& targets) {
        // Only the ten-minute loads have limits; the parser-only and 60-minute runs are just
        // reported.
        targets.at_most_ms("ChartTextLoad/10", 0.4, ".chart load, 10 minutes");
        targets.at_most_ms("MidiChartLoad/10", 0.25, ".mid load, 10 minutes");
    });
}
