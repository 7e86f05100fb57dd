// The song check, step by step: scale, align, pick the range, analyse it, match, explain.
#include "chart/scoring/song_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>

#include "chart/scoring/alignment.h"
#include "chart/scoring/lane_kind.h"
#include "chart/scoring/matching.h"
#include "model/note_table.h"

namespace stickwise {
namespace {

constexpr double kMinSpeedPct = 10.0;
constexpr double kMaxSpeedPct = 400.0;
constexpr size_t kMinBoundHits = 5;
constexpr double kTimingReachMs = 100.0;

std::vector<ChartNote> playable_notes(const Chart& chart, const Settings& settings)
{
    // At 50 % the song lasts twice as long.
    const double scale = 100.0 / std::clamp(settings.song_speed_pct, kMinSpeedPct, kMaxSpeedPct);
    std::vector<ChartNote> notes;
    notes.reserve(chart.notes.size());
    for (ChartNote n : chart.notes) {
        if (n.double_kick && !settings.double_kick) continue;
        n.t_ms *= scale;
        notes.push_back(n);
    }
    return notes;
}

// The greater of two times, where a time that is not a number counts as none.
double later(double a, double b)
{
    if (std::isnan(a)) return b;
    if (std::isnan(b)) return a;
    return std::max(a, b);
}

}  // namespace

double take_length_ms(const Recording& take, const std::vector<Hit>& hits)
{
    double length = take.elapsed_ms;
    if (!take.events.empty()) length = later(length, take.events.back().t_ms);
    // Hits are in the total order of floats, which puts any NaN last.
    for (auto h = hits.rbegin(); h != hits.rend(); ++h) {
        if (std::isnan(h->t_ms)) continue;
        length = later(length, h->t_ms);
        break;
    }
    return length;
}

namespace {

// Half-open index range of the hits with lo <= t <= hi.
template <typename T>
std::pair<size_t, size_t> hits_between(const std::vector<T>& hits, double lo, double hi)
{
    const auto first = std::lower_bound(hits.begin(), hits.end(), lo, [](const T& h, double t) { return h.t_ms < t; });
    const auto last = std::upper_bound(first, hits.end(), hi, [](double t, const T& h) { return t < h.t_ms; });
    return {static_cast<size_t>(first - hits.begin()), static_cast<size_t>(last - hits.begin())};
}

ExtraCause extra_cause(const std::vector<Flag>& flags)
{
    auto has = [&](FlagKind kind) {
        return std::any_of(flags.begin(), flags.end(), [&](const Flag& f) { return f.kind == kind; });
    };
    if (has(FlagKind::Double)) return ExtraCause::DoubleTrigger;
    if (has(FlagKind::ZoneDouble)) return ExtraCause::ZoneDoubleHit;
    if (has(FlagKind::Crosstalk)) return ExtraCause::CrosstalkHit;
    return ExtraCause::ExtraStroke;
}

// Hit minus the nearer of the considered notes around it (the earlier on a tie); 0 when there is none.
double delta_to_nearest(std::span<const double> note_ms, double hit_ms)
{
    const auto after = std::lower_bound(note_ms.begin(), note_ms.end(), hit_ms);
    const bool has_after = after != note_ms.end();
    const bool has_before = after != note_ms.begin();
    if (!has_after && !has_before) return 0.0;
    if (!has_after) return hit_ms - *(after - 1);
    if (!has_before) return hit_ms - *after;
    const double before = *(after - 1);
    return hit_ms - before <= *after - hit_ms ? hit_ms - before : hit_ms - *after;
}

}  // namespace

HitWindow effective_window(const Settings& settings)
{
    return hit_window_for_game(settings);
}

Result<SongCheckResult> run_song_check(const Chart& chart, const Recording& take, const Settings& settings,
                                       const std::optional<SongRange>& range)
{
    const std::vector<ChartNote> notes = playable_notes(chart, settings);
    if (notes.empty()) return make_error("No playable notes on this difficulty.");
    const HitWindow window = effective_window(settings);
    const bool pro = settings.pro_drums;
    const NoteTable table(settings);

    const std::vector<Hit> take_hits = hits_of_recording(take);
    const double take_length = take_length_ms(take, take_hits);
    const double align_start = range ? range->start_ms : 0.0;
    const double align_end = range ? range->end_ms : take_length;
    if (!std::isfinite(align_start) || !std::isfinite(align_end) || !(align_start < align_end))
        return make_error("Start must be earlier than end.");

    std::vector<LaneHit> bound;
    for (const Hit& h : take_hits) {
        if (!(align_start <= h.t_ms && h.t_ms <= align_end)) continue;  // a time that is not a number is in no range
        if (table.below_threshold(h) || !table.bound(h.note)) continue;
        bound.push_back(LaneHit{h.t_ms, *table[h.note].lane});
    }
    if (bound.size() < kMinBoundHits)
        return make_error(
            "Include at least five bound hits above the velocity threshold. Widen the range or check Bindings.");

    const Result<double> coarse = coarse_offset(bound, notes);
    if (!coarse.ok()) return Err{coarse.error()};
    const double offset = fine_offset(bound, notes, coarse.value(), pro);

    SongCheckResult result;
    result.offset_ms = offset;
    result.manual_range = range.has_value();
    std::vector<double> shifted(notes.size());
    for (size_t i = 0; i < notes.size(); ++i) shifted[i] = notes[i].t_ms + offset;

    double start = 0.0;
    double end = 0.0;
    std::vector<size_t> considered;  // indexes into notes
    if (range) {
        start = range->start_ms;
        end = range->end_ms;
        for (size_t i = 0; i < notes.size(); ++i)
            if (start <= shifted[i] && shifted[i] <= end) considered.push_back(i);
    } else {
        start = std::max(shifted.front() - window.early, 0.0);
        end = std::min(shifted.back() + window.late, take_length);
        // A note counts while its window overlaps the take, even if it lies just outside the range.
        for (size_t i = 0; i < notes.size(); ++i) {
            const double t = shifted[i];
            if ((start <= t && t <= end) || (-window.late <= t && t <= take_length + window.early))
                considered.push_back(i);
        }
    }
    if (start > end || considered.empty()) return make_error("No chart notes in this range. Adjust the start and end.");
    result.range_start_ms = start;
    result.range_end_ms = end;
    result.notes_in_span = considered.size();

    Recording part;
    for (const MidiEv& ev : take.events)
        if (start <= ev.t_ms && ev.t_ms <= end) part.events.push_back(ev);
    result.analysis = analyze_take(part, settings, table);
    const AnalysisResult& analysis = result.analysis;
    result.hits_excluded = take_hits.size() - analysis.hits.size();

    const size_t hit_count = analysis.hits.size();
    std::vector<ScoredHit> hits(hit_count);
    for (size_t k = 0; k < hit_count; ++k) {
        const Hit& h = analysis.hits[k];
        hits[k] = ScoredHit{h.t_ms, table[h.note].lane, table.below_threshold(h), has_pair_flag(analysis.flags[k])};
    }
    std::vector<PlacedNote> placed(considered.size());
    std::vector<double> placed_ms(considered.size());
    for (size_t i = 0; i < considered.size(); ++i) {
        placed[i] = PlacedNote{shifted[considered[i]], notes[considered[i]].lane};
        placed_ms[i] = placed[i].t_ms;
    }

    // Matching.
    std::vector<bool> used(hit_count, false);
    std::vector<bool> note_matched(considered.size(), false);
    result.hit_links.assign(hit_count, HitLink{});
    std::vector<double> deltas;
    for (const MatchedPair& pair : match_notes(placed, hits, window, pro)) {
        const double delta = hits[pair.hit].t_ms - placed[pair.note].t_ms;
        note_matched[pair.note] = true;
        used[pair.hit] = true;
        result.hit_links[pair.hit] = HitLink{true, delta};
        deltas.push_back(delta);
    }
    result.matched = deltas.size();

    // Misses, each explained by at most one hit in its window.
    std::vector<size_t> miss_note;  // placed index of each miss
    for (size_t i = 0; i < placed.size(); ++i) {
        if (note_matched[i]) continue;
        const PlacedNote& note = placed[i];
        std::optional<MissCandidate> best;
        const auto [first, last] = hits_between(analysis.hits, note.t_ms - window.early, note.t_ms + window.late);
        for (size_t k = first; k < last; ++k) {
            if (used[k]) continue;
            const std::optional<MissCandidate> c = miss_cause_for_hit(k, note.lane, note.t_ms, table, pro, analysis);
            if (c && (!best || c->rank < best->rank || (c->rank == best->rank && c->distance < best->distance)))
                best = c;
        }
        MissRecord miss{notes[considered[i]]};
        if (best) {
            used[best->hit] = true;
            miss.cause = best->cause;
            miss.hit_note = best->hit_note;
            miss.hit_velocity = best->hit_velocity;
            if (best->cause == MissCause::WrongLane)
                result.mistakes.push_back(PossibleMistake{best->hit, MistakeKind::WrongLane, note.lane, 0.0});
        }
        result.misses.push_back(miss);
        miss_note.push_back(i);
    }

    // Strokes of the right lane just outside the window turn "no stroke" into a timing miss,
    // the closest pairs first.
    struct Near {
        size_t miss;
        size_t hit;
        double distance;
    };
    std::vector<Near> near;
    for (size_t m = 0; m < result.misses.size(); ++m) {
        if (result.misses[m].cause != MissCause::NoStroke) continue;
        const PlacedNote& note = placed[miss_note[m]];
        const double c = note.t_ms;
        const auto [first, last] = hits_between(analysis.hits, c - window.early - std::min(window.early, kTimingReachMs),
                                                c + window.late + std::min(window.late, kTimingReachMs));
        for (size_t k = first; k < last; ++k) {
            const ScoredHit& h = hits[k];
            if (used[k] || h.flagged || h.below_threshold || !h.lane || !same_kind(*h.lane, note.lane, pro)) continue;
            const bool outside = h.t_ms < c ? c - h.t_ms > window.early : h.t_ms - c > window.late;
            if (outside) near.push_back(Near{m, k, std::fabs(h.t_ms - c)});
        }
    }
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    for (const Near& n : near) {
        MissRecord& miss = result.misses[n.miss];
        if (used[n.hit] || miss.cause != MissCause::NoStroke) continue;
        const double delta = hits[n.hit].t_ms - placed[miss_note[n.miss]].t_ms;
        used[n.hit] = true;
        miss.cause = MissCause::OutsideWindow;
        miss.delta_ms = delta;
        result.mistakes.push_back(PossibleMistake{n.hit, MistakeKind::Timing, Lane::Kick, delta});
        result.hit_links[n.hit] = HitLink{true, delta};
    }

    // Whatever bound hit is left over was not asked for by the chart.
    for (size_t k = 0; k < hit_count; ++k) {
        if (used[k] || hits[k].below_threshold || !hits[k].lane) continue;
        const ExtraCause cause = extra_cause(analysis.flags[k]);
        result.extras.push_back(ExtraHit{k, cause});
        if (cause == ExtraCause::ExtraStroke)
            result.mistakes.push_back(
                PossibleMistake{k, MistakeKind::Extra, Lane::Kick, delta_to_nearest(placed_ms, hits[k].t_ms)});
    }

    std::stable_sort(result.mistakes.begin(), result.mistakes.end(),
                     [](const PossibleMistake& a, const PossibleMistake& b) { return a.hit < b.hit; });
    if (!deltas.empty()) {
        double sum = 0.0;
        for (double d : deltas) sum += d;
        const double mean = sum / static_cast<double>(deltas.size());
        double squares = 0.0;
        for (double d : deltas) squares += (d - mean) * (d - mean);
        result.timing_mean_ms = mean;
        result.timing_sd_ms = std::sqrt(squares / static_cast<double>(deltas.size()));
    }

    std::vector<bool> kept_matched(notes.size(), false);
    for (size_t i = 0; i < considered.size(); ++i) kept_matched[considered[i]] = note_matched[i];
    result.aligned_notes.reserve(notes.size());
    for (size_t i = 0; i < notes.size(); ++i)
        result.aligned_notes.push_back(AlignedNote{shifted[i], notes[i].lane, kept_matched[i]});
    return result;
}

}  // namespace stickwise
