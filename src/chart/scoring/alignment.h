// Finding the offset between a take and a chart from the strokes alone.
#pragma once

#include <span>

#include "chart/chart.h"
#include "model/drum.h"
#include "base/result.h"

namespace stickwise {

// A bound hit as the alignment sees it.
struct LaneHit {
    double t_ms = 0.0;
    Lane lane = Lane::Kick;
};

// Take time minus chart time, to about one bin (10 ms or wider on very long spans): the peak of a
// histogram of hit-minus-note offsets, voted within each colour family. `hits` and `notes` are
// sorted by time; at least one of each. Fails with the song check's invalid-time or too-few texts.
Result<double> coarse_offset(std::span<const LaneHit> hits, std::span<const ChartNote> notes);

// The upper median of the residuals of the hits that land within 40 ms of a note of their kind
// once shifted by `coarse`; `coarse` itself when 2 or fewer do.
double fine_offset(std::span<const LaneHit> hits, std::span<const ChartNote> notes, double coarse, bool pro_drums);

}  // namespace stickwise
