// The Song check page's figures and texts, and the edits its controls make to the state.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "app/review/results_texts.h"
#include "chart/scoring/song_check.h"
#include "platform/file_dialog.h"

namespace stickwise {

// matched × 100 / notes in the span, counting an empty span as one note.
double match_rate(const SongCheckResult& result);

// "Match rate", "Notes hit", "Missed", "Extra hits".
std::array<StatTileText, 4> song_check_tiles(const SongCheckResult& result);

std::string aligned_caption(const SongCheckResult& result);

// The warnings that hold, in the page's order.
std::vector<std::string_view> song_check_warnings(const SongCheckResult& result, bool five_lane);

std::string_view game_note(Game game);

// Height of the two cause cards' content: both fit the longer map, at least one row.
float cause_card_height(size_t miss_entries, size_t extra_entries);

// "12.345 s".
std::string time_button_text(double t_s);
// A missed note in take time, in seconds.
double miss_take_time_s(const MissRecord& miss, double offset_ms);
// "Snare head (38) · wrong lane, expected Yellow cymbal".
std::string mistake_row_text(const PossibleMistake& mistake, const AnalysisResult& analysis, const Settings& settings);
std::string miss_cause_text(const MissRecord& miss, const Settings& settings);

// Opens the timeline on the Results page one second before the time (never before 0).
void jump_to_timeline(AppState& state, double t_s);

// Early and late as dragged or typed: rounded, held to 10..250 ms, and stored as the game's own
// window only when they differ from the window the game has now.
void set_game_timing(Settings& settings, double early, double late);
void reset_game_timing(Settings& settings);

// Choosing a difficulty reloads the chart from where it came (also after it failed to load).
void change_difficulty(AppState& state, Difficulty difficulty, bool demo_running);

// "Load chart" / "Change chart": a chosen file is set as the chart; a cancelled dialog changes
// nothing; a failing dialog leaves an error toast.
void load_chart_from_dialog(AppState& state, const platform::OpenDialog& dialog);
platform::FileFilter chart_file_filter();

// "Remove": back to no chart and an automatic range.
void remove_chart(AppState& state);

}  // namespace stickwise
