// The input callback and the GUI side of the capture state.
#include "midi_in/capture.h"

#include <algorithm>
#include <chrono>
#include <compare>

namespace stickwise {
namespace {

// Carries MIDI messages from the service's thread to the GUI through CaptureShared. The callback
// forwards each message to the thru port, times it with the take clock, decodes it, and appends
// the event to the take while recording and to the live queue in either case. The GUI side resets
// the clock and raises the recording flag to start a take, lowers the flag and swaps the log out
// to end it, and drains the live queue separately. Each lock is held for one short step.
double ms_between(SteadyTime from, SteadyTime to)
{
    if (to <= from) return 0.0;
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(to - from).count();
    // Whole seconds and the rest are converted apart, so a long span keeps its fraction:
    // 1,500,000,000 ns gives 1000.0 + 500.0 ms.
    return static_cast<double>(ns / 1'000'000'000) * 1000.0 + static_cast<double>(ns % 1'000'000'000) / 1e6;
}

// The first message after a start anchors the clock, even one that is then dropped.
double take_time(CaptureClock& clock, uint64_t timestamp_us, SteadyTime arrival)
{
    switch (clock.state) {
    case ClockState::Idle:
        return 0.0;
    case ClockState::Started:
        clock.state = ClockState::Anchored;
        // Later times count from this message. If it has timestamp 5,000,000 and arrives 120 ms
        // after the start, one stamped 5,250,000 lands at 250 + 120 = 370 ms.
        clock.base_us = timestamp_us;
        clock.first_ms = ms_between(clock.start, arrival);
        return clock.first_ms;
    case ClockState::Anchored:
        break;
    }
    // The subtraction is unsigned, so a timestamp before the base would wrap to a huge value; it
    // counts as 0 instead.
    const uint64_t since_us = timestamp_us > clock.base_us ? timestamp_us - clock.base_us : 0;
    return static_cast<double>(since_us) / 1000.0 + clock.first_ms;
}

}  // namespace

std::optional<MidiEv> decode_midi_message(double t_ms, std::span<const uint8_t> message)
{
    if (message.empty()) return std::nullopt;
    const uint8_t status = message[0];
    if (status < 0x80 || status >= 0xF0) return std::nullopt;

    MidiEv ev;
    ev.t_ms = t_ms;
    ev.ch = status & 0x0F;
    // Missing data bytes read as 0, so a Note On cut short before its velocity becomes a NoteOff.
    ev.d1 = message.size() > 1 ? message[1] : 0;
    ev.d2 = message.size() > 2 ? message[2] : 0;
    switch (status >> 4) {
    case 0x8: ev.kind = MidiKind::NoteOff; break;
    // Many modules send a release as Note On with velocity 0.
    case 0x9: ev.kind = ev.d2 != 0 ? MidiKind::NoteOn : MidiKind::NoteOff; break;
    case 0xA: ev.kind = MidiKind::PolyAt; break;
    case 0xB: ev.kind = MidiKind::Cc; break;
    default: ev.kind = MidiKind::Other; break;
    }
    return ev;
}

void midi_input_callback(uint64_t timestamp_us, std::span<const uint8_t> message, CaptureShared& shared,
                         SteadyTime arrival)
{
    {
        // Forwarding comes before decoding, so messages that decode to nothing, such as system
        // messages, still reach the thru port.
        std::lock_guard lock(shared.thru.mutex);
        if (shared.thru.value) shared.thru.value->send(message);
    }

    // Read before the clock: seeing true here means the new start is visible as well. Read after
    // it, a message timed against the previous take could be recorded into the new one.
    const bool was_recording = shared.recording.load(std::memory_order_acquire);

    double t_ms = 0.0;
    {
        std::lock_guard lock(shared.clock.mutex);
        t_ms = take_time(shared.clock.value, timestamp_us, arrival);
    }

    const std::optional<MidiEv> ev = decode_midi_message(t_ms, message);
    if (!ev) return;

    if (was_recording) {
        std::lock_guard lock(shared.take.mutex);
        shared.take.value.push_back(*ev);
    }

    std::lock_guard lock(shared.live_queue.mutex);
    shared.live_queue.value.push_back(LiveEvent{arrival, ev->t_ms, ev->ch, ev->d1, ev->d2, ev->kind});
}

void start_capture(CaptureShared& shared, SteadyTime now)
{
    {
        std::lock_guard lock(shared.take.mutex);
        // Also removes an event that a callback appended after the last stop had already swapped
        // the logs.
        shared.take.value.clear();
        // Both logs are empty here, so the swap only picks the one with more room.
        if (shared.spare_take.capacity() > shared.take.value.capacity()) swap(shared.take.value, shared.spare_take);
    }
    {
        std::lock_guard lock(shared.clock.mutex);
        shared.clock.value.state = ClockState::Started;
        shared.clock.value.start = now;
        shared.clock.value.first_ms = 0.0;
    }
    // Only now, so the first recorded event is timed against the new start.
    shared.recording.store(true, std::memory_order_release);
}

std::vector<MidiEv> take_captured_events(CaptureShared& shared)
{
    shared.recording.store(false, std::memory_order_release);
    {
        std::lock_guard lock(shared.take.mutex);
        // Only the swap needs the lock; the copy below works on spare_take, which the callback
        // does not touch.
        swap(shared.take.value, shared.spare_take);
    }
    std::vector<MidiEv> events = shared.spare_take.to_vector();
    shared.spare_take.clear();
    if (events.size() >= 2) {
        std::stable_sort(events.begin(), events.end(), [](const MidiEv& a, const MidiEv& b) {
            // strong_order is a total order over doubles, as the sort requires.
            return std::strong_order(a.t_ms, b.t_ms) < 0;
        });
    }
    return events;
}

std::vector<LiveEvent> take_live_events(CaptureShared& shared)
{
    std::vector<LiveEvent> out;
    out.reserve(kLiveQueueCapacity);  // outside the lock
    std::lock_guard lock(shared.live_queue.mutex);
    shared.live_queue.value.move_into(out);
    return out;
}

}  // namespace stickwise
