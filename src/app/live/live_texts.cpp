// What the Live monitor's cards say.
#include "app/live/live_texts.h"

#include <algorithm>
#include <chrono>

#include <fmt/format.h>

#include "model/bindings.h"

namespace stickwise {

namespace {

// Turns MIDI events, settings and replay times into display strings, tagged with a tone where the
// colour depends on the content. Nothing is kept between calls: the current time, the settings and
// the monitor come in as arguments. A message line goes through activity_line, which works out the
// age, and message_body, which writes the rest and reports the tone through a reference. The table
// cells and the input row's texts are worked out independently of each other.
constexpr double kLongGapMs = 5000.0;

std::string clock_text(double ms)
{
    // Clamped at zero first, because converting a negative double to an unsigned integer is
    // undefined. Seconds are cut, not rounded: 68900 ms gives 68 and so "01:08". Minutes don't
    // roll over into hours, so an hour reads "60:00".
    const auto s = static_cast<uint64_t>(std::max(0.0, ms / 1000.0));
    return fmt::format("{:02}:{:02}", s / 60, s % 60);
}

std::string message_body(const LiveMonitor& live, const LiveMessage& message, const Settings& settings, Tone& tone)
{
    const LiveEvent& e = message.event;
    switch (e.kind) {
    case MidiKind::NoteOn: {
        std::string suffix;
        const std::optional<double> gap = kept_gap_ms(live, message);
        // The window is exclusive: with retrigger_ms at 30, a gap of 12 ms is flagged and one of
        // exactly 30 ms is not. The tone follows from whether a suffix was written.
        if (gap && settings.retrigger_ms > *gap) suffix = fmt::format("    Possible double ({:.0f} ms)", *gap);
        tone = suffix.empty() ? Tone::Text : Tone::Warning;
        return fmt::format("HIT    {:<26}  Velocity {:>3}{}", note_display_name(settings, e.d1), e.d2, suffix);
    }
    case MidiKind::Cc:
        tone = Tone::Muted;
        return fmt::format("CC {:>3}   {}{}", e.d1, e.d2, e.d1 == 4 ? "    Hi-hat pedal position" : "");
    default:
        tone = Tone::Muted;
        return fmt::format("AFTERTOUCH   Note {}   {}", e.d1, e.d2);
    }
}

}  // namespace

ToneText lane_cell(const Settings& settings, uint8_t note)
{
    const std::optional<Lane> lane = lane_for_note(settings, note);
    if (!lane) return {"Unbound", Tone::Muted, std::nullopt};
    return {std::string(lane_display(*lane)), Tone::Lane, lane};
}

ToneText velocity_cell(const Settings& settings, uint8_t note, uint8_t velocity)
{
    // A threshold of 0 marks nothing. With a threshold of 20, velocity 19 is Bad and 20 is still
    // Text.
    const uint8_t threshold = threshold_for_note(settings, note);
    return {fmt::format("{}", velocity), threshold > 0 && velocity < threshold ? Tone::Bad : Tone::Text, std::nullopt};
}

ToneText gap_cell(std::optional<double> gap_ms, double retrigger_ms)
{
    if (!gap_ms) return {"—", Tone::Muted, std::nullopt};
    // A double counts before a long gap, even with a window set longer than that in the file.
    if (*gap_ms < retrigger_ms) return {fmt::format("{:.0f} ms · Double?", *gap_ms), Tone::Warning, std::nullopt};
    // A gap of exactly 5000 ms is still printed; anything longer looks the same as no gap at all.
    if (*gap_ms > kLongGapMs) return {"—", Tone::Muted, std::nullopt};
    return {fmt::format("{:.0f} ms", *gap_ms), Tone::Text, std::nullopt};
}

ToneText activity_line(const LiveMonitor& live, const LiveMessage& message, const Settings& settings, SteadyTime now)
{
    const SteadyTime arrival = message.event.arrival;
    // An arrival later than `now` counts as age zero, so a line never shows a negative age.
    const double age_s = now > arrival ? std::chrono::duration<double>(now - arrival).count() : 0.0;
    Tone tone = Tone::Text;
    const std::string body = message_body(live, message, settings, tone);
    return {fmt::format("{:>5.1f}s ago    {}", age_s, body), tone, std::nullopt};
}

std::string replay_time_text(double position_ms, double length_ms)
{
    return fmt::format("{}  /  {}", clock_text(position_ms), clock_text(length_ms));
}

float replay_progress(double position_ms, double length_ms)
{
    // Written as a negation so that a NaN length also ends here, along with zero and negative
    // ones, before the division.
    if (!(length_ms > 0.0)) return 0.0f;
    return static_cast<float>(std::clamp(position_ms / length_ms, 0.0, 1.0));
}

std::string_view replay_control_label(ReplayState state)
{
    switch (state) {
    case ReplayState::Running: return "Pause";
    case ReplayState::Paused: return "Resume";
    case ReplayState::AtEnd: return "Replay";
    }
    return "Replay";
}

float midi_picker_width(float row_width, bool narrow)
{
    // A 1000 px row leaves the picker 541 px, or 632 px when narrow. The floor of 160 px applies
    // to narrow rows under 528 px and wide ones under 619 px.
    return std::max(row_width - (narrow ? 368.0f : 459.0f), 160.0f);
}

std::string_view thru_button_label(bool narrow, const std::string& midi_thru)
{
    if (narrow) return "Thru";
    return midi_thru.empty() ? "MIDI thru · Off" : "MIDI thru · On";
}

std::string thru_button_hover(bool connected, const std::string& midi_thru)
{
    if (!connected) return "Optional MIDI output for your game";
    return fmt::format("MIDI thru output · {}. Disconnect to edit.", midi_thru.empty() ? "Off" : midi_thru);
}

std::string_view activity_empty_text(bool connected_or_demo)
{
    if (connected_or_demo) return "Hit a pad to see its note, lane and velocity.";
    return "Connect your kit or try the demo to see incoming MIDI notes.";
}

}  // namespace stickwise
