// Which lanes count as the same drum for the song check, with and without pro drums.
#pragma once

#include "model/drum.h"

namespace stickwise {

// With pro drums a cymbal and a tom of one colour are different drums; without, only the colour counts.
inline bool same_kind(Lane a, Lane b, bool pro_drums)
{
    return pro_drums ? a == b : lane_color_family(a) == lane_color_family(b);
}

// The lane whose table a chart note is matched in: without pro drums a cymbal joins the tom of its colour.
inline Lane match_group(Lane lane, bool pro_drums)
{
    if (pro_drums) return lane;
    switch (lane) {
        case Lane::YellowCym: return Lane::YellowTom;
        case Lane::BlueCym: return Lane::BlueTom;
        case Lane::GreenCym: return Lane::GreenTom;
        default: return lane;
    }
}

// A small index for a lane's kind, for tables kept per kind.
inline size_t kind_index(Lane lane, bool pro_drums)
{
    return pro_drums ? static_cast<size_t>(lane) : static_cast<size_t>(lane_color_family(lane));
}

inline constexpr size_t kKindIndexCount = kLaneCount;

}  // namespace stickwise
