// Coarse offset by a histogram of votes, then a fine offset from the residuals near it.
#include "chart/scoring/alignment.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <cmath>
#include <cstdint>
#include <vector>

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
    const int64_t last_slot = static_cast<int64_t>(counts.size()) - 1;

    const uint64_t count = hits.size();
    const uint64_t k = std::min<uint64_t>(count, kMaxSampledHits);
    for (uint64_t j = 0; j < k; ++j) {
        const uint64_t index = k == 1 ? 0 : j * (count - 1) / (k - 1);
        const LaneHit& hit = hits[index];
        for (double t : family_times[static_cast<size_t>(lane_color_family(hit.lane))]) {
            const int64_t slot = round_half_away((hit.t_ms - t - lo) / w) + 1;
            if (slot >= 0 && slot <= last_slot) ++counts[static_cast<size_t>(slot)];
        }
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
