// Findings about how loud the strokes are: dropped by the game, pads too hot or too soft, missing strokes.
#include <algorithm>
#include <fmt/format.h>
#include <map>

#include "analysis/findings_context.h"

namespace stickwise::findings {
namespace {

// Builds the findings about stroke loudness from the note statistics and the list of missing hits.
// One pass reports bound notes with strokes under the game's threshold, another compares each
// note's median velocity with the kit's, and the last counts the missing hits per note. They share
// no state beyond the read-only context and the output list, so the order of calls decides just
// the order of findings. The minimum here keeps notes with few hits out of the level comparison,
// where a handful of strokes would make a shaky median.
constexpr size_t kMinHitsForLevel = 8;

// Chooses the advice by where the loudest false hit lies. With false hits up to 20, a threshold of
// 40 and a softest stroke of 25, it suggests 21, which still blocks the 20 and lets the 25
// through. If the false hits reach the softest stroke, or 21 would not be lower than the current
// threshold, it points to the module instead.
std::string lower_threshold_fix(const Context& c, const NoteStats& s, uint8_t threshold)
{
    if (const auto loudest_false = c.loudest_flagged(s.note)) {
        const int m = *loudest_false;
        if (m + 1 < threshold && m < s.min)
            return fmt::format("Lower the game velocity threshold for this note to {} "
                               "(just above the loudest false hit, {}).",
                               m + 1, m);
        return "False hits and your soft real hits overlap in velocity here, so fix the pad at the module rather than "
               "with the game threshold.";
    }
    // The note has no flagged hits, so only the softest stroke sets the limit: 30 gives 27, while
    // 2 would give -1 and is held at 1.
    return fmt::format("Lower the game velocity threshold for this note to about {}.", std::max(int{s.min} - 3, 1));
}

void dropped_by_game_finding(const Context& c, const NoteStats& s, std::vector<Finding>& out)
{
    const uint8_t threshold = c.threshold(s.note);
    // The share also decides the severity: 1 soft hit of 10 is 10% and a likely cause, 2 of 100
    // are 2% and stay a problem, and 3 or more are a likely cause at any share.
    const double pct = s.clean == 0 ? 0.0 : static_cast<double>(s.below_thr) * 100.0 / s.clean;
    out.push_back(Finding{
        .title = fmt::format("Dropped by the game: soft hits on {}", c.display(s.note)),
        .detail = fmt::format("{} of {} real hits ({:.0f}%) came in under the game's velocity threshold of {}. "
                              "The game throws these away, so they count as misses even though you hit the pad. "
                              "Softest hit {}, typical {}.",
                              s.below_thr, s.clean, pct, int{threshold}, int{s.min}, int{s.median}),
        .fixes = {lower_threshold_fix(c, s, threshold),
                  fmt::format("Or raise {} on this pad 1-2 steps so normal hits read louder.", c.terms.sensitivity),
                  fmt::format("Or switch {} to {}.", c.terms.curve, c.terms.loud_curve),
                  fmt::format("Also check {} isn't set so high that light hits never register at all.",
                              c.terms.threshold)},
        .severity = s.below_thr >= 3 || (s.clean > 0 && pct >= 5.0) ? Severity::LikelyCause : Severity::Problem,
    });
}

}  // namespace

void dropped_by_game_findings(const Context& c, std::vector<Finding>& out)
{
    for (const NoteStats& s : c.analysis.note_stats)
        if (s.below_thr > 0 && c.bound(s.note)) dropped_by_game_finding(c, s, out);
}

void loud_and_soft_findings(const Context& c, std::vector<Finding>& out)
{
    // The same test picks the notes that form the kit median and the notes judged against it.
    // Without the pedal exclusion, foot chicks would shift that median.
    const auto counts = [](const NoteStats& s) { return s.hits >= kMinHitsForLevel && s.note != kHiHatPedalNote; };
    std::vector<uint8_t> medians;
    for (const NoteStats& s : c.analysis.note_stats)
        if (counts(s)) medians.push_back(s.median);
    std::sort(medians.begin(), medians.end());
    // A median of medians, so a note weighs the same however often it was hit: 35, 70 and 80 give
    // 70. When no note qualifies, the loop below skips them all and the value goes unused.
    const int kit_median = percentile_pick(medians, 0.5);

    for (const NoteStats& s : c.analysis.note_stats) {
        if (!counts(s)) continue;
        // Notes that pass the test have at least 8 hits, so the divisor is not zero. 10 of 40 hits
        // at 127 make 25%, which is just enough to report.
        const double pct = static_cast<double>(s.at_127) * 100.0 / s.hits;
        if (pct >= 25.0 || s.median >= 118) {
            out.push_back(Finding{
                .title = fmt::format("{} is maxing out", c.display(s.note)),
                .detail = fmt::format("{:.0f}% of hits hit velocity 127 (median {}). "
                                      "A pad this hot loses dynamics and tends to double trigger and cause crosstalk.",
                                      pct, int{s.median}),
                .fixes = {fmt::format("Lower {} on this pad until normal hits sit around 80-110.",
                                      c.terms.sensitivity)},
                .severity = Severity::Problem,
            });
        } else if (s.median <= 39 && kit_median >= 60 && s.below_thr == 0) {
            // The pad must be soft while the kit is not: a median of 35 is reported against a kit
            // median of 70 but not against 50, where the whole take was played quietly. Notes with
            // hits under the threshold are left out.
            out.push_back(Finding{
                .title = fmt::format("{} reads soft compared to the rest of the kit", c.display(s.note)),
                .detail = fmt::format("Median velocity {} vs {} for the kit overall. "
                                      "If you feel like you're hitting it normally, soft hits on this pad are at risk "
                                      "of being dropped.",
                                      int{s.median}, kit_median),
                .fixes = {fmt::format("Raise {} on this pad, or check the trigger cable/jack and head tension.",
                                      c.terms.sensitivity)},
                .severity = Severity::Minor,
            });
        }
    }
}

void missing_hit_finding(const Context& c, std::vector<Finding>& out)
{
    const auto& missing = c.analysis.missing;
    if (missing.empty()) return;
    // Ordered by note, so the list in the text follows note numbers and not the order in which the
    // gaps were found.
    std::map<uint8_t, size_t> per_note;
    for (const MissingHit& m : missing) ++per_note[m.note];
    out.push_back(Finding{
        .title = fmt::format("{} possible missing hit(s) in steady patterns", missing.size()),
        .detail = fmt::format("In parts where you were playing an even rhythm, there's a gap of exactly two beats "
                              "where one hit is expected: {}. "
                              "Either that stroke was soft enough that the module didn't trigger it, or it was a "
                              "deliberate rest. "
                              "Load the song's chart in Song Check to know for sure.",
                              c.note_list({per_note.begin(), per_note.end()})),
        .fixes = {fmt::format("If those were real strokes, lower {} on that pad (it's ignoring light hits) or raise {}.",
                              c.terms.threshold, c.terms.sensitivity),
                  "Do a pad test: Record, play ~40 even strokes on one pad from very soft to hard, Stop. "
                  "Gaps there mean the pad's threshold is too high."},
        .severity = missing.size() < 3 ? Severity::Minor : Severity::Problem,
    });
}

}  // namespace stickwise::findings
