// Charts: the timed lane notes of one difficulty of one song, and where a chart comes from.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/result.h"
#include "model/drum.h"

namespace stickwise {

enum class Difficulty : uint8_t { Expert = 0, Hard = 1, Medium = 2, Easy = 3 };
inline constexpr int kDifficultyCount = 4;
static_assert(static_cast<int>(Difficulty::Easy) + 1 == kDifficultyCount);

// "Expert", "Hard", "Medium", "Easy".
std::string_view difficulty_display(Difficulty difficulty);

// The application keeps the difficulty as a byte where 255 means none was chosen; that,
// and any other value out of range, reads as Expert.
Difficulty difficulty_from_byte(uint8_t value);

struct ChartNote {
    double t_ms = 0.0;  // from the chart's tick 0, at the chart's own tempo
    Lane lane = Lane::Kick;
    bool double_kick = false;  // an Expert+ double-kick note; its lane is always Kick

    friend bool operator==(const ChartNote&, const ChartNote&) = default;
};

// One difficulty of one song. Times are final: the tempo map lives only while reading.
struct Chart {
    std::string name;              // may be empty
    std::vector<ChartNote> notes;  // by t_ms; notes at one time keep the order they were read in
    bool five_lane = false;        // a .chart difficulty with a note number 5

    friend bool operator==(const Chart&, const Chart&) = default;
};

// Where a chart comes from: the demo chart, or a file.
struct ChartSource {
    std::optional<std::filesystem::path> file;  // none: the demo chart

    static ChartSource demo() { return {}; }
    static ChartSource from_file(std::filesystem::path path) { return {std::move(path)}; }
    bool is_demo() const { return !file.has_value(); }

    friend bool operator==(const ChartSource&, const ChartSource&) = default;
};

// Reads the chart of a source at one difficulty.
Result<Chart> load_chart(const ChartSource& source, Difficulty difficulty);

// Whether going from `current` (none: no chart yet) to `next` changes the song, which resets the
// song range: file to demo, demo or none to a file, or a file to one whose path differs.
// Reloading the same file or the demo keeps the range.
bool chart_source_changes_song(const std::optional<ChartSource>& current, const ChartSource& next);

}  // namespace stickwise
