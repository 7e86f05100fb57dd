// The list of findings of an analysis, most severe first, and what the builders share.
#include <algorithm>
#include <array>
#include <cassert>
#include <fmt/format.h>

#include "analysis/analysis.h"
#include "analysis/findings_context.h"

namespace stickwise {
namespace findings {

// Turns a finished analysis into the findings shown to the player. This constructor indexes the
// flagged hits and the note statistics once, and the builders then read that context and append to
// one shared list. build_findings runs them in a fixed order, sorts by severity and puts an
// all-clear in front when nothing serious was found. The overload without flag bits first derives
// them, and the clean velocities, from the flag lists; analyze_take passes in the ones it already
// has.
Context::Context(const AnalysisResult& analysis_, const Settings& settings_, const NoteTable& notes_,
                 std::span<const uint8_t> flag_bits, const NoteHistograms& clean_velocities)
    : analysis(analysis_), settings(settings_), notes(notes_), terms(brand_terms(settings_.brand)),
      clean_velocities_(clean_velocities)
{
    const auto& hits = analysis.hits;
    // The bits run parallel to the hits, and the loop below indexes both with the same i. The
    // assert is gone when NDEBUG is defined, so callers must keep the sizes equal.
    assert(flag_bits.size() == hits.size());
    flagged_.resize(hits.size());
    for (size_t i = 0; i < hits.size(); ++i) {
        // Only Double, ZoneDouble and Crosstalk count here. The mask is 1 | 2 | 4 = 7, so a hit
        // with just BelowThreshold (8) is skipped, while one with ZoneDouble as well (10) is kept.
        if ((flag_bits[i] & kPairFlagBits) == 0) continue;
        flagged_[i] = 1;
        flagged_hits_.push_back(i);
        auto& loudest = loudest_flagged_[hits[i].note];
        // An empty optional means the note has no flagged hit at all, which differs from a loudest
        // velocity of 0.
        loudest = std::max(loudest.value_or(0), hits[i].velocity);
    }
    const auto note_of = [&](size_t i) { return hits[i].note; };
    // The first callback turns a position in flagged_hits_ into a hit index and note_of turns that
    // into its group, so the groups hold indices into the hits, not into flagged_hits_.
    flagged_of_note_ = GroupedHits(256, flagged_hits_.size(), [&](size_t k) { return flagged_hits_[k]; }, note_of);
    // 0 is a valid position in note_stats, so notes without statistics need -1; stats_of turns it
    // into a null pointer.
    stats_index_.fill(-1);
    for (size_t k = 0; k < analysis.note_stats.size(); ++k)
        stats_index_[analysis.note_stats[k].note] = static_cast<int>(k);
}

// Null for a note that never sounded in the take. Otherwise the pointer leads into note_stats and
// holds only while that vector is unchanged.
const NoteStats* Context::stats_of(uint8_t note) const
{
    const int k = stats_index_[note];
    return k < 0 ? nullptr : &analysis.note_stats[static_cast<size_t>(k)];
}

std::string Context::note_list(const std::vector<std::pair<uint8_t, size_t>>& counts) const
{
    std::vector<std::string> items;
    for (const auto& [note, count] : counts) items.push_back(fmt::format("{} x{}", display(note), count));
    return join(items, ", ");
}

// With an even count this takes the higher of the two middle values instead of their mean: for 10,
// 20, 30, 40 the index is 4 / 2 = 2, giving 30. It reorders `values`, which must not be empty.
double upper_median(std::vector<double>& values)
{
    // What a sort would put in the middle, without sorting the rest.
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    return *middle;
}

// Takes its own copy because upper_median reorders it. An empty list is not allowed, as both
// iterators are dereferenced.
GapStats gap_stats(std::vector<double> gaps)
{
    const auto [lo, hi] = std::minmax_element(gaps.begin(), gaps.end());
    // Read out now, since the reordering in upper_median leaves other values under these
    // iterators.
    const double min = *lo;
    const double max = *hi;
    return GapStats{min, max, upper_median(gaps)};
}

LaneColor lane_color(Lane lane)
{
    const LaneColorFamily family = lane_color_family(lane);
    return {static_cast<int>(family), lane_color_family_name(family)};
}

bool is_hihat_note(uint8_t note) { return drum_note(note).pad == Pad::HiHat; }

bool is_cymbal_note(uint8_t note)
{
    const Pad pad = drum_note(note).pad;
    return pad == Pad::HiHat || pad == Pad::Crash1 || pad == Pad::Crash2 || pad == Pad::Ride;
}

bool is_kick_note(uint8_t note) { return drum_note(note).pad == Pad::Kick; }

std::string join(const std::vector<std::string>& items, std::string_view separator)
{
    std::string out;
    for (size_t k = 0; k < items.size(); ++k) {
        if (k > 0) out += separator;
        out += items[k];
    }
    return out;
}

void info_findings(const Context& c, std::vector<Finding>& out)
{
    const AnalysisResult& a = c.analysis;
    if (a.poly_at_count > 0) {
        out.push_back(Finding{
            .title = fmt::format("{} cymbal choke (aftertouch) messages", a.poly_at_count),
            .detail = "Your cymbals send choke messages when you grab them. Games ignore these; not a problem.",
            .fixes = {},
            .severity = Severity::Info,
        });
    }
    if (a.channels.size() > 1) {
        std::vector<std::string> channels;
        // Channels are stored from 0 but shown from 1, so a stored 9 reads as channel 10, the
        // numbering the advice below uses.
        for (uint8_t ch : a.channels) channels.push_back(fmt::format("{}", int{ch} + 1));
        out.push_back(Finding{
            .title = "Kit is sending on more than one MIDI channel",
            .detail = fmt::format("Notes arrived on channels {}. Most games accept any channel, but if bindings act "
                                  "strange, set the module to send everything on channel 10.",
                                  join(channels, ", ")),
            .fixes = {},
            .severity = Severity::Minor,
        });
    }
    // One note with its own threshold is enough to drop the hint, even if that threshold is 0,
    // because only its presence is tested.
    const bool note_thresholds = std::any_of(c.settings.notes.begin(), c.settings.notes.end(),
                                             [](const auto& entry) { return entry.second.vel_threshold.has_value(); });
    if (c.settings.game_vel_threshold == 0 && !note_thresholds) {
        out.push_back(Finding{
            .title = "Game velocity threshold not set here",
            .detail = "Enter your game’s velocity threshold in Settings to flag hits that may be too soft to register.",
            .fixes = {},
            .severity = Severity::Info,
        });
    }
}

}  // namespace findings

std::string_view severity_word(Severity severity)
{
    // Indexed by the enum's value, so the words must stay in the order of Severity. The assert
    // below checks only their number, not their order.
    static constexpr auto kWords = std::to_array<std::string_view>({
        "LIKELY CAUSE", "PROBLEM", "MINOR", "INFO", "OK"});
    static_assert(kWords.size() == kSeverityCount);
    return kWords.at(static_cast<size_t>(severity));
}

std::vector<Finding> build_findings(const AnalysisResult& analysis, const Settings& settings, const NoteTable& notes)
{
    std::vector<uint8_t> bits(analysis.hits.size(), 0);
    NoteHistograms clean;
    for (size_t i = 0; i < bits.size(); ++i) {
        // Gathers a hit's kinds into one byte: Double (1) and BelowThreshold (8) give 9, and 9 & 7
        // is not 0, so that hit stays out of `clean`.
        for (const Flag& f : analysis.flags[i]) bits[i] = static_cast<uint8_t>(bits[i] | flag_bit(f.kind));
        if ((bits[i] & kPairFlagBits) == 0) clean.add(analysis.hits[i].note, analysis.hits[i].velocity);
    }
    return findings::build_findings(analysis, settings, notes, bits, clean);
}

std::vector<Finding> findings::build_findings(const AnalysisResult& analysis, const Settings& settings,
                                              const NoteTable& notes, std::span<const uint8_t> flag_bits,
                                              const NoteHistograms& clean_velocities)
{
    // Without this return an empty take would go on to the builders and could end with the
    // all-clear.
    if (analysis.hits.empty()) {
        return {Finding{
            .title = "No drum hits recorded",
            .detail = "Pick your kit in the MIDI input list, press Connect, then Record and play.",
            .fixes = {},
            .severity = Severity::Info,
        }};
    }

    const findings::Context c(analysis, settings, notes, flag_bits, clean_velocities);
    std::vector<Finding> out;
    findings::pad_zone_findings(c, out);
    findings::pedal_bound_finding(c, out);
    findings::double_trigger_findings(c, out);
    findings::zone_double_findings(c, out);
    findings::crosstalk_findings(c, out);
    findings::dropped_by_game_findings(c, out);
    findings::loud_and_soft_findings(c, out);
    findings::missing_hit_finding(c, out);
    findings::info_findings(c, out);

    // Stable, so findings of equal severity keep the order of the builder calls above; moving a
    // call changes what the player reads first.
    std::stable_sort(out.begin(), out.end(),
                     [](const Finding& a, const Finding& b) { return a.severity < b.severity; });

    // Minor and Info don't count, so a take whose only remark is about several MIDI channels still
    // gets the all-clear.
    const bool problems = std::any_of(out.begin(), out.end(), [](const Finding& f) {
        return f.severity == Severity::LikelyCause || f.severity == Severity::Problem;
    });
    if (!problems) {
        // Inserted after the sort because Ok has the highest enum value and would otherwise end up
        // last.
        out.insert(out.begin(),
                   Finding{
                       .title = "No trigger problems found in this recording",
                       .detail = fmt::format("{} hits, no double triggers, crosstalk or dropped-by-threshold hits "
                                             "detected. If your streak still breaks, record while playing the song "
                                             "and use Song Check to compare against the chart.",
                                             analysis.hits.size()),
                       .fixes = {},
                       .severity = Severity::Ok,
                   });
    }
    return out;
}

}  // namespace stickwise
