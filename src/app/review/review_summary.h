// What the review pages show of one analysis, worked out once when the results are recomputed, so
// that a frame only reads it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"
#include "chart/scoring/song_check.h"
#include "model/drum.h"
#include "model/settings.h"

namespace stickwise {

// The four stat tiles of the Results page and the possible doubles caption.
struct ResultsCounts {
    size_t total_hits = 0;
    double duration_ms = 0.0;
    size_t midi_notes = 0;
    size_t flagged_hits = 0;      // hits with any flag
    size_t possible_doubles = 0;  // hits with a Double, ZoneDouble or Crosstalk flag

    friend bool operator==(const ResultsCounts&, const ResultsCounts&) = default;
};

// One timeline row of a MIDI note of the take.
struct NoteRow {
    uint8_t note = 0;
    std::optional<Lane> lane;  // none: drawn muted
    std::string label;         // the note's display name

    friend bool operator==(const NoteRow&, const NoteRow&) = default;
};

// Cause labels in the byte order of their texts, which is the order the Song check page lists them.
inline constexpr std::array<std::string_view, 6> kMissCauseLabels = {
    "Below threshold",          "No matching stroke",
    "Possible mistake \u00b7 early", "Possible mistake \u00b7 late",
    "Possible mistake \u00b7 wrong lane", "Unbound zone",
};
inline constexpr std::array<std::string_view, 4> kExtraCauseLabels = {
    "Crosstalk", "Double trigger", "Possible mistake \u00b7 extra stroke", "Zone double"};

// Index of a record's label in kMissCauseLabels or kExtraCauseLabels.
size_t miss_cause_label(const MissRecord& miss);
size_t extra_cause_label(ExtraCause cause);

inline constexpr uint16_t kNoRow = 0xFFFF;

struct ReviewSummary {
    std::shared_ptr<const AnalysisResult> analysis;  // the analysis this summary describes
    ResultsCounts counts;
    std::vector<LaneColorFamily> chart_families;     // ascending, each once; empty without a song check
    std::vector<NoteRow> note_rows;                  // in drum-piece order
    std::array<uint16_t, 256> note_row{};            // note -> index into note_rows, kNoRow when absent
    std::array<uint16_t, 6> family_row{};            // family -> index into chart_families, kNoRow when absent
    std::array<size_t, kMissCauseLabels.size()> miss_causes{};    // counts by label
    std::array<size_t, kExtraCauseLabels.size()> extra_causes{};  // counts by label
    double take_length_ms = 0.0;

    size_t row_count() const { return chart_families.size() + note_rows.size(); }
};

ResultsCounts results_counts(const AnalysisResult& analysis);

// `song_check` is the computed result, or none. The take gives the take length.
ReviewSummary build_review_summary(std::shared_ptr<const AnalysisResult> analysis, const SongCheckResult* song_check,
                                   const Settings& settings, const Recording* take);

// Number of labels with a count above 0: the entries of a cause map.
template <size_t N>
size_t cause_entries(const std::array<size_t, N>& counts)
{
    size_t n = 0;
    for (size_t c : counts) n += c > 0 ? 1 : 0;
    return n;
}

}  // namespace stickwise
