// Why a chart note was missed, why a hit was extra, and which hits look like playing mistakes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/analysis.h"
#include "model/drum.h"
#include "model/note_table.h"

namespace stickwise {

// In the order the report counts them.
enum class MissCause : uint8_t { UnboundZone = 0, TooSoft = 1, WrongLane = 2, OutsideWindow = 3, NoStroke = 4 };
inline constexpr int kMissCauseCount = 5;
static_assert(static_cast<int>(MissCause::NoStroke) + 1 == kMissCauseCount);

enum class ExtraCause : uint8_t { DoubleTrigger = 0, ZoneDoubleHit = 1, CrosstalkHit = 2, ExtraStroke = 3 };
inline constexpr int kExtraCauseCount = 4;
static_assert(static_cast<int>(ExtraCause::ExtraStroke) + 1 == kExtraCauseCount);

enum class MistakeKind : uint8_t { WrongLane = 0, Timing = 1, Extra = 2 };
inline constexpr int kMistakeKindCount = 3;
static_assert(static_cast<int>(MistakeKind::Extra) + 1 == kMistakeKindCount);

// A hit that looks like the drummer's slip rather than the kit's; it is counted among the
// misses or extras as well.
struct PossibleMistake {
    size_t hit = 0;                // index into the song check's analysed hits
    MistakeKind kind = MistakeKind::Extra;
    std::optional<Lane> expected;  // WrongLane: the chart note's lane; none for the other kinds
    double delta_ms = 0.0;         // Timing and Extra: hit minus chart note

    friend bool operator==(const PossibleMistake&, const PossibleMistake&) = default;
};

// What one hit inside a missed note's window says about the miss.
struct MissCandidate {
    MissCause cause = MissCause::NoStroke;  // UnboundZone, TooSoft or WrongLane
    uint8_t rank = 0;                       // lower wins: TooSoft 0, UnboundZone 1, WrongLane 2
    double distance = 0.0;                  // |hit time - chart note time|
    size_t hit = 0;
    uint8_t hit_note = 0;
    uint8_t hit_velocity = 0;  // TooSoft only; 0 otherwise

    friend bool operator==(const MissCandidate&, const MissCandidate&) = default;
};

// A double, zone double or crosstalk flag: the kit sent the hit, the drummer did not strike it.
bool has_pair_flag(std::span<const Flag> flags);

// None when the hit explains nothing: a hi-hat pedal chick, a right-lane hit above the threshold,
// or a soft or trigger-flagged hit on another lane.
std::optional<MissCandidate> miss_cause_for_hit(size_t hit, Lane note_lane, double note_ms, const NoteTable& notes,
                                                bool pro_drums, const AnalysisResult& analysis);

// "wrong lane, expected Yellow cymbal"; `early` and `late` are the game's timing window.
std::string mistake_text(const PossibleMistake& mistake, double early, double late);

}  // namespace stickwise
