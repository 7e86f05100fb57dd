// Findings about false triggers: doubles on one note, two zones from one strike, crosstalk.
#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>

#include "analysis/findings_context.h"

namespace stickwise::findings {
namespace {

// Shortest mask a drummer should try: just past the slowest double, never under 20 ms.
// A whole number kept as a float: a settings file may widen the double window far past an int.
double mask_time_ms(double max_gap_ms) { return std::max(5.0 * std::ceil((max_gap_ms + 5.0) / 5.0), 20.0); }

// The tests run in order and anything that is neither cymbal nor kick ends at the mesh head text.
// Hi-hat zones count as cymbals here.
std::string pad_care_fix(uint8_t note)
{
    if (is_cymbal_note(note))
        return "Cymbal: make sure it isn't swinging back into its stopper/arm, and snug the wing nut so it settles "
               "faster.";
    if (is_kick_note(note))
        return "Kick: check the beater isn't buried/bouncing on the pad, and that the tower doesn't wobble.";
    return "Mesh head: tighten the head a little; a loose head bounces and retriggers.";
}

// Collects a gap and a strength ratio for each Double flag on the note and counts the doubles that
// the game would accept. Those numbers then choose the explanation, the severity and the fixes of
// a single finding.
void double_trigger_finding(const Context& c, const NoteStats& s, std::vector<Finding>& out)
{
    const auto& hits = c.analysis.hits;
    std::vector<double> gaps;
    std::vector<double> ratios;
    size_t overhits = 0;
    const bool bound = c.bound(s.note);
    const uint8_t threshold = c.threshold(s.note);
    for (size_t i : c.flagged_hits_of(s.note)) {
        // A hit can carry several flags and the flagged hits include other kinds, so the kind is
        // tested flag by flag.
        for (const Flag& flag : c.analysis.flags[i]) {
            if (flag.kind != FlagKind::Double) continue;
            const uint8_t earlier = hits[flag.other].velocity;
            gaps.push_back(flag.gap_ms);
            // Strength of the second hit relative to the first: 30 after 100 gives 0.3. A first
            // hit of velocity 0 is taken as 1 to avoid dividing by zero.
            ratios.push_back(hits[i].velocity / static_cast<double>(earlier == 0 ? 1 : earlier));
            // A hit exactly at the threshold counts as reaching the game; on an unbound note
            // nothing does.
            if (bound && hits[i].velocity >= threshold) ++overhits;
        }
    }
    // gap_stats and upper_median both need a non-empty list, so this return has to stay ahead of
    // them.
    if (gaps.empty()) return;
    const GapStats gap = gap_stats(gaps);

    // The share and the count work together in the severity once some double reaches the game: 2
    // doubles in 100 hits are a problem, while 3 in 300 are a likely cause although they make only
    // 1%. If none reaches it, the finding is minor whatever the share.
    const double pct = static_cast<double>(s.doubles) * 100.0 / s.hits;

    // For an even count the upper middle ratio decides: 0.3, 0.4, 0.6 and 0.8 give 0.6, so the
    // second hits read as nearly as strong. The call reorders ratios, which is not used
    // afterwards.
    const std::string_view strength =
        upper_median(ratios) < 0.5
            ? "The second hit is much weaker than the first, which is the classic signature of the pad still "
              "vibrating (or the stick bouncing) after the strike and the module reading it as a new hit."
            : "The second hit is nearly as strong as the first. "
              "That usually means the pad is set too hot, or the stick is genuinely bouncing (common with loose mesh "
              "heads and a relaxed grip on rubber pads).";
    const std::string reach =
        overhits < s.doubles
            ? fmt::format("{} of these extra triggers were loud enough and bound, so the game saw them as real hits "
                          "(overhits).",
                          overhits)
            : std::string("All of them would reach the game as extra hits (overhits).");

    Finding f{
        .title = fmt::format("Double triggering on {}", c.display(s.note)),
        .detail = fmt::format("{} of {} hits ({:.1f}%) were followed by a second trigger on the same note only "
                              "{:.0f} ms later (median). {} {}",
                              s.doubles, s.hits, pct, gap.median, strength, reach),
        .fixes = {},
        .severity = overhits == 0                   ? Severity::Minor
                    : pct < 3.0 && s.doubles < 3 ? Severity::Problem
                                                 : Severity::LikelyCause,
    };
    // Only brands with a word for the mask setting get a time to enter. A slowest double of 28 ms
    // gives 35 ms, as 33 / 5 is rounded up to 7 steps of 5; one of 10 ms gives 15 and is lifted to
    // 20.
    if (c.terms.mask) {
        f.fixes.push_back(fmt::format("Raise {} on this pad a couple of steps, and/or set {} to about {:.0f} ms "
                                      "(the doubles here are {:.0f}-{:.0f} ms apart; real strokes faster than ~40 ms "
                                      "are rare).",
                                      c.terms.retrigger, *c.terms.mask, mask_time_ms(gap.max), gap.min, gap.max));
    } else {
        f.fixes.push_back(fmt::format("Raise {} on this pad a couple of steps "
                                      "(the doubles here are {:.0f}-{:.0f} ms apart, median {:.0f} ms). "
                                      "Re-test after each change.",
                                      c.terms.retrigger, gap.min, gap.max, gap.median));
    }
    f.fixes.push_back(fmt::format("If that isn't enough, lower {} on this pad by 1-2 steps.", c.terms.sensitivity));
    f.fixes.push_back(pad_care_fix(s.note));

    // Covers flagged hits of all kinds on this note, not just doubles, so the suggested threshold
    // also clears its crosstalk and zone doubles.
    const auto loudest_false = c.loudest_flagged(s.note);
    // The game-side fix is offered only with at least 5 clean hits and when the false hits stay
    // below p10, so that it costs few real strokes. With false hits up to 22 and a p10 of 35 the
    // suggestion is 23.
    if (s.clean > 4 && loudest_false && *loudest_false < s.p10) {
        const int m = *loudest_false;
        // Counts strictly louder strokes, which matches a threshold of m + 1: if 47 of 50 clean
        // hits are above 22, a threshold of 23 keeps 94%.
        const size_t kept = c.clean_louder_than(s.note, *loudest_false);
        const double kept_pct = static_cast<double>(kept) * 100.0 / s.clean;
        f.fixes.push_back(fmt::format("Quick game-side fix: set the velocity threshold for {} to {} in your game’s "
                                      "MIDI bindings if supported. "
                                      "That filters the suspected false hits here (max velocity {}) and keeps {:.0f}% "
                                      "of your real hits.",
                                      c.display(s.note), m + 1, m, kept_pct));
    }
    out.push_back(std::move(f));
}

}  // namespace

void double_trigger_findings(const Context& c, std::vector<Finding>& out)
{
    for (const NoteStats& s : c.analysis.note_stats)
        if (s.doubles > 0) double_trigger_finding(c, s, out);
}

void zone_double_findings(const Context& c, std::vector<Finding>& out)
{
    struct Pair {
        size_t count = 0;
        double max_gap = 0.0;
    };
    // The pair has a direction, so head then rim and rim then head are counted apart and can give
    // two findings. The map's order is also the order of the findings.
    std::map<std::pair<uint8_t, uint8_t>, Pair> pairs;  // (louder note, flagged note)
    const auto& hits = c.analysis.hits;
    for (size_t i : c.flagged_hits())
        for (const Flag& flag : c.analysis.flags[i]) {
            if (flag.kind != FlagKind::ZoneDouble) continue;
            Pair& pair = pairs[{hits[flag.other].note, hits[i].note}];
            // The first gap replaces the initial 0.0 instead of competing with it. The count must
            // go up after this line, because a zero count is what marks the first gap.
            pair.max_gap = pair.count == 0 ? flag.gap_ms : std::max(pair.max_gap, flag.gap_ms);
            ++pair.count;
        }

    for (const auto& [notes, pair] : pairs) {
        const auto [louder, softer] = notes;
        size_t pad_hits = 0;
        // Sums the hits of every zone on the pad as the base for the severity. Two pairs on a pad
        // with 50 hits are 4% and severe, on one with 100 hits they are 2% and not; three pairs
        // are severe in any case.
        for (const NoteStats& s : c.analysis.note_stats)
            if (pad_key(s.note) == pad_key(louder)) pad_hits += s.hits;
        const auto louder_lane = c.notes[louder].lane;
        const auto softer_lane = c.notes[softer].lane;
        // Compares colours, not lanes, so two lanes with the same colour number count as one. If
        // either note has no lane, the text falls back to the conditional wording.
        const bool same_lane = louder_lane && softer_lane &&
                               lane_color(*louder_lane).number == lane_color(*softer_lane).number;
        const std::string pad_name = c.pad_name(louder);
        const bool severe =
            pair.count >= 3 || (pad_hits > 0 && static_cast<double>(pair.count) * 100.0 / pad_hits >= 3.0);

        Finding f{
            .title = fmt::format("One strike on {} sends two zones", pad_name),
            .detail = fmt::format("{} times, a hit on {} also fired {} within {:.0f} ms. {}", pair.count,
                                  c.display(louder), c.display(softer), pair.max_gap,
                                  same_lane ? "Both are bound to the same lane, so the game likely sees two hits for "
                                              "one strike (overhit)."
                                            : "If both notes are bound, the game sees two hits for one strike."),
            .fixes = {},
            .severity = severe ? Severity::LikelyCause : Severity::Problem,
        };
        // The louder note alone picks the advice, since the pad is named after it too.
        if (is_hihat_note(louder)) {
            f.fixes = {"Hi-hat: an open and closed note together usually means the pedal is sitting right at the "
                       "open/closed point. "
                       "Recalibrate the hi-hat controller (offset / pedal calibration in the module) and check the "
                       "clutch/sensor gap.",
                       fmt::format("Also check {} for the hi-hat edge.", c.terms.rim)};
        } else {
            f.fixes = {fmt::format("Lower {} on {} so a bow/head hit doesn't also trip the edge/rim zone.",
                                   c.terms.rim, pad_name),
                       "Some modules have a 'rim adjust' or 'zone detect' setting for 2/3-zone cymbals; nudge it "
                       "away from the side that's misfiring."};
        }
        out.push_back(std::move(f));
    }
}

void crosstalk_findings(const Context& c, std::vector<Finding>& out)
{
    // Every ghost hit, then grouped by (source note, victim note) in that order.
    struct Ghost {
        // Packing both notes into one number lets a plain comparison order by source first and
        // victim second: source 38 and victim 42 give 38 * 256 + 42 = 9770.
        uint16_t notes = 0;  // source << 8 | victim
        uint8_t velocity = 0;
        double gap_ms = 0.0;
    };
    std::vector<Ghost> ghosts;
    const auto& hits = c.analysis.hits;
    for (size_t i : c.flagged_hits())
        for (const Flag& flag : c.analysis.flags[i])
            if (flag.kind == FlagKind::Crosstalk)
                ghosts.push_back(Ghost{static_cast<uint16_t>(hits[flag.other].note << 8 | hits[i].note),
                                       hits[i].velocity, flag.gap_ms});
    // Brings equal pairs next to each other, which the scan below depends on. Ghosts within a pair
    // may lose their time order, but the minimum, maximum and median taken from them do not depend
    // on it.
    std::sort(ghosts.begin(), ghosts.end(), [](const Ghost& a, const Ghost& b) { return a.notes < b.notes; });

    // Kept outside the loop so that its memory is reused; it is cleared for each pair.
    std::vector<double> gaps;
    // Each turn handles one run of equal pairs, from first up to but not including last. The inner
    // loop moves last at least one step, because a ghost matches itself, so the outer loop always
    // advances.
    for (size_t first = 0, last = 0; first < ghosts.size(); first = last) {
        last = first;
        while (last < ghosts.size() && ghosts[last].notes == ghosts[first].notes) ++last;
        const size_t count = last - first;
        if (count < 2) continue;  // one ghost hit is chance, not a pattern
        // Undoes the packing: 9770 >> 8 is 38 again, and the low byte is 42.
        const auto source = static_cast<uint8_t>(ghosts[first].notes >> 8);
        const auto victim = static_cast<uint8_t>(ghosts[first].notes & 0xFF);
        // Both start at the opposite end of the range, so the first ghost of the run replaces
        // them.
        uint8_t softest = 255;
        uint8_t loudest = 0;
        gaps.clear();
        for (size_t k = first; k < last; ++k) {
            softest = std::min(softest, ghosts[k].velocity);
            loudest = std::max(loudest, ghosts[k].velocity);
            gaps.push_back(ghosts[k].gap_ms);
        }
        // Held as an int so that m + 1 cannot wrap round and the text shows a number, not a
        // character.
        const int m = loudest;

        Finding f{
            .title = fmt::format("Crosstalk: hitting {} triggers {}", c.pad_name(source), c.pad_name(victim)),
            .detail = fmt::format("{} weak ghost hits on {} landed {:.0f} ms (median) after a real hit on {}. "
                                  "Ghost velocities {}-{}. "
                                  "They can count as extra hits if they clear the game’s velocity threshold.",
                                  count, c.display(victim), upper_median(gaps), c.display(source), int{softest},
                                  m),
            .fixes = {fmt::format("Raise {} on {} (the pad picking up the false hits) a step or two.",
                                  c.terms.crosstalk, c.pad_name(victim))},
            .severity = count < 4 ? Severity::Problem : Severity::LikelyCause,
        };
        // The advice follows the pad that was struck: vibration from a kick is treated at the
        // floor and rack, any other source by separating the two pads.
        if (!is_kick_note(source)) {
            f.fixes.push_back(fmt::format("Make sure {} and {} aren't touching and aren't on the same arm/clamp if you "
                                          "can avoid it. Tighten loose clamps.",
                                          c.pad_name(source), c.pad_name(victim)));
        } else {
            f.fixes.push_back("Kick vibration travels through the floor and rack. "
                              "Put the kick tower on a rug/isolation pad and make sure it isn't touching the rack.");
        }
        const NoteStats* victim_stats = c.stats_of(victim);
        // A threshold is suggested only if it can part ghosts from strokes: a peak of 18 under a
        // p10 of 30 gives 19, while a peak of 30 gives no advice. Without clean hits on the victim
        // there are no strokes to compare with.
        if (victim_stats != nullptr && victim_stats->clean > 0 && m < victim_stats->p10) {
            f.fixes.push_back(fmt::format("Or raise {} on {} (or its game velocity threshold) to about {}. "
                                          "The false hits peak at {}, your real hits on it are usually {}+.",
                                          c.terms.threshold, c.pad_name(victim), m + 1, m, int{victim_stats->p10}));
        }
        out.push_back(std::move(f));
    }
}

}  // namespace stickwise::findings
