// The Results page's texts and rules: tiles, captions, severity chips and which fixes start open.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "analysis/finding.h"
#include "app/review/review_summary.h"
#include "app/review/review_tone.h"
#include "chart/scoring/song_check.h"

namespace stickwise {

// "mm:ss" of whole seconds, minutes uncapped; a negative or unknown duration reads 00:00.
std::string duration_text(double duration_ms);

struct StatTileText {
    std::string value;
    std::string_view caption;
    Tone tone = Tone::Text;

    friend bool operator==(const StatTileText&, const StatTileText&) = default;
};

// "Total hits", "Duration", "MIDI notes", "Flagged hits".
std::array<StatTileText, 4> results_tiles(const ResultsCounts& counts);

struct SeverityLook {
    std::string_view chip;
    Tone tone = Tone::Accent;
};
SeverityLook severity_look(Severity severity);

inline constexpr float kDoublesCaptionRoom = 610.0f;

// The caption needs more than 610 px beside the segmented control.
inline bool shows_doubles_caption(float room_px) { return room_px > kDoublesCaptionRoom; }
std::string doubles_caption(size_t possible_doubles);

// "Song range   1.25 – 61.30 s   ·   3 excluded hits".
std::string song_range_line(const SongCheckResult& result);
std::string mistakes_label(size_t mistakes);
std::string findings_header(std::string_view device, size_t findings);
std::string fix_line(std::string_view fix);

// Only the first finding's fixes start open, and only when it is a likely cause or a problem.
bool fixes_open_at_start(size_t position, Severity severity);

}  // namespace stickwise
