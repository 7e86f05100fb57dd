// How brightly each drawn pad shines: which hit lights it, how that fades, and the hover on top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "app/live/live_monitor.h"
#include "app/live/kit/kit_layout.h"
#include "model/settings.h"

namespace stickwise {

// What lights a pad this frame: its latest hit among the notes of its pad, else the preview of its
// own note, else nothing (velocity 0).
struct PadHit {
    std::optional<uint8_t> note;
    uint8_t velocity = 0;
    SteadyTime at{};
};
PadHit pad_hit(const LiveMonitor& live, const DrawnPad& pad);

// The note the pad's colour and hover text follow: the lit note, else the pad's own.
uint8_t shown_note(const PadHit& hit, const DrawnPad& pad);

// Seconds since the hit, 0 for one that lies ahead.
double seconds_since(const PadHit& hit, SteadyTime now);

// Light strength 0..1, `t_s` seconds after the hit: a quadratic fade over 0.36 s, or a steady 0.4
// for 0.18 s with reduced motion.
float pad_strength(std::optional<double> t_s, bool reduce_motion);

// Whether a pad still fades and wants the next frame soon.
bool pad_fading(const PadHit& hit, SteadyTime now);

// The pad's fill amount from its hover `h` and strength `c`.
float pad_fill(float hover, float strength);

// The drawn radius: grows a little with hover and light, unless motion is reduced.
float pad_radius(float base_px, float hover, float strength, bool reduce_motion);


// The kit card's header on the right: the preview hint, or the hits counted so far.
std::string kit_header_text(const LiveMonitor& live, bool preview_mode);

// A pad's hover text: the shown note, its lane, and what a click does.
std::string pad_hover_text(const Settings& settings, uint8_t note, bool preview_mode);

}  // namespace stickwise
