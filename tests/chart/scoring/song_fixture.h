// Charts and takes for the song check tests: a chart from (time, lane) pairs, and a take that plays it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "chart/chart.h"
#include "support/take_builder.h"

namespace stickwise::test {

// The note a drummer strikes for each lane with the default bindings.
inline uint8_t note_for_lane(Lane lane)
{
    switch (lane) {
        case Lane::Kick: return 36;
        case Lane::Red: return 38;
        case Lane::YellowCym: return 42;
        case Lane::YellowTom: return 48;
        case Lane::BlueCym: return 51;
        case Lane::BlueTom: return 45;
        case Lane::GreenCym: return 49;
        case Lane::GreenTom: return 43;
        case Lane::Orange: return 57;
    }
    return 0;
}

inline Chart chart_of(const std::vector<std::pair<double, Lane>>& notes)
{
    Chart chart;
    chart.name = "Test song";
    for (const auto& [t, lane] : notes) chart.notes.push_back(ChartNote{t, lane, false});
    return chart;
}

// Kick on even beats, snare on odd ones, a hi-hat on every beat; one beat every 500 ms.
inline Chart groove(int beats)
{
    std::vector<std::pair<double, Lane>> notes;
    for (int b = 0; b < beats; ++b) {
        notes.emplace_back(b * 500.0, b % 2 == 0 ? Lane::Kick : Lane::Red);
        notes.emplace_back(b * 500.0, Lane::YellowCym);
    }
    return chart_of(notes);
}

// A song without a repeating bar, so that only one offset lines it up: 2 to 4 notes per second on
// five lanes, some of them chords.
inline Chart varied_chart(int beats, uint32_t seed)
{
    uint32_t state = seed * 2654435761u + 1;
    auto next = [&](uint32_t n) {
        state = state * 1664525u + 1013904223u;
        return (state >> 8) % n;
    };
    constexpr Lane kLanes[] = {Lane::Kick, Lane::Red, Lane::YellowCym, Lane::BlueTom, Lane::GreenCym};
    std::vector<std::pair<double, Lane>> notes;
    double t = 0.0;
    for (int b = 0; b < beats; ++b) {
        const size_t first = next(5);
        notes.emplace_back(t, kLanes[first]);
        if (next(3) == 0) notes.emplace_back(t, kLanes[(first + 1 + next(4)) % 5]);
        t += 250.0 + 50.0 * next(4);
    }
    return chart_of(notes);
}

// Every chart note struck on time at `offset_ms`, except the notes at the indexes in `skip`.
inline TakeBuilder played(const Chart& chart, double offset_ms, const std::set<size_t>& skip = {})
{
    TakeBuilder take;
    for (size_t i = 0; i < chart.notes.size(); ++i)
        if (!skip.count(i)) take.hit(chart.notes[i].t_ms + offset_ms, note_for_lane(chart.notes[i].lane));
    return take;
}

}  // namespace stickwise::test
