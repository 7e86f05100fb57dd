// The trigger analysis of one take: flagged hits, per-note statistics, missing hits and findings.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <utility>
#include <vector>

#include "analysis/finding.h"
#include "model/bindings.h"
#include "model/drum.h"
#include "model/note_table.h"
#include "model/settings.h"

namespace stickwise {

enum class FlagKind : uint8_t { Double = 0, ZoneDouble = 1, Crosstalk = 2, BelowThreshold = 3, Unbound = 4 };

// One statement about one hit; the kind decides which fields mean something.
struct Flag {
    FlagKind kind = FlagKind::Unbound;
    uint8_t threshold = 0;  // BelowThreshold: the threshold that was missed
    size_t other = 0;       // Double: earlier hit of the note; ZoneDouble: the louder hit; Crosstalk: the source
    double gap_ms = 0.0;    // Double, ZoneDouble, Crosstalk: later minus earlier

    friend bool operator==(const Flag&, const Flag&) = default;
};

// Every hit's flags, each hit's in the order found, in one array: a take has few flagged hits
// among many, and a list of its own for each hit cost an allocation per flagged hit.
class FlagLists {
public:
    FlagLists() = default;
    // The lists of hits 0, 1, ... in turn.
    FlagLists(std::initializer_list<std::vector<Flag>> lists) : FlagLists(std::span(lists.begin(), lists.size())) {}
    explicit FlagLists(std::span<const std::vector<Flag>> lists);
    // `hits` lists, from flags in the order found, each with the index of its hit.
    FlagLists(size_t hits, std::span<const std::pair<size_t, Flag>> found);

    // The number of hits.
    size_t size() const { return ends_.size(); }
    bool empty() const { return ends_.empty(); }
    std::span<const Flag> operator[](size_t hit) const
    {
        const size_t begin = hit == 0 ? 0 : ends_[hit - 1];
        return std::span<const Flag>(flags_).subspan(begin, ends_[hit] - begin);
    }

    friend bool operator==(const FlagLists&, const FlagLists&) = default;

private:
    std::vector<Flag> flags_;
    std::vector<size_t> ends_;  // where each hit's list ends in flags_
};

inline constexpr int kFlagKindCount = 5;
static_assert(static_cast<int>(FlagKind::Unbound) + 1 == kFlagKindCount);

// One bit per kind, for a hit's set of flags.
constexpr uint8_t flag_bit(FlagKind kind) { return static_cast<uint8_t>(1u << static_cast<unsigned>(kind)); }

// Double, zone double and crosstalk mark a hit as not a real stroke; the other kinds do not.
inline constexpr uint8_t kPairFlagBits =
    flag_bit(FlagKind::Double) | flag_bit(FlagKind::ZoneDouble) | flag_bit(FlagKind::Crosstalk);
constexpr bool is_pair_flag(FlagKind kind) { return (kPairFlagBits & flag_bit(kind)) != 0; }

struct NoteStats {
    size_t hits = 0;
    size_t clean = 0;   // hits without a Double, ZoneDouble or Crosstalk flag
    size_t at_127 = 0;  // hits of velocity 127 or more, flagged or not
    size_t doubles = 0;
    size_t zone_doubles = 0;
    size_t crosstalk = 0;
    size_t below_thr = 0;  // clean hits under the threshold
    uint8_t note = 0;
    // Of the clean hits, or of all hits when none is clean.
    uint8_t min = 0;
    uint8_t max = 0;
    uint8_t median = 0;
    uint8_t p10 = 0;
    uint8_t p90 = 0;

    friend bool operator==(const NoteStats&, const NoteStats&) = default;
};

// A stroke that a steady pattern expected and the module never sent.
struct MissingHit {
    uint8_t note = 0;   // the note of the hit before the gap
    double t_ms = 0.0;  // when the hit was expected

    friend bool operator==(const MissingHit&, const MissingHit&) = default;
};

struct AnalysisResult {
    std::vector<Hit> hits;                 // ascending by time
    FlagLists flags;                       // one list per hit, in the order found
    std::vector<NoteStats> note_stats;     // ascending by note
    std::vector<Finding> findings;         // most severe first
    std::vector<MissingHit> missing;       // ascending by expected time
    std::vector<uint8_t> channels;         // distinct, ascending
    size_t poly_at_count = 0;
    size_t cc_count = 0;
    double duration_ms = 0.0;

    friend bool operator==(const AnalysisResult&, const AnalysisResult&) = default;
};

// Pure: the same take and settings always give the same result. `notes` is the table of `settings`,
// for a caller that has built it already.
AnalysisResult analyze_take(const Recording& take, const Settings& settings);
AnalysisResult analyze_take(const Recording& take, const Settings& settings, const NoteTable& notes);

// Of velocities sorted ascending, the one at index (n - 1) x q rounded half away from zero;
// 0 for an empty list.
uint8_t percentile_pick(std::span<const uint8_t> sorted, double q);

// Number of hits and p90 of all their velocities, for every note.
struct NoteP90 {
    size_t hits = 0;
    uint8_t p90 = 0;
};
std::array<NoteP90, 256> note_p90(std::span<const Hit> hits);

// Differences of consecutive times.
std::vector<double> intervals(std::span<const double> times);

// The findings of an analysis whose `findings` are not filled yet, sorted by severity.
std::vector<Finding> build_findings(const AnalysisResult& analysis, const Settings& settings, const NoteTable& notes);

}  // namespace stickwise
