// Longest chains of pairs through a Fenwick table of best-chain prefixes, one match group at a time.
#include "chart/scoring/matching.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "chart/scoring/lane_kind.h"

namespace stickwise {
namespace {

constexpr int64_t kNoPair = -1;

struct Pair {
    size_t note = 0;
    size_t hit = 0;
    int64_t previous = kNoPair;
};

struct Chain {
    size_t matches = 0;
    size_t flagged = 0;
    double cost = 0.0;
    int64_t last = kNoPair;  // the chain's last pair
};

// Only a strictly better chain replaces another, so the first one found keeps a tie.
bool better(const Chain& a, const Chain& b)
{
    if (a.matches != b.matches) return a.matches > b.matches;
    if (a.flagged != b.flagged) return a.flagged < b.flagged;
    return a.cost < b.cost;
}

// Best chain ending at or before each hit position (1-based).
class ChainTable {
public:
    explicit ChainTable(size_t hits) : tree_(hits + 1) {}

    // Best chain among the hits at positions 1..position.
    Chain best_up_to(size_t position) const
    {
        Chain best;
        for (; position > 0; position -= position & (~position + 1))
            if (better(tree_[position], best)) best = tree_[position];
        return best;
    }

    void offer(size_t position, const Chain& chain)
    {
        for (; position < tree_.size(); position += position & (~position + 1))
            if (better(chain, tree_[position])) tree_[position] = chain;
    }

    size_t size() const { return tree_.size() - 1; }
    void clear() { std::fill(tree_.begin(), tree_.end(), Chain{}); }

private:
    std::vector<Chain> tree_;
};

}  // namespace

std::vector<MatchedPair> match_notes(std::span<const PlacedNote> notes, std::span<const ScoredHit> hits,
                                     HitWindow window, bool pro_drums)
{
    std::array<bool, kLaneCount> group_has_notes{};
    for (const PlacedNote& note : notes) group_has_notes[static_cast<size_t>(match_group(note.lane, pro_drums))] = true;

    // One group after another, so that one table serves them all: a table per group made a
    // long take allocate (and the system fault in) megabytes for every check.
    ChainTable table(hits.size());
    std::vector<Pair> pairs;
    std::vector<MatchedPair> matched;
    for (size_t group = 0; group < kLaneCount; ++group) {
        if (!group_has_notes[group]) continue;
        table.clear();
        pairs.clear();
        // The notes come in time order, so each window's edges only move forward.
        size_t first = 0;
        size_t end = 0;
        for (size_t ni = 0; ni < notes.size(); ++ni) {
            const PlacedNote& note = notes[ni];
            if (static_cast<size_t>(match_group(note.lane, pro_drums)) != group) continue;
            const double c = note.t_ms;
            while (first < hits.size() && hits[first].t_ms < c - window.early) ++first;
            end = std::max(end, first);
            while (end < hits.size() && !(c + window.late < hits[end].t_ms)) ++end;

            // Latest candidate first: a chain can then never take this note twice, because every
            // pair stored for it sits above the positions the earlier candidates look up.
            for (size_t k = end; k-- > first;) {
                const ScoredHit& hit = hits[k];
                if (hit.below_threshold || !hit.lane || !same_kind(*hit.lane, note.lane, pro_drums)) continue;
                const Chain before = table.best_up_to(k);
                pairs.push_back(Pair{ni, k, before.last});
                const Chain chain{before.matches + 1, before.flagged + (hit.flagged ? 1 : 0),
                                  before.cost + std::fabs(hit.t_ms - c), static_cast<int64_t>(pairs.size() - 1)};
                table.offer(k + 1, chain);
            }
        }
        for (int64_t p = table.best_up_to(table.size()).last; p != kNoPair; p = pairs[static_cast<size_t>(p)].previous)
            matched.push_back(MatchedPair{pairs[static_cast<size_t>(p)].note, pairs[static_cast<size_t>(p)].hit});
    }
    std::sort(matched.begin(), matched.end(), [](const MatchedPair& a, const MatchedPair& b) { return a.note < b.note; });
    return matched;
}

}  // namespace stickwise
