// The take being recorded: a list that grows in fixed chunks, so an append never copies the events.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "model/drum.h"

namespace stickwise {

// The MIDI thread appends here while the kit plays; a growing std::vector would now and then
// copy the whole take inside the callback and stall the thread for milliseconds.
class EventLog {
public:
    static constexpr std::size_t kChunkEvents = 4096;

    void push_back(const MidiEv& ev);
    std::size_t size() const { return size_; }
    // Events it holds without allocating.
    std::size_t capacity() const { return chunks_.size() * kChunkEvents; }
    bool empty() const { return size_ == 0; }
    // Empties the log and keeps its chunks for the next take.
    void clear() { size_ = 0; }
    // The events in append order.
    std::vector<MidiEv> to_vector() const;

    friend void swap(EventLog& a, EventLog& b) noexcept
    {
        a.chunks_.swap(b.chunks_);
        std::swap(a.size_, b.size_);
    }

private:
    using Chunk = std::array<MidiEv, kChunkEvents>;
    std::vector<std::unique_ptr<Chunk>> chunks_;
    std::size_t size_ = 0;
};

}  // namespace stickwise
