// Findings about the bindings: zones the game ignores, zones split over colours, the bound pedal.
#include <algorithm>
#include <fmt/format.h>
#include <map>

#include "analysis/findings_context.h"

namespace stickwise::findings {
namespace {

// Turns the note statistics into findings about how each pad's notes are bound in the game. Notes
// are first grouped by pad; then, if the settings say the bindings are confirmed, each pad's zones
// are checked for missing lanes and for differing colours, otherwise the drummer is asked to check
// them. The hi-hat pedal stays out of the grouping and is judged on its own entry in the settings.
// The groups hold pointers into the analysis, so it must outlive them. Findings are appended to
// the caller's list in the order they are made.
struct PadNotes {
    std::vector<const NoteStats*> notes;  // ascending
    // Hits of all the pad's notes, bound or not, so that shares are taken of the whole pad.
    size_t total_hits = 0;
};

std::vector<std::pair<uint8_t, size_t>> hit_counts(const std::vector<const NoteStats*>& notes)
{
    std::vector<std::pair<uint8_t, size_t>> counts;
    for (const NoteStats* s : notes) counts.emplace_back(s->note, s->hits);
    return counts;
}

void unbound_zone_finding(const Context& c, const PadNotes& pad, std::vector<Finding>& out)
{
    std::vector<std::string> names;
    size_t sum = 0;
    for (const NoteStats* s : pad.notes) {
        if (c.bound(s->note)) continue;
        names.push_back(c.display(s->note));
        sum += s->hits;
    }
    if (names.empty()) return;
    // The base is the whole pad: 12 hits on an unbound rim beside 48 on a bound head give 12 * 100
    // / 60 = 20%. A pad with no hits gives 0 instead of a division by zero.
    const double pct = pad.total_hits == 0 ? 0.0 : static_cast<double>(sum) * 100.0 / pad.total_hits;
    out.push_back(Finding{
        .title = fmt::format("{}: {} hits on a zone the game ignores", c.pad_name(pad.notes.front()->note), sum),
        .detail = fmt::format("Your bindings leave {} unmapped. "
                              "These strokes account for {:.0f}% of hits on this pad and may go uncounted.",
                              join(names, ", "), pct),
        .fixes = {"In your game’s drum bindings, map these notes to the same lane as the pad's other zones. "
                  "Hit the zone itself while the game is listening so it captures the right note."},
        .severity = Severity::LikelyCause,
    });
}

void split_colour_finding(const Context& c, const PadNotes& pad, std::vector<Finding>& out)
{
    // Keyed by the colour's number, so lanes that share a number count once and the words are
    // joined in number order. A zone without a lane adds nothing, so one bound and one unbound
    // zone give a size of 1 and no finding.
    std::map<int, std::string_view> colours;
    for (const NoteStats* s : pad.notes)
        if (const auto lane = c.notes[s->note].lane) {
            const LaneColor colour = lane_color(*lane);
            colours.emplace(colour.number, colour.word);
        }
    if (colours.size() < 2) return;
    std::vector<std::string> words;
    for (const auto& [number, word] : colours) words.emplace_back(word);
    const std::string pad_name = c.pad_name(pad.notes.front()->note);
    out.push_back(Finding{
        .title = fmt::format("{}: zones are bound to different colors", pad_name),
        .detail = fmt::format("{} sends {}, which you've bound to {}. "
                              "Fine if that's on purpose; otherwise hitting the edge vs the bow lands on a different "
                              "lane.",
                              pad_name, c.note_list(hit_counts(pad.notes)), join(words, " and ")),
        .fixes = {"Bind every zone of one physical pad to the same lane unless you want the split."},
        .severity = Severity::Minor,
    });
}

void check_zones_finding(const Context& c, const PadNotes& pad, std::vector<Finding>& out)
{
    // Runs while the bindings are unconfirmed, so it looks at no lanes and lists just the notes
    // and their hit counts.
    out.push_back(Finding{
        .title = fmt::format("{} sends {} different note(s): check they're all bound",
                             c.pad_name(pad.notes.front()->note), pad.notes.size()),
        .detail = fmt::format("This recording saw: {}. "
                              "Multi-zone pads (bow/edge/bell, head/rim, open/closed hi-hat) send a different note "
                              "per zone. "
                              "If the game only has one of them bound, hits on the other zone are silently dropped, "
                              "which is exactly the 'I hit it and it didn't count' feeling.",
                              c.note_list(hit_counts(pad.notes))),
        .fixes = {"Open Bindings, match each note to your game and confirm the lanes. Results update automatically.",
                  "In game, bind every one of these notes to the same lane."},
        .severity = Severity::Problem,
    });
}

}  // namespace

void pad_zone_findings(const Context& c, std::vector<Finding>& out)
{
    std::map<PadKey, PadNotes> pads;
    for (const NoteStats& s : c.analysis.note_stats) {
        const PadKey key = pad_key(s.note);
        // Must come before pads[key], which would create an entry. Each entry made below gets a
        // note at once, and the builders rely on that when they call pad.notes.front().
        if (key.pad == static_cast<uint8_t>(Pad::HiHatPedal)) continue;
        PadNotes& pad = pads[key];
        pad.notes.push_back(&s);
        pad.total_hits += s.hits;
    }
    for (const auto& [key, pad] : pads) {
        if (c.settings.bindings_confirmed) {
            unbound_zone_finding(c, pad, out);
            // A pad can get both findings, for example with one zone unbound and two others on
            // different colours.
            split_colour_finding(c, pad, out);
        } else if (pad.notes.size() >= 2 || !note_in_table(pad.notes.front()->note)) {
            // A pad seen with a single note gets here only when that note is not in the table.
            check_zones_finding(c, pad, out);
        }
    }
}

void pedal_bound_finding(const Context& c, std::vector<Finding>& out)
{
    const NoteStats* pedal = c.stats_of(kHiHatPedalNote);
    const auto entry = c.settings.notes.find(kHiHatPedalNote);
    // Silent unless the pedal was heard and the settings hold an entry for it with a lane. The
    // end() test has to precede the use of the entry.
    if (pedal == nullptr || entry == c.settings.notes.end() || !entry->second.lane) return;
    out.push_back(Finding{
        .title = fmt::format("Hi-hat pedal chick is bound to {}", lane_display(*entry->second.lane)),
        .detail = fmt::format("Note 44 fired {} times from your hi-hat foot. "
                              "If it's really bound in game, every foot chick counts as a hit: overhits and broken "
                              "streaks while you keep time with your foot.",
                              pedal->hits),
        .fixes = {"Unbind note 44 in the game (or set it to 'not bound' here if it isn't actually bound)."},
        .severity = Severity::LikelyCause,
    });
}

}  // namespace stickwise::findings
