// A long song for the benchmarks: a dense chart and a take that plays it, faults included.
#pragma once

#include <algorithm>
#include <cstdint>

#include "chart/chart.h"
#include "model/drum.h"

namespace stickwise::bench {

struct Song {
    Chart chart;
    Recording take;
};

// A song with chords and a take that plays it 5 s late with jitter, the odd miss, double
// triggers, zone doubles, soft hits and hi-hat pedal chicks.
inline Song make_song(int minutes)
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

}  // namespace stickwise::bench
