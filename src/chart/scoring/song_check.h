// The song check: a take aligned with a chart, its hits matched to the notes, misses and extras explained.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "analysis/analysis.h"
#include "chart/chart.h"
#include "chart/scoring/miss_causes.h"
#include "model/drum.h"
#include "base/result.h"
#include "model/settings.h"

namespace stickwise {

// The part of the take to check, in take time.
struct SongRange {
    double start_ms = 0.0;
    double end_ms = 0.0;

    friend bool operator==(const SongRange&, const SongRange&) = default;
};

struct HitLink {
    bool linked = false;
    double delta_ms = 0.0;  // hit minus the shifted chart note; 0 when not linked

    friend bool operator==(const HitLink&, const HitLink&) = default;
};

struct MissRecord {
    ChartNote note;  // at the speed-scaled time, not shifted by the offset
    MissCause cause = MissCause::NoStroke;
    uint8_t hit_note = 0;      // UnboundZone, TooSoft, WrongLane: the hit that explains the miss
    uint8_t hit_velocity = 0;  // TooSoft only
    double delta_ms = 0.0;     // OutsideWindow: hit minus chart note

    friend bool operator==(const MissRecord&, const MissRecord&) = default;
};

struct ExtraHit {
    size_t hit = 0;
    ExtraCause cause = ExtraCause::ExtraStroke;

    friend bool operator==(const ExtraHit&, const ExtraHit&) = default;
};

// A chart note moved into take time.
struct AlignedNote {
    double t_ms = 0.0;
    Lane lane = Lane::Kick;
    bool matched = false;

    friend bool operator==(const AlignedNote&, const AlignedNote&) = default;
};

struct SongCheckResult {
    AnalysisResult analysis;             // of the events inside the song range; hit indexes point here
    std::vector<HitLink> hit_links;      // one per analysed hit
    std::vector<PossibleMistake> mistakes;  // by hit index
    std::vector<MissRecord> misses;      // in chart order
    std::vector<ExtraHit> extras;        // in hit order
    std::vector<AlignedNote> aligned_notes;  // every playable chart note, in chart order
    double offset_ms = 0.0;              // take time minus chart time
    size_t hits_excluded = 0;            // hits of the take outside the range
    size_t notes_in_span = 0;            // chart notes considered
    size_t matched = 0;
    double timing_mean_ms = 0.0;         // of the matched pairs, hit minus note
    double timing_sd_ms = 0.0;           // population standard deviation
    double range_start_ms = 0.0;
    double range_end_ms = 0.0;
    bool manual_range = false;

    friend bool operator==(const SongCheckResult&, const SongCheckResult&) = default;
};

// The game's timing window, each side clamped to 10-250 ms.
HitWindow effective_window(const Settings& settings);

// The larger of the take's elapsed time, its last event and its last hit (`hits` sorted by time), so
// that a file whose events are out of order still reaches its latest hit.
double take_length_ms(const Recording& take, const std::vector<Hit>& hits);

// Pure. Without a range the song range follows the chart notes found in the take. The error is
// the text shown on the Song check page.
Result<SongCheckResult> run_song_check(const Chart& chart, const Recording& take, const Settings& settings,
                                       const std::optional<SongRange>& range);

}  // namespace stickwise
