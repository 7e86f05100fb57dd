// The song check, step by step: scale and align, range, bound hits and analysis, matching, misses with
// causes, timing, extras, possible mistakes and statistics. `run_song_check` at the end is the recipe.
#include "chart/scoring/song_check.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <string_view>

#include <fmt/format.h>

#include "chart/scoring/alignment.h"
#include "chart/scoring/lane_kind.h"
#include "chart/scoring/matching.h"
#include "model/note_table.h"

namespace stickwise {
namespace {

constexpr double kMinSpeedPct = 10.0;
constexpr double kMaxSpeedPct = 400.0;
constexpr size_t kMinBoundHits = 5;
constexpr std::array<std::string_view, 6> kCountWords = {"zero", "one", "two", "three", "four", "five"};
static_assert(kMinBoundHits < kCountWords.size());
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

ExtraCause extra_cause(std::span<const Flag> flags)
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

// Step 1: the chart notes kept, at the song speed; and the take's hits and length.
struct Inputs {
    std::vector<ChartNote> notes;
    std::vector<Hit> take_hits;
    double take_length = 0.0;
};

// Steps 4 and 5: the bound hits inside the range the alignment looks at.
Result<std::vector<LaneHit>> bound_hits(const Inputs& in, const NoteTable& table, const std::optional<SongRange>& range)
{
    const double start = range ? range->start_ms : 0.0;
    const double end = range ? range->end_ms : in.take_length;
    if (!std::isfinite(start) || !std::isfinite(end) || !(start < end))
        return make_error("Start must be earlier than end.");
    std::vector<LaneHit> bound;
    for (const Hit& h : in.take_hits) {
        if (!(start <= h.t_ms && h.t_ms <= end)) continue;  // a time that is not a number is in no range
        if (table.below_threshold(h) || !table.bound(h.note)) continue;
        bound.push_back(LaneHit{h.t_ms, *table[h.note].lane});
    }
    if (bound.size() < kMinBoundHits)
        return make_error(fmt::format(
            "Include at least {} bound hits above the velocity threshold. Widen the range or check Bindings.",
            kCountWords[kMinBoundHits]));
    return bound;
}

// Steps 6 and 7: take time minus chart time.
Result<double> align(std::span<const LaneHit> bound, std::span<const ChartNote> notes, bool pro)
{
    const Result<double> coarse = coarse_offset(bound, notes);
    if (!coarse.ok()) return Err{coarse.error()};
    return fine_offset(bound, notes, coarse.value(), pro);
}

// Step 8: the song range and the chart notes it considers.
struct Span {
    double start = 0.0;
    double end = 0.0;
    std::vector<size_t> considered;  // indexes into the notes
};

Result<Span> song_span(std::span<const double> shifted, const std::optional<SongRange>& range, HitWindow window,
                       double take_length)
{
    Span span;
    if (range) {
        span.start = range->start_ms;
        span.end = range->end_ms;
        for (size_t i = 0; i < shifted.size(); ++i)
            if (span.start <= shifted[i] && shifted[i] <= span.end) span.considered.push_back(i);
    } else {
        span.start = std::max(shifted.front() - window.early, 0.0);
        span.end = std::min(shifted.back() + window.late, take_length);
        // A note counts while its window overlaps the take, even if it lies just outside the range.
        for (size_t i = 0; i < shifted.size(); ++i) {
            const double t = shifted[i];
            if ((span.start <= t && t <= span.end) || (-window.late <= t && t <= take_length + window.early))
                span.considered.push_back(i);
        }
    }
    if (span.start > span.end || span.considered.empty())
        return make_error("No chart notes in this range. Adjust the start and end.");
    return span;
}

// Step 9: the analysis of the events inside the range.
AnalysisResult analyse_span(const Recording& take, const Span& span, const Settings& settings, const NoteTable& table)
{
    Recording part;
    for (const MidiEv& ev : take.events)
        if (span.start <= ev.t_ms && ev.t_ms <= span.end) part.events.push_back(ev);
    return analyze_take(part, settings, table);
}

// What the scoring steps share: the considered notes in take time and the analysed hits, with the
// hits each step has used up.
struct Board {
    std::vector<PlacedNote> placed;
    std::vector<double> placed_ms;
    std::vector<size_t> chart_index;  // of each placed note, into the kept notes
    std::vector<ScoredHit> hits;
    std::vector<bool> used;
    HitWindow window;
    bool pro = true;
};

Board board(const Span& span, std::span<const ChartNote> notes, std::span<const double> shifted,
            const AnalysisResult& analysis, const NoteTable& table, HitWindow window, bool pro)
{
    Board b;
    b.window = window;
    b.pro = pro;
    for (size_t i : span.considered) {
        b.placed.push_back(PlacedNote{shifted[i], notes[i].lane});
        b.placed_ms.push_back(shifted[i]);
        b.chart_index.push_back(i);
    }
    for (size_t k = 0; k < analysis.hits.size(); ++k) {
        const Hit& h = analysis.hits[k];
        b.hits.push_back(ScoredHit{h.t_ms, table[h.note].lane, table.below_threshold(h), has_pair_flag(analysis.flags[k])});
    }
    b.used.assign(b.hits.size(), false);
    return b;
}

// Step 10: which placed notes matched, and the deltas of the matched pairs.
std::vector<bool> match(Board& b, std::vector<HitLink>& links, std::vector<double>& deltas)
{
    std::vector<bool> matched(b.placed.size(), false);
    for (const MatchedPair& pair : match_notes(b.placed, b.hits, b.window, b.pro)) {
        const double delta = b.hits[pair.hit].t_ms - b.placed[pair.note].t_ms;
        matched[pair.note] = true;
        b.used[pair.hit] = true;
        links[pair.hit] = HitLink{true, delta};
        deltas.push_back(delta);
    }
    return matched;
}

// Step 11: each unmatched note, explained by at most one unused hit in its window.
struct Miss {
    MissRecord record;
    size_t placed = 0;
};

std::vector<Miss> explain_misses(Board& b, const std::vector<bool>& matched, std::span<const ChartNote> notes,
                                 const AnalysisResult& analysis, const NoteTable& table,
                                 std::vector<PossibleMistake>& mistakes)
{
    std::vector<Miss> misses;
    for (size_t i = 0; i < b.placed.size(); ++i) {
        if (matched[i]) continue;
        const PlacedNote& note = b.placed[i];
        std::optional<MissCandidate> best;
        const auto [first, last] = hits_between(analysis.hits, note.t_ms - b.window.early, note.t_ms + b.window.late);
        for (size_t k = first; k < last; ++k) {
            if (b.used[k]) continue;
            const std::optional<MissCandidate> c = miss_cause_for_hit(k, note.lane, note.t_ms, table, b.pro, analysis);
            if (c && (!best || c->rank < best->rank || (c->rank == best->rank && c->distance < best->distance)))
                best = c;
        }
        MissRecord miss{notes[b.chart_index[i]]};
        if (best) {
            b.used[best->hit] = true;
            miss.cause = best->cause;
            miss.hit_note = best->hit_note;
            miss.hit_velocity = best->hit_velocity;
            if (best->cause == MissCause::WrongLane)
                mistakes.push_back(PossibleMistake{best->hit, MistakeKind::WrongLane, note.lane, 0.0});
        }
        misses.push_back(Miss{miss, i});
    }
    return misses;
}

// Step 12: strokes of the right lane just outside the window turn "no stroke" into a timing miss,
// the closest pairs first.
void timing_pass(Board& b, std::vector<Miss>& misses, const AnalysisResult& analysis, std::vector<HitLink>& links,
                 std::vector<PossibleMistake>& mistakes)
{
    struct Near {
        size_t miss;
        size_t hit;
        double distance;
    };
    const HitWindow w = b.window;
    std::vector<Near> near;
    for (size_t m = 0; m < misses.size(); ++m) {
        if (misses[m].record.cause != MissCause::NoStroke) continue;
        const PlacedNote& note = b.placed[misses[m].placed];
        const double c = note.t_ms;
        const auto [first, last] = hits_between(analysis.hits, c - w.early - std::min(w.early, kTimingReachMs),
                                                c + w.late + std::min(w.late, kTimingReachMs));
        for (size_t k = first; k < last; ++k) {
            const ScoredHit& h = b.hits[k];
            if (b.used[k] || h.flagged || h.below_threshold || !h.lane || !same_kind(*h.lane, note.lane, b.pro)) continue;
            const bool outside = h.t_ms < c ? c - h.t_ms > w.early : h.t_ms - c > w.late;
            if (outside) near.push_back(Near{m, k, std::fabs(h.t_ms - c)});
        }
    }
    std::stable_sort(near.begin(), near.end(), [](const Near& a, const Near& b) { return a.distance < b.distance; });
    for (const Near& n : near) {
        MissRecord& miss = misses[n.miss].record;
        if (b.used[n.hit] || miss.cause != MissCause::NoStroke) continue;
        const double delta = b.hits[n.hit].t_ms - b.placed[misses[n.miss].placed].t_ms;
        b.used[n.hit] = true;
        miss.cause = MissCause::OutsideWindow;
        miss.delta_ms = delta;
        mistakes.push_back(PossibleMistake{n.hit, MistakeKind::Timing, std::nullopt, delta});
        links[n.hit] = HitLink{true, delta};
    }
}

// Step 13: whatever bound hit is left over was not asked for by the chart.
std::vector<ExtraHit> extra_hits(const Board& b, const AnalysisResult& analysis, std::vector<PossibleMistake>& mistakes)
{
    std::vector<ExtraHit> extras;
    for (size_t k = 0; k < b.hits.size(); ++k) {
        if (b.used[k] || b.hits[k].below_threshold || !b.hits[k].lane) continue;
        const ExtraCause cause = extra_cause(analysis.flags[k]);
        extras.push_back(ExtraHit{k, cause});
        if (cause == ExtraCause::ExtraStroke)
            mistakes.push_back(
                PossibleMistake{k, MistakeKind::Extra, std::nullopt, delta_to_nearest(b.placed_ms, b.hits[k].t_ms)});
    }
    return extras;
}

// Step 14: mean and population standard deviation of the matched deltas; 0 and 0 without any.
std::pair<double, double> timing_statistics(std::span<const double> deltas)
{
    if (deltas.empty()) return {0.0, 0.0};
    double sum = 0.0;
    for (double d : deltas) sum += d;
    const double mean = sum / static_cast<double>(deltas.size());
    double squares = 0.0;
    for (double d : deltas) squares += (d - mean) * (d - mean);
    return {mean, std::sqrt(squares / static_cast<double>(deltas.size()))};
}

std::vector<AlignedNote> aligned_notes(const Board& b, const std::vector<bool>& matched,
                                       std::span<const ChartNote> notes, std::span<const double> shifted)
{
    std::vector<bool> kept_matched(notes.size(), false);
    for (size_t i = 0; i < b.placed.size(); ++i) kept_matched[b.chart_index[i]] = matched[i];
    std::vector<AlignedNote> out;
    out.reserve(notes.size());
    for (size_t i = 0; i < notes.size(); ++i) out.push_back(AlignedNote{shifted[i], notes[i].lane, kept_matched[i]});
    return out;
}

}  // namespace

// The game's window either side of a chart note: the game's base or the user's own entry, each
// side clamped to 10-250 ms (the rule lives with the bindings).
HitWindow effective_window(const Settings& settings)
{
    return hit_window_for_game(settings);
}

Result<SongCheckResult> run_song_check(const Chart& chart, const Recording& take, const Settings& settings,
                                       const std::optional<SongRange>& range)
{
    Inputs in;
    in.notes = playable_notes(chart, settings);
    if (in.notes.empty()) return make_error("No playable notes on this difficulty.");
    const HitWindow window = effective_window(settings);
    const bool pro = settings.pro_drums;
    const NoteTable table(settings);
    in.take_hits = hits_of_recording(take);
    in.take_length = take_length_ms(take, in.take_hits);

    const Result<std::vector<LaneHit>> bound = bound_hits(in, table, range);
    if (!bound.ok()) return Err{bound.error()};
    const Result<double> offset = align(bound.value(), in.notes, pro);
    if (!offset.ok()) return Err{offset.error()};
    std::vector<double> shifted(in.notes.size());
    for (size_t i = 0; i < in.notes.size(); ++i) shifted[i] = in.notes[i].t_ms + offset.value();
    const Result<Span> span = song_span(shifted, range, window, in.take_length);
    if (!span.ok()) return Err{span.error()};

    SongCheckResult result;
    result.offset_ms = offset.value();
    result.manual_range = range.has_value();
    result.range_start_ms = span.value().start;
    result.range_end_ms = span.value().end;
    result.notes_in_span = span.value().considered.size();
    result.analysis = analyse_span(take, span.value(), settings, table);
    const AnalysisResult& analysis = result.analysis;
    result.hits_excluded = in.take_hits.size() - analysis.hits.size();
    result.hit_links.assign(analysis.hits.size(), HitLink{});

    Board b = board(span.value(), in.notes, shifted, analysis, table, window, pro);
    std::vector<double> deltas;
    const std::vector<bool> matched = match(b, result.hit_links, deltas);
    result.matched = deltas.size();
    std::vector<Miss> misses = explain_misses(b, matched, in.notes, analysis, table, result.mistakes);
    timing_pass(b, misses, analysis, result.hit_links, result.mistakes);
    for (const Miss& m : misses) result.misses.push_back(m.record);
    result.extras = extra_hits(b, analysis, result.mistakes);

    std::stable_sort(result.mistakes.begin(), result.mistakes.end(),
                     [](const PossibleMistake& a, const PossibleMistake& b) { return a.hit < b.hit; });
    std::tie(result.timing_mean_ms, result.timing_sd_ms) = timing_statistics(deltas);
    result.aligned_notes = aligned_notes(b, matched, in.notes, shifted);
    return result;
}

}  // namespace stickwise
