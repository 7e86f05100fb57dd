// The order-preserving maximum matching of chart notes to hits, one match group at a time.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model/drum.h"
#include "model/settings.h"

namespace stickwise {

// A hit as the matching sees it.
struct ScoredHit {
    double t_ms = 0.0;
    std::optional<Lane> lane;   // none: unbound
    bool below_threshold = false;
    bool flagged = false;       // double, zone double or crosstalk
};

// A chart note at its place in the take.
struct PlacedNote {
    double t_ms = 0.0;
    Lane lane = Lane::Kick;
};

struct MatchedPair {
    size_t note = 0;
    size_t hit = 0;

    friend bool operator==(const MatchedPair&, const MatchedPair&) = default;
};

// Within each match group, the chain of (note, hit) pairs rising in both note and hit order with
// the most pairs, then the fewest flagged hits, then the least total |hit - note| time.
// `notes` and `hits` are sorted by time. The pairs come back sorted by note.
std::vector<MatchedPair> match_notes(std::span<const PlacedNote> notes, std::span<const ScoredHit> hits,
                                     HitWindow window, bool pro_drums);

}  // namespace stickwise
