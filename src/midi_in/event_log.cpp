// The take being recorded, in chunks.
#include "midi_in/event_log.h"

#include <algorithm>

namespace stickwise {

void EventLog::push_back(const MidiEv& ev)
{
    const std::size_t chunk = size_ / kChunkEvents;
    if (chunk == chunks_.size()) {
        // Only the small list of chunk pointers is ever copied when it grows.
        chunks_.push_back(std::make_unique<Chunk>());
    }
    (*chunks_[chunk])[size_ % kChunkEvents] = ev;
    ++size_;
}

std::vector<MidiEv> EventLog::to_vector() const
{
    std::vector<MidiEv> out;
    out.reserve(size_);
    for (std::size_t i = 0; i < size_; i += kChunkEvents) {
        const Chunk& chunk = *chunks_[i / kChunkEvents];
        const std::size_t n = std::min(kChunkEvents, size_ - i);
        out.insert(out.end(), chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(n));
    }
    return out;
}

}  // namespace stickwise
