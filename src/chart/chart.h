// Charts: the timed lane notes of one difficulty of one song, the tempo map and the readers.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/drum.h"
#include "base/result.h"

namespace stickwise {

enum class Difficulty : uint8_t { Expert = 0, Hard = 1, Medium = 2, Easy = 3 };
inline constexpr int kDifficultyCount = 4;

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

struct TempoChange {
    uint64_t tick = 0;
    double us_per_quarter = 0.0;
};

struct TempoSegment {
    uint64_t tick = 0;  // where the segment starts
    double time_ms = 0.0;
    double ms_per_tick = 0.0;
};

// Segments sorted by tick, always starting at tick 0 with 120 BPM until the first change.
// Fails with "Invalid chart resolution" unless the resolution (ticks per quarter) is finite and positive.
Result<std::vector<TempoSegment>> build_tempo_map(double resolution, std::vector<TempoChange> changes);

// `map` is a tempo map from build_tempo_map (never empty).
double tick_to_ms(const std::vector<TempoSegment>& map, uint64_t tick);

// Reads `.chart` text at one difficulty; the error is the user-facing text.
Result<Chart> parse_chart_text(std::string_view text, Difficulty difficulty);

// Reads a drum MIDI file held in memory at one difficulty; the chart's name is left empty.
Result<Chart> parse_midi_chart(std::string_view bytes, Difficulty difficulty);

// Whether a chart file is read as MIDI: its extension, lower-cased, is "mid" or "midi".
bool is_midi_chart_path(const std::filesystem::path& path);

// The song's name from the text of a song.ini: the value of the last line whose key is "name"
// in any letter case; empty when there is no such line.
std::string song_name_from_ini(std::string_view text);

// Reads a .chart or drum MIDI file; an empty song name is filled from the song.ini beside it,
// else from the folder's name.
Result<Chart> load_chart_file(const std::filesystem::path& path, Difficulty difficulty);

// The embedded demo chart, as .chart text.
std::string_view demo_chart_text();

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
