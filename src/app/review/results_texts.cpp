// Texts of the Results page.
#include "app/review/results_texts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace stickwise {

// Turns the counts and enums of the Results page into the words and tones it shows, without
// drawing and from the arguments alone. Tones are roles and not colours, so these rules work
// without a palette. Numbers are formatted as they come, apart from durations, which are first
// forced into a range that fits an integer.
std::string duration_text(double duration_ms)
{
    // Whole seconds fit a 64-bit integer up to 2^53 exactly; a longer (or infinite) time is a broken
    // file, and NaN reads as nothing.
    constexpr double kMaxSeconds = 9007199254740992.0;
    double s = duration_ms / 1000.0;
    // NaN fails `s > 0.0` too and so becomes 0 together with negative times. This and the cap have
    // to come before the cast, as converting NaN or an out-of-range double to an integer is
    // undefined.
    if (!(s > 0.0)) s = 0.0;
    s = std::min(s, kMaxSeconds);
    const auto whole = static_cast<uint64_t>(s);
    // 754321 ms is 754 whole seconds and reads 12:34; 3725000 ms reads 62:05, since minutes do not
    // roll over into hours.
    return fmt::format("{:02}:{:02}", whole / 60, whole % 60);
}

std::array<StatTileText, 4> results_tiles(const ResultsCounts& counts)
{
    return {{
        {fmt::format("{}", counts.total_hits), "Total hits", Tone::Text},
        {duration_text(counts.duration_ms), "Duration", Tone::Text},
        {fmt::format("{}", counts.midi_notes), "MIDI notes", Tone::Text},
        {fmt::format("{}", counts.flagged_hits), "Flagged hits", counts.flagged_hits == 0 ? Tone::Good : Tone::Warning},
    }};
}

SeverityLook severity_look(Severity severity)
{
    switch (severity) {
        case Severity::LikelyCause: return {"LIKELY CAUSE", Tone::Bad};
        case Severity::Problem: return {"PROBLEM", Tone::Warning};
        case Severity::Minor: return {"MINOR", Tone::Warning};
        case Severity::Info: return {"INFO", Tone::Accent};
        case Severity::Ok: return {"OK", Tone::Good};
    }
    // Reached only by a value outside the listed ones. As the switch has no default, a compiler
    // can warn when a new severity lacks a case.
    return {"INFO", Tone::Accent};
}

std::string doubles_caption(size_t possible_doubles)
{
    return fmt::format("{} possible doubles or crosstalk hits", possible_doubles);
}

std::string song_range_line(const SongCheckResult& result)
{
    return fmt::format("Song range   {:.2f} \u2013 {:.2f} s   \u00b7   {} excluded hits", result.range_start_ms / 1000.0,
                       result.range_end_ms / 1000.0, result.hits_excluded);
}

std::string mistakes_label(size_t mistakes) { return fmt::format("{} possible mistakes", mistakes); }

std::string findings_header(std::string_view device, size_t findings)
{
    return fmt::format("{}  \u00b7  {} findings", device, findings);
}

std::string fix_line(std::string_view fix) { return fmt::format("\u2022  {}", fix); }

bool fixes_open_at_start(size_t position, Severity severity)
{
    return position == 0 && (severity == Severity::LikelyCause || severity == Severity::Problem);
}

}  // namespace stickwise
