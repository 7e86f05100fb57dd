// How brightly each drawn pad shines.
#include "app/live/kit/kit_light.h"

#include <algorithm>

#include <fmt/format.h>

#include "model/bindings.h"
#include "model/drum.h"

namespace stickwise {

namespace {

// Turns the live counts into light for one pad: pad_hit picks the hit, seconds_since gives its
// age, pad_strength fades it, and pad_fill and pad_radius add the hover. The functions keep no
// state and take the time from the caller.
constexpr double kFadeSeconds = 0.36;
constexpr double kReducedSeconds = 0.18;
// Longer than the fade, so pad_fading still asks for a frame after the strength has reached 0 and
// the pad is drawn once more without light.
constexpr double kRepaintSeconds = 0.4;

}  // namespace

PadHit pad_hit(const LiveMonitor& live, const DrawnPad& pad)
{
    // Pieces are compared, not note numbers, so several notes can light one drawn pad.
    const Pad piece = drum_note(pad.note).pad;
    PadHit hit;
    for (const auto& [note, stats] : live.notes) {
        if (drum_note(note).pad != piece) continue;
        // Notes come in rising order, so an equal instant goes to the higher note.
        if (!hit.note || stats.last_hit >= hit.at) hit = {note, stats.velocity, stats.last_hit};
    }
    // A counted note of the piece keeps the preview out however old its hit is, until the counts
    // are cleared or the note is forgotten.
    if (!hit.note && live.preview && live.preview->note == pad.note)
        hit = {live.preview->note, live.preview->velocity, live.preview->at};
    return hit;
}

uint8_t shown_note(const PadHit& hit, const DrawnPad& pad)
{
    return hit.note.value_or(pad.note);
}

double seconds_since(const PadHit& hit, SteadyTime now)
{
    // A negative age would push the fade in pad_strength above 1.
    if (now < hit.at) return 0.0;
    return std::chrono::duration<double>(now - hit.at).count();
}

float pad_strength(std::optional<double> t_s, bool reduce_motion)
{
    if (!t_s) return 0.0f;
    if (reduce_motion) return *t_s < kReducedSeconds ? 0.4f : 0.0f;
    // At 0.18 s this is 0.5, squared to 0.25. Without the lower bound the square would grow again
    // after the fade has ended.
    const double c = std::max(0.0, 1.0 - *t_s / kFadeSeconds);
    return static_cast<float>(c * c);
}

bool pad_fading(const PadHit& hit, SteadyTime now)
{
    return hit.note && seconds_since(hit, now) < kRepaintSeconds;
}

float pad_fill(float hover, float strength)
{
    return std::min(1.0f, 0.22f * hover + strength);
}

float pad_radius(float base_px, float hover, float strength, bool reduce_motion)
{
    if (reduce_motion) return base_px;
    // Full hover and full light give a factor of 1.049, so 50 px becomes 52.45.
    return base_px * (1.0f + 0.014f * hover + 0.035f * strength);
}


std::string kit_header_text(const LiveMonitor& live, bool preview_mode)
{
    if (preview_mode) return "Click a pad to preview";
    uint64_t hits = 0;
    for (const auto& entry : live.notes) hits += entry.second.hits;
    return fmt::format("{} hits", hits);
}

std::string pad_hover_text(const Settings& settings, uint8_t note, bool preview_mode)
{
    const std::optional<Lane> lane = lane_for_note(settings, note);
    return fmt::format("{}  ·  {}\n{}", note_display_name(settings, note), lane ? lane_display(*lane) : "Unbound",
                       preview_mode ? "Preview only. Click nearer the center for a stronger hit."
                                    : "See MIDI activity for individual zones.");
}

}  // namespace stickwise
