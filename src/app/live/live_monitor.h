// The live counts behind the Live monitor and the drawn kit: one row per note heard and the newest messages.
#pragma once

#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <vector>

#include "midi_in/live_queue.h"

namespace stickwise {

inline constexpr std::size_t kRecentMessageCount = 100;

struct NoteLiveStats {
    std::optional<double> previous_gap_ms;  // between the last two Note Ons; none after the first
    SteadyTime last_hit{};
    uint64_t hits = 0;
    uint8_t velocity = 0;  // of the last Note On
    uint64_t last_message = 0;  // sequence number of the last Note On's message
};

// The last pad clicked on the drawn kit; it lights the drawing only.
struct PadPreview {
    SteadyTime at{};
    uint8_t note = 0;
    uint8_t velocity = 0;
};

// One kept message. A Note On carries the gap to the note's previous Note On, which counts only while
// that one is still kept (`gap_from` not older than the oldest kept message).
struct LiveMessage {
    LiveEvent event;
    uint64_t seq = 0;
    std::optional<double> gap_ms;
    uint64_t gap_from = 0;
};

struct LiveMonitor {
    std::deque<LiveMessage> recent_messages;  // newest first, at most kRecentMessageCount
    std::optional<PadPreview> preview;
    std::map<uint8_t, NoteLiveStats> notes;
    bool show_messages = false;
    std::vector<uint8_t> piece_order;  // the notes of `notes` in drum-piece order
    uint64_t next_seq = 0;
};

// Counts a Note On and keeps Note On, Cc and PolyAt messages; Note Off and Other change nothing.
void note_live_hit(LiveMonitor& live, const LiveEvent& event);

// Empties the counts, the messages and the preview; the chosen view stays.
void clear_live(LiveMonitor& live);

// Drops one note's counts, as when its binding is forgotten; its kept messages stay.
void forget_live_note(LiveMonitor& live, uint8_t note);

// The gap of a kept Note On to the previous Note On of its note, when that one is kept too.
std::optional<double> kept_gap_ms(const LiveMonitor& live, const LiveMessage& message);

}  // namespace stickwise
