// The live counts behind the Live monitor and the drawn kit.
#include "app/live/live_monitor.h"

#include <algorithm>

#include "model/drum.h"

namespace stickwise {

namespace {

// Keeps statistics per note and a bounded list of recent messages, both fed by note_live_hit. A
// Note On's message points to the note's previous one by sequence number, and kept_gap_ms uses
// that link to drop a gap whose earlier end has left the list. piece_order mirrors the keys of
// notes, so adding, forgetting and clearing change both.
double gap_between_ms(SteadyTime earlier, SteadyTime later)
{
    // Only a clock that went backwards gives a later hit an earlier instant.
    if (later < earlier) return 0.0;
    return std::chrono::duration<double, std::milli>(later - earlier).count();
}

}  // namespace

void note_live_hit(LiveMonitor& live, const LiveEvent& event)
{
    if (event.kind == MidiKind::NoteOff || event.kind == MidiKind::Other) return;
    LiveMessage message{event, live.next_seq++, std::nullopt, 0};
    if (event.kind == MidiKind::NoteOn) {
        // An existing entry is left as it is, and `added` makes sure a note enters piece_order
        // once.
        auto [it, added] = live.notes.try_emplace(event.d1);
        NoteLiveStats& stats = it->second;
        if (added) {
            insert_note_by_piece(live.piece_order, event.d1);
            stats.previous_gap_ms.reset();
        } else {
            // Must run before last_hit and last_message are overwritten below.
            stats.previous_gap_ms = gap_between_ms(stats.last_hit, event.arrival);
            message.gap_ms = stats.previous_gap_ms;
            message.gap_from = stats.last_message;
        }
        ++stats.hits;
        stats.last_hit = event.arrival;
        stats.velocity = event.d2;
        stats.last_message = message.seq;
    }
    live.recent_messages.push_front(message);
    if (live.recent_messages.size() > kRecentMessageCount) live.recent_messages.pop_back();
}

void clear_live(LiveMonitor& live)
{
    // next_seq is not reset, so later messages keep rising numbers.
    live.notes.clear();
    live.piece_order.clear();
    live.recent_messages.clear();
    live.preview.reset();
}

void forget_live_note(LiveMonitor& live, uint8_t note)
{
    if (live.notes.erase(note) == 0) return;
    std::erase(live.piece_order, note);
}

std::optional<double> kept_gap_ms(const LiveMonitor& live, const LiveMessage& message)
{
    if (!message.gap_ms || live.recent_messages.empty()) return std::nullopt;
    // The back holds the lowest number: with 50 to 149 kept, a gap from 49 is dropped and one from
    // 50 is shown.
    if (message.gap_from < live.recent_messages.back().seq) return std::nullopt;
    return message.gap_ms;
}

}  // namespace stickwise
