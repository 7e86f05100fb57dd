// The trigger analysis: which hits of a take are not real strokes, which the game drops,
// which strokes seem to be missing, and the statistics the findings are built from.
#include "analysis/analysis.h"

#include <algorithm>
#include <cmath>
#include <compare>
#include <optional>
#include <utility>

#include "analysis/findings_context.h"
#include "analysis/grouped_hits.h"
#include "analysis/velocity_histogram.h"

namespace stickwise {
namespace {


// A strong hit may reach us a little after the weak one it caused.
constexpr double kReversalMs = 6.0;
// Softer sources than this don't shake a neighbouring pad enough to trigger it.
constexpr uint8_t kMinSourceVelocity = 25;
// A victim that plays at a normal level for its note is a real stroke.
constexpr size_t kMinHitsForLevelGuard = 4;
constexpr double kLevelGuardShare = 0.5;

// Hits this close to each other count as one stroke when looking for an even rhythm.
constexpr double kSameStrokeMs = 5.0;
constexpr double kSteadyMinMs = 70.0;
constexpr double kSteadyMaxMs = 600.0;
constexpr double kSteadySpread = 0.2;

constexpr size_t kMinCleanForMissing = 10;
constexpr size_t kMissingSide = 4;  // intervals on each side of a gap
constexpr double kMissingMinMs = 70.0;
constexpr double kMissingMaxMs = 500.0;
constexpr double kMissingSpread = 0.15;
constexpr double kMissingMinRatio = 1.8;
constexpr double kMissingMaxRatio = 2.2;

// Pad keys as dense slots in pad key order: the table's pads, then every other note.
constexpr size_t kTablePads = static_cast<size_t>(Pad::Other);
constexpr size_t kPadSlots = kTablePads + 256;

size_t pad_slot(uint8_t note)
{
    const PadKey key = pad_key(note);
    return key.pad < kTablePads ? key.pad : kTablePads + key.note;
}


std::array<NoteP90, 256> p90_of(const NoteHistograms& velocities)
{
    std::array<NoteP90, 256> out{};
    for (size_t n = 0; n < 256; ++n) {
        const VelocityHistogram& v = velocities.of(static_cast<uint8_t>(n));
        out[n] = NoteP90{v.count(), v.pick(0.9)};
    }
    return out;
}

// The hits of each pad, in time order.
struct PadLists {
    std::array<size_t, 256> slot_of_note{};
    GroupedHits members;

    explicit PadLists(const std::vector<Hit>& hits)
    {
        for (size_t n = 0; n < 256; ++n) slot_of_note[n] = pad_slot(static_cast<uint8_t>(n));
        members = GroupedHits(
            kPadSlots, hits.size(), [](size_t k) { return k; },
            [&](size_t i) { return slot_of_note[hits[i].note]; });
    }
};

class Flagger {
public:
    Flagger(const std::vector<Hit>& hits, const Settings& settings, const NoteTable& notes)
        : hits_(hits), settings_(settings), notes_(notes), pads_(hits), found_(hits.size(), 0)
    {
        for (const Hit& hit : hits_) velocities_.add(hit.note, hit.velocity);
        p90_ = p90_of(velocities_);
    }

    void pair_pass()
    {
        const double window =
            std::max({settings_.retrigger_ms, settings_.zone_double_ms, settings_.crosstalk_ms});
        for (size_t i = 1; i < hits_.size(); ++i) {
            for (size_t j = i; j-- > 0;) {
                const double gap = hits_[i].t_ms - hits_[j].t_ms;
                // Written so that a NaN time ends the walk too.
                if (!(gap <= window)) break;
                compare(j, i, gap);
            }
        }
    }

    void per_hit_pass()
    {
        for (size_t i = 0; i < hits_.size(); ++i) {
            const Hit& hit = hits_[i];
            if (!notes_.bound(hit.note)) add(i, Flag{FlagKind::Unbound});
            if (notes_.below_threshold(hit)) add(i, Flag{FlagKind::BelowThreshold, notes_[hit.note].threshold});
        }
    }

    bool clean(size_t i) const { return (found_[i] & kPairFlagBits) == 0; }
    // A hit carries at most one flag of each kind.
    bool has(size_t i, FlagKind kind) const { return (found_[i] & flag_bit(kind)) != 0; }
    const PadLists& pads() const { return pads_; }
    // Velocities of all hits of each note.
    const NoteHistograms& velocities() const { return velocities_; }
    std::span<const uint8_t> flag_bits() const { return found_; }
    FlagLists flag_lists() const { return FlagLists(hits_.size(), flags_); }

private:
    void add(size_t i, Flag flag)
    {
        found_[i] = static_cast<uint8_t>(found_[i] | flag_bit(flag.kind));
        flags_.emplace_back(i, flag);
    }

    // j is the earlier hit of the pair.
    void compare(size_t j, size_t i, double gap)
    {
        const Hit& early = hits_[j];
        const Hit& late = hits_[i];
        if (early.note == late.note) {
            if (gap < settings_.retrigger_ms && !has(i, FlagKind::Double))
                add(i, Flag{FlagKind::Double, 0, j, gap});
        } else if (pads_.slot_of_note[early.note] == pads_.slot_of_note[late.note]) {
            if (gap < settings_.zone_double_ms && !has(i, FlagKind::ZoneDouble) && !has(j, FlagKind::ZoneDouble)) {
                const bool early_softer = early.velocity < late.velocity;
                add(early_softer ? j : i, Flag{FlagKind::ZoneDouble, 0, early_softer ? i : j, gap});
            }
        } else if (gap < settings_.crosstalk_ms) {
            crosstalk(j, i, gap);
        }
    }

    void crosstalk(size_t j, size_t i, double gap)
    {
        const double ratio = settings_.crosstalk_ratio;
        const uint8_t vj = hits_[j].velocity;
        const uint8_t vi = hits_[i].velocity;
        size_t victim = 0;
        size_t source = 0;
        if (vi <= ratio * vj) {
            victim = i;
            source = j;
        } else if (gap <= kReversalMs && vj <= ratio * vi) {
            victim = j;
            source = i;
        } else {
            return;
        }
        if (hits_[source].velocity < kMinSourceVelocity) return;
        const NoteP90& level = p90_[hits_[victim].note];
        if (level.hits >= kMinHitsForLevelGuard && hits_[victim].velocity > kLevelGuardShare * level.p90) return;
        if (has(victim, FlagKind::Crosstalk)) return;
        if (in_steady_pattern(victim)) return;
        add(victim, Flag{FlagKind::Crosstalk, 0, source, gap});
    }

    // A hit in an even rhythm on its own pad is played, whatever else sounded next to it.
    bool in_steady_pattern(size_t victim) const
    {
        const std::span<const uint32_t> pad = pads_.members.of(pads_.slot_of_note[hits_[victim].note]);
        // Few hits are ever asked about, so their place in the pad's list is looked up.
        const size_t at = static_cast<size_t>(std::lower_bound(pad.begin(), pad.end(), victim) - pad.begin());
        const auto t = [&](size_t k) { return hits_[pad[k]].t_ms; };

        const auto latest_before = [&](size_t from, double limit) -> std::optional<size_t> {
            for (size_t k = from; k-- > 0;)
                if (limit - t(k) > kSameStrokeMs) return k;
            return std::nullopt;
        };
        const auto prev1 = latest_before(at, t(at));
        if (!prev1) return false;
        const auto prev2 = latest_before(*prev1, t(*prev1));
        if (!prev2) return false;
        std::optional<size_t> next;
        for (size_t k = at + 1; k < pad.size(); ++k)
            if (t(k) - t(at) > kSameStrokeMs) {
                next = k;
                break;
            }
        if (!next) return false;

        const double a = t(at) - t(*prev1);
        const double b = t(*prev1) - t(*prev2);
        const double c = t(*next) - t(at);
        const double most = std::max({a, b, c});
        for (double d : {a, b, c})
            if (d < kSteadyMinMs || d > kSteadyMaxMs || most - d > kSteadySpread * most) return false;
        return true;
    }

    const std::vector<Hit>& hits_;
    std::vector<std::pair<size_t, Flag>> flags_;  // in the order found, with the hit of each
    const Settings& settings_;
    const NoteTable& notes_;
    PadLists pads_;
    NoteHistograms velocities_;
    std::array<NoteP90, 256> p90_;
    std::vector<uint8_t> found_;  // bit per flag kind, per hit
};

std::vector<MissingHit> find_missing(const std::vector<Hit>& hits, const Flagger& flagger)
{
    const GroupedHits& members = flagger.pads().members;
    std::vector<MissingHit> missing;
    std::vector<double> times;
    std::vector<uint8_t> notes;
    const size_t pedal = pad_slot(kHiHatPedalNote);
    for (size_t slot = 0; slot < kPadSlots; ++slot) {
        const std::span<const uint32_t> pad = members.of(slot);
        if (slot == pedal || pad.size() < kMinCleanForMissing) continue;
        // The pad's clean hits, in time order.
        times.clear();
        notes.clear();
        for (uint32_t i : pad) {
            if (!flagger.clean(i)) continue;
            times.push_back(hits[i].t_ms);
            notes.push_back(hits[i].note);
        }
        const size_t n = times.size();
        if (n < kMinCleanForMissing) continue;
        const double* t = times.data();
        const uint8_t* note = notes.data();
        // d(k): the interval after clean hit k.
        const auto d = [&](size_t k) { return t[k + 1] - t[k]; };
        for (size_t k = kMissingSide; k + kMissingSide + 1 < n; ++k) {
            // Cheap necessary conditions first: a gap of about two beats, and the beats either
            // side of it clearly shorter. Steady neighbours lie within 15 % of the median m, and
            // the gap is 1.8-2.2 m: each neighbour is then 0.386-0.639 of the gap (the bounds below
            // leave room for rounding). Most intervals of a take fail here.
            const double gap = d(k);
            if (!(gap >= kMissingMinRatio * kMissingMinMs && gap <= kMissingMaxRatio * kMissingMaxMs)) continue;
            const double before = d(k - 1);
            const double after = d(k + 1);
            if (!(before <= 0.65 * gap && before >= 0.38 * gap)) continue;
            if (!(after <= 0.65 * gap && after >= 0.38 * gap)) continue;

            std::array<double, 2 * kMissingSide> around{};
            for (size_t j = 0; j < kMissingSide; ++j) {
                around[j] = d(k - kMissingSide + j);
                around[kMissingSide + j] = d(k + 1 + j);
            }
            std::sort(around.begin(), around.end());
            const double m = around[kMissingSide];
            if (m < kMissingMinMs || m > kMissingMaxMs) continue;
            const bool steady = std::all_of(around.begin(), around.end(),
                                            [&](double x) { return std::abs(x - m) <= kMissingSpread * m; });
            const double ratio = gap / m;
            if (steady && ratio >= kMissingMinRatio && ratio <= kMissingMaxRatio)
                missing.push_back(MissingHit{note[k], t[k] + m});
        }
    }
    std::stable_sort(missing.begin(), missing.end(), [](const MissingHit& a, const MissingHit& b) {
        return std::is_lt(std::strong_order(a.t_ms, b.t_ms));
    });
    return missing;
}

void count_events(const Recording& take, AnalysisResult& result)
{
    std::array<bool, 256> seen{};
    for (const Hit& hit : result.hits) seen[hit.channel] = true;
    for (size_t ch = 0; ch < seen.size(); ++ch)
        if (seen[ch]) result.channels.push_back(static_cast<uint8_t>(ch));
    for (const MidiEv& ev : take.events) {
        if (ev.kind == MidiKind::PolyAt) ++result.poly_at_count;
        if (ev.kind == MidiKind::Cc) ++result.cc_count;
    }
    const double last = take.events.empty() ? 0.0 : take.events.back().t_ms;
    result.duration_ms = std::max(take.elapsed_ms, last);
}

// `clean` receives the velocities of the real strokes.
std::vector<NoteStats> note_statistics(const AnalysisResult& result, const Flagger& flagger, NoteHistograms& clean)
{
    std::array<NoteStats, 256> stats{};
    const NoteHistograms& all = flagger.velocities();
    for (size_t i = 0; i < result.hits.size(); ++i) {
        const Hit& hit = result.hits[i];
        NoteStats& s = stats[hit.note];
        ++s.hits;
        if (hit.velocity >= 127) ++s.at_127;
        s.doubles += flagger.has(i, FlagKind::Double);
        s.zone_doubles += flagger.has(i, FlagKind::ZoneDouble);
        s.crosstalk += flagger.has(i, FlagKind::Crosstalk);
        if (flagger.clean(i)) {
            ++s.clean;
            clean.add(hit.note, hit.velocity);
            s.below_thr += flagger.has(i, FlagKind::BelowThreshold);
        }
    }
    std::vector<NoteStats> out;
    for (size_t n = 0; n < 256; ++n) {
        NoteStats s = stats[n];
        if (s.hits == 0) continue;
        s.note = static_cast<uint8_t>(n);
        const VelocityHistogram& v = (s.clean > 0 ? clean : all).of(s.note);
        s.min = v.min();
        s.max = v.max();
        s.median = v.pick(0.5);
        s.p10 = v.pick(0.1);
        s.p90 = v.pick(0.9);
        out.push_back(s);
    }
    return out;
}

}  // namespace

FlagLists::FlagLists(std::span<const std::vector<Flag>> lists)
{
    for (const std::vector<Flag>& list : lists) {
        flags_.insert(flags_.end(), list.begin(), list.end());
        ends_.push_back(flags_.size());
    }
}

FlagLists::FlagLists(size_t hits, std::span<const std::pair<size_t, Flag>> found)
    : flags_(found.size()), ends_(hits, 0)
{
    // Count each hit's flags, turn the counts into starts, then fill each list in order; each
    // start has then moved on to its list's end.
    for (const auto& [hit, flag] : found) ++ends_[hit];
    size_t start = 0;
    for (size_t& end : ends_) end = std::exchange(start, start + end);
    for (const auto& [hit, flag] : found) flags_[ends_[hit]++] = flag;
}

uint8_t percentile_pick(std::span<const uint8_t> sorted, double q)
{
    if (sorted.empty()) return 0;
    return sorted[percentile_index(sorted.size(), q)];
}

std::array<NoteP90, 256> note_p90(std::span<const Hit> hits)
{
    NoteHistograms velocities;
    for (const Hit& hit : hits) velocities.add(hit.note, hit.velocity);
    return p90_of(velocities);
}

std::vector<double> intervals(std::span<const double> times)
{
    std::vector<double> out;
    if (times.size() < 2) return out;
    out.reserve(times.size() - 1);
    for (size_t k = 1; k < times.size(); ++k) out.push_back(times[k] - times[k - 1]);
    return out;
}

AnalysisResult analyze_take(const Recording& take, const Settings& settings)
{
    return analyze_take(take, settings, NoteTable(settings));
}

AnalysisResult analyze_take(const Recording& take, const Settings& settings, const NoteTable& notes)
{
    AnalysisResult result;
    result.hits = hits_of_recording(take);
    Flagger flagger(result.hits, settings, notes);
    flagger.pair_pass();
    flagger.per_hit_pass();
    result.flags = flagger.flag_lists();
    result.missing = find_missing(result.hits, flagger);
    count_events(take, result);
    NoteHistograms clean;
    result.note_stats = note_statistics(result, flagger, clean);
    result.findings = findings::build_findings(result, settings, notes, flagger.flag_bits(), clean);
    return result;
}

}  // namespace stickwise
