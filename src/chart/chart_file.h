// Chart files on disk: which reader, and the song's name from beside the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"
#include "chart/chart.h"

namespace stickwise {

// Whether a chart file is read as MIDI: its extension, lower-cased, is "mid" or "midi".
bool is_midi_chart_path(const std::filesystem::path& path);

// The song's name from the text of a song.ini: the value of the last line whose key is "name"
// in any letter case; empty when there is no such line.
std::string song_name_from_ini(std::string_view text);

// The chart in a file's bytes, read as MIDI or as .chart text (repaired to UTF-8 first).
Result<Chart> read_chart_bytes(std::string_view bytes, bool midi, Difficulty difficulty);

// Reads a .chart or drum MIDI file; an empty song name is filled from the song.ini beside it,
// else from the folder's name.
Result<Chart> load_chart_file(const std::filesystem::path& path, Difficulty difficulty);

}  // namespace stickwise
