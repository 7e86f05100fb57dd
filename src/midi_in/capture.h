// What the MIDI input thread and the GUI share: the take, its clock, the live queue and the thru port.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "midi_in/event_log.h"
#include "midi_in/live_queue.h"
#include "model/drum.h"

namespace stickwise {

// An open MIDI output (the thru port). Destroying it resets and closes the device.
class MidiOutput {
public:
    virtual ~MidiOutput() = default;
    // Sends one complete message; a failed send is not reported.
    virtual void send(std::span<const uint8_t> message) = 0;
};

enum class ClockState : uint8_t {
    Idle,      // no take started since the connection opened
    Started,   // a take was started and no message has arrived since
    Anchored,  // the first message after the start has arrived
};

// Maps the MIDI service's timestamps to take time.
struct CaptureClock {
    ClockState state = ClockState::Idle;
    uint64_t base_us = 0;  // service timestamp of the first message after the start
    SteadyTime start{};    // when the take started
    double first_ms = 0.0; // from `start` to the arrival of that first message
};

template <typename T>
struct Guarded {
    std::mutex mutex;
    T value{};
};

// Shared by the connection and the input callback. Its four locks are only ever taken one at a
// time, so there is no lock order to keep.
struct CaptureShared {
    Guarded<EventLog> take;
    // GUI thread only: the log handed over at the last stop, emptied, kept for its chunks, so that
    // the callback of the next take allocates only when that take outgrows every earlier one.
    EventLog spare_take;
    Guarded<CaptureClock> clock;
    Guarded<LiveQueue> live_queue;
    Guarded<std::unique_ptr<MidiOutput>> thru;
    std::atomic<bool> recording{false};
    // Set, on a thread of the MIDI service, when the service dropped the connection (its server
    // went away); the GUI then drops the connection.
    std::atomic<bool> lost{false};
};

// Called by the MIDI service on its thread for each message that passed the input filter,
// in arrival order. `arrival` is the instant the message came in on the steady clock.
void midi_input_callback(uint64_t timestamp_us, std::span<const uint8_t> message, CaptureShared& shared,
                         SteadyTime arrival);

// The event a channel message makes; nothing for an empty message, data without status, or a
// system message.
std::optional<MidiEv> decode_midi_message(double t_ms, std::span<const uint8_t> message);

// Begins a take that `now` starts.
void start_capture(CaptureShared& shared, SteadyTime now);

// Ends recording and returns the take sorted by time (ties keep their arrival order).
std::vector<MidiEv> take_captured_events(CaptureShared& shared);

// Moves everything out of the live queue, oldest first. Holds the lock only for the copy.
std::vector<LiveEvent> take_live_events(CaptureShared& shared);

}  // namespace stickwise
