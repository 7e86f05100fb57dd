// Timeline marks: colour rules, merging, picking and hover texts.
#include "app/review/timeline/timeline_marks.h"

#include <algorithm>

#include <fmt/format.h>

#include "chart/scoring/miss_causes.h"
#include "model/bindings.h"

namespace stickwise {
namespace {

// Decides how a timeline mark looks, which marks fuse, which one the pointer picks and what its
// text says. Flags become a rule and the rule a tone; the rules' enum order is their rank, so
// merging simply keeps the smaller value. The merge classes hold open groups between calls: marks
// go in from left to right, and finish hands out what is left. Hover texts are built from single
// notes and hits, not from merged marks.
constexpr float kMergePx = 1.0f;

bool has_flag(std::span<const Flag> flags, FlagKind kind)
{
    return std::any_of(flags.begin(), flags.end(), [&](const Flag& f) { return f.kind == kind; });
}

}  // namespace

HitRule hit_rule(std::span<const Flag> flags, bool mistake)
{
    // The first match wins, in the order of the enum, so a hit flagged both Double and Crosstalk
    // counts as Double. Keep the two orders the same, or single hits and merged groups would rank
    // differently.
    if (mistake) return HitRule::Mistake;
    if (has_flag(flags, FlagKind::Double)) return HitRule::Double;
    if (has_flag(flags, FlagKind::ZoneDouble)) return HitRule::ZoneDouble;
    if (has_flag(flags, FlagKind::Crosstalk)) return HitRule::Crosstalk;
    if (has_flag(flags, FlagKind::Unbound)) return HitRule::Unbound;
    // Any flag not tested above ends here, so a new kind of flag would show as too soft until it
    // gets its own test.
    if (!flags.empty()) return HitRule::TooSoft;
    return HitRule::Clean;
}

Tone hit_rule_tone(HitRule rule)
{
    switch (rule) {
        case HitRule::Mistake: return Tone::Accent;
        case HitRule::Double: return Tone::Warning;
        case HitRule::ZoneDouble: return Tone::Accent;
        case HitRule::Crosstalk: return Tone::Crosstalk;
        case HitRule::Unbound: return Tone::TextMuted;
        case HitRule::TooSoft: return Tone::Bad;
        case HitRule::Clean: return Tone::Text;
    }
    return Tone::Text;
}

ChartRule chart_rule(const AlignedNote& note, double range_start_ms, double range_end_ms)
{
    if (note.matched) return ChartRule::Matched;
    // Both ends of the range count as inside.
    if (range_start_ms <= note.t_ms && note.t_ms <= range_end_ms) return ChartRule::Missed;
    return ChartRule::Outside;
}

bool chart_mark_is_circle(Lane lane)
{
    return lane == Lane::YellowCym || lane == Lane::BlueCym || lane == Lane::GreenCym || lane == Lane::Orange;
}

float hit_half_height(uint8_t velocity)
{
    // Velocity 0 gives 3 px, 64 about 6 px and 127 gives 9 px.
    return static_cast<float>(velocity) * 6.0f / 127.0f + 3.0f;
}

std::optional<HitMark> HitMerge::add(const HitMark& mark)
{
    // Measured from the group's first mark, whose x is kept, so a run of close marks can't stretch
    // a group. Marks at 10.0, 10.6 and 11.2 give two groups, the second starting at 11.2.
    if (open_ && mark.x - open_->x < kMergePx) {
        open_->half_height = std::max(open_->half_height, mark.half_height);
        // The group takes its tallest stroke and its most telling rule, which need not come from
        // the same hit.
        open_->rule = std::min(open_->rule, mark.rule);
        open_->ring = open_->ring || mark.ring;
        return std::nullopt;
    }
    std::optional<HitMark> closed = open_;
    open_ = mark;
    return closed;
}

std::optional<HitMark> HitMerge::finish()
{
    std::optional<HitMark> closed = open_;
    open_.reset();
    return closed;
}

std::optional<ChartMark> ChartMerge::add(const ChartMark& mark)
{
    // Each shape has its own open group, so a square between two circles doesn't close theirs.
    std::optional<ChartMark>& open = open_[mark.circle ? 1 : 0];
    if (open && mark.x - open->x < kMergePx) {
        open->rule = std::min(open->rule, mark.rule);
        return std::nullopt;
    }
    std::optional<ChartMark> closed = open;
    open = mark;
    return closed;
}

std::array<std::optional<ChartMark>, 2> ChartMerge::finish()
{
    std::array<std::optional<ChartMark>, 2> closed = open_;
    open_ = {};
    return closed;
}

bool RingMerge::add(float x)
{
    // first_ moves only when a new group starts, so dropped rings don't extend the group.
    if (first_ && x - *first_ < kMergePx) return false;
    first_ = x;
    return true;
}

std::optional<size_t> pick_mark(std::span<const MarkCentre> centres, MarkCentre pointer)
{
    std::optional<size_t> best;
    // Squared distances avoid the root. The strict comparison below leaves out marks exactly 8 px
    // away and keeps the first of equal ones.
    float best_d2 = kPickRadius * kPickRadius;
    for (size_t i = 0; i < centres.size(); ++i) {
        const float dx = centres[i].x - pointer.x;
        const float dy = centres[i].y - pointer.y;
        const float d2 = dx * dx + dy * dy;
        if (d2 < best_d2) {
            best_d2 = d2;
            best = i;
        }
    }
    return best;
}

std::string chart_hover_text(const AlignedNote& note, ChartRule rule)
{
    const std::string_view tail = rule == ChartRule::Matched ? " - hit" : rule == ChartRule::Missed ? " - MISSED" : "";
    return fmt::format("{:.3f}s chart {}{}", note.t_ms / 1000.0, lane_display(note.lane), tail);
}

std::string missing_hover_text(const MissingHit& missing)
{
    return fmt::format("{:.3f}s possible missing hit (gap in steady pattern)", missing.t_ms / 1000.0);
}

const PossibleMistake* mistake_of_hit(const SongCheckResult* result, size_t hit)
{
    if (!result) return nullptr;
    const auto& m = result->mistakes;
    const auto it = std::lower_bound(m.begin(), m.end(), hit, [](const PossibleMistake& p, size_t h) { return p.hit < h; });
    // Points into the result's own list, so it is valid only as long as that list is unchanged. A
    // hit past the last mistake gives null.
    return it != m.end() && it->hit == hit ? &*it : nullptr;
}

std::string hit_hover_text(size_t index, const AnalysisResult& analysis, const SongCheckResult* result,
                           const Settings& settings)
{
    const Hit& hit = analysis.hits[index];
    std::string text = fmt::format("{:.3f}s  {}  vel {}", hit.t_ms / 1000.0, note_display_name(settings, hit.note),
                                   hit.velocity);
    // A possible mistake takes the place of the matched line; a hit never shows both.
    if (const PossibleMistake* mistake = mistake_of_hit(result, index)) {
        const HitWindow window = effective_window(settings);
        text += fmt::format("\nPossible mistake \u00b7 {}", mistake_text(*mistake, window.early, window.late));
    } else if (result && index < result->hit_links.size() && result->hit_links[index].linked) {
        text += fmt::format("\nMatched \u00b7 {:+.1f} ms from aligned note", result->hit_links[index].delta_ms);
    }
    auto other_name = [&](size_t other) {
        // An index beyond the hits gives an empty name instead of reading past the end.
        return other < analysis.hits.size() ? note_display_name(settings, analysis.hits[other].note) : std::string();
    };
    // Each flag adds its own line, so the text can name more causes than the one that colours the
    // mark.
    for (const Flag& f : analysis.flags[index]) {
        switch (f.kind) {
            case FlagKind::Double:
                text += fmt::format("\nDOUBLE TRIGGER: {:.0f} ms after previous", f.gap_ms);
                break;
            case FlagKind::ZoneDouble:
                text += fmt::format("\nZONE DOUBLE with {} ({:.0f} ms)", other_name(f.other), f.gap_ms);
                break;
            case FlagKind::Crosstalk:
                text += fmt::format("\nCROSSTALK from {} ({:.0f} ms)", other_name(f.other), f.gap_ms);
                break;
            case FlagKind::BelowThreshold:
                text += fmt::format("\nbelow game threshold {}", f.threshold);
                break;
            case FlagKind::Unbound:
                text += "\nnot bound in game";
                break;
        }
    }
    return text;
}

}  // namespace stickwise
