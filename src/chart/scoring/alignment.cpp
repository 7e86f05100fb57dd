// Coarse offset by a histogram of votes, then a fine offset from the residuals near it.
#include "chart/scoring/alignment.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "chart/scoring/lane_kind.h"

namespace stickwise {
namespace {

constexpr double kMaxBins = 2'000'000.0;
constexpr double kMinBinMs = 10.0;
constexpr size_t kMaxSampledHits = 480;
constexpr uint32_t kMinWindowVotes = 3;
constexpr double kFineReachMs = 40.0;
constexpr size_t kFamilyCount = 6;

// std::round without the library call, for the hot loop of votes; |x| stays far below 2^62.
int64_t round_half_away(double x)
{
    const auto whole = static_cast<int64_t>(x);
    const double fraction = x - static_cast<double>(whole);  // exact
    if (fraction >= 0.5) return whole + 1;
    if (fraction <= -0.5) return whole - 1;
    return whole;
}

// One hit's votes, one for each note of its family: the bin of the hit minus the note, counted
// from `lo` in bins of `w`, one bin of margin on each side.
void vote(double hit_ms, std::span<const double> note_ms, double lo, double w, std::vector<uint32_t>& counts)
{
    const int64_t last_slot = static_cast<int64_t>(counts.size()) - 1;
    size_t i = 0;
#if defined(__SSE2__)
    // Two notes at a time, and the rounding without a branch: with times in fractions of a
    // millisecond which side of one half a quotient falls is a coin toss the predictor loses.
    // The same quotients and the same rounding as below for every bin that fits in 32 bits; a
    // quotient that does not comes out as INT32_MIN, give or take one, and misses the counters.
    const __m128d hit = _mm_set1_pd(hit_ms);
    const __m128d lo2 = _mm_set1_pd(lo);
    const __m128d w2 = _mm_set1_pd(w);
    const __m128d half = _mm_set1_pd(0.5);
    const __m128d minus_half = _mm_set1_pd(-0.5);
    for (; i + 2 <= note_ms.size(); i += 2) {
        const __m128d q = _mm_div_pd(_mm_sub_pd(_mm_sub_pd(hit, _mm_loadu_pd(&note_ms[i])), lo2), w2);
        const __m128i whole = _mm_cvttpd_epi32(q);
        const __m128d fraction = _mm_sub_pd(q, _mm_cvtepi32_pd(whole));
        // The comparisons give all ones (-1) in each 64-bit lane where they hold; keep their low halves.
        const __m128i up = _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmpge_pd(fraction, half)), _MM_SHUFFLE(3, 3, 2, 0));
        const __m128i down =
            _mm_shuffle_epi32(_mm_castpd_si128(_mm_cmple_pd(fraction, minus_half)), _MM_SHUFFLE(3, 3, 2, 0));
        alignas(16) int32_t rounded[4];
        _mm_store_si128(reinterpret_cast<__m128i*>(rounded), _mm_add_epi32(_mm_sub_epi32(whole, up), down));
        for (int lane = 0; lane < 2; ++lane) {
            const int64_t slot = int64_t{rounded[lane]} + 1;
            if (slot >= 0 && slot <= last_slot) ++counts[static_cast<size_t>(slot)];
        }
    }
#endif
    for (; i < note_ms.size(); ++i) {
        const int64_t slot = round_half_away((hit_ms - note_ms[i] - lo) / w) + 1;
        if (slot >= 0 && slot <= last_slot) ++counts[static_cast<size_t>(slot)];
    }
}

}  // namespace

Result<double> coarse_offset(std::span<const LaneHit> hits, std::span<const ChartNote> notes)
{
    assert(!hits.empty() && !notes.empty());
    std::array<std::vector<double>, kFamilyCount> family_times;
    for (const ChartNote& n : notes) family_times[static_cast<size_t>(lane_color_family(n.lane))].push_back(n.t_ms);

    const double lo = hits.front().t_ms - notes.back().t_ms;
    const double hi = hits.back().t_ms - notes.front().t_ms;
    const double span = hi - lo;
    if (!std::isfinite(lo) || !std::isfinite(hi) || !std::isfinite(span))
        return make_error("Invalid time in the chart or recording.");

    // The bins widen with the span so that the counters never pass about two million.
    const double w = std::max(span / kMaxBins, kMinBinMs);
    const size_t n = static_cast<size_t>(std::ceil(std::max(span, 0.0) / w));
    std::vector<uint32_t> counts(n + 3, 0);
    const uint64_t count = hits.size();
    const uint64_t k = std::min<uint64_t>(count, kMaxSampledHits);
    for (uint64_t j = 0; j < k; ++j) {
        const uint64_t index = k == 1 ? 0 : j * (count - 1) / (k - 1);
        const LaneHit& hit = hits[index];
        vote(hit.t_ms, family_times[static_cast<size_t>(lane_color_family(hit.lane))], lo, w, counts);
    }

    uint64_t best_sum = 0;
    uint32_t best_centre = 0;
    double best_offset = 0.0;
    for (size_t i = 0; i <= n; ++i) {
        const uint64_t sum = uint64_t{counts[i]} + counts[i + 1] + counts[i + 2];
        const uint32_t centre = counts[i + 1];
        const double offset = lo + static_cast<double>(i) * w;
        const bool better = sum > best_sum || (sum == best_sum && centre > best_centre) ||
                            (sum == best_sum && centre == best_centre && std::fabs(offset) < std::fabs(best_offset));
        if (better) {
            best_sum = sum;
            best_centre = centre;
            best_offset = offset;
        }
    }
    if (best_sum < kMinWindowVotes)
        return make_error("Too few matching notes to align. Check the chart, speed, range and bindings.");
    return best_offset;
}

double fine_offset(std::span<const LaneHit> hits, std::span<const ChartNote> notes, double coarse, bool pro_drums)
{
    std::array<std::vector<double>, kKindIndexCount> kind_times;
    for (const ChartNote& n : notes) kind_times[kind_index(n.lane, pro_drums)].push_back(n.t_ms);

    // The hits come in time order, so each kind's first note at or after the hit only moves forward.
    std::array<size_t, kKindIndexCount> next{};
    std::vector<double> residuals;
    for (const LaneHit& hit : hits) {
        const double p = hit.t_ms - coarse;
        const size_t kind = kind_index(hit.lane, pro_drums);
        const std::vector<double>& times = kind_times[kind];
        size_t& i = next[kind];
        while (i < times.size() && times[i] < p) ++i;
        const auto at = times.begin() + static_cast<std::ptrdiff_t>(i);
        const double* nearest = nullptr;
        // The earlier note wins an equal distance, so look below p first.
        if (at != times.begin() && *(at - 1) >= p - kFineReachMs) nearest = &*(at - 1);
        if (at != times.end() && *at <= p + kFineReachMs && (!nearest || *at - p < p - *nearest)) nearest = &*at;
        if (nearest) residuals.push_back(hit.t_ms - *nearest);
    }
    if (residuals.size() <= 2) return coarse;
    const auto mid = residuals.begin() + static_cast<std::ptrdiff_t>(residuals.size() / 2);
    std::nth_element(residuals.begin(), mid, residuals.end());
    return *mid;
}

}  // namespace stickwise
