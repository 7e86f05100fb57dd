// The newest live events for the GUI: a fixed ring that drops the oldest entry when full.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/drum.h"

namespace stickwise {

using SteadyTime = std::chrono::steady_clock::time_point;

// One queued message for the live views.
struct LiveEvent {
    SteadyTime arrival{};  // when the input callback started for this message
    double t_ms = 0.0;     // the time the take would record for it
    uint8_t ch = 0;
    uint8_t d1 = 0;
    uint8_t d2 = 0;
    MidiKind kind = MidiKind::Other;

    friend bool operator==(const LiveEvent&, const LiveEvent&) = default;
};

inline constexpr std::size_t kLiveQueueCapacity = 400;

// Never allocates: a GUI that stops draining costs at most kLiveQueueCapacity entries.
class LiveQueue {
public:
    void push_back(const LiveEvent& ev)
    {
        slots_[(head_ + size_) % kLiveQueueCapacity] = ev;
        if (size_ < kLiveQueueCapacity) {
            ++size_;
        } else {
            head_ = (head_ + 1) % kLiveQueueCapacity;
        }
    }

    std::size_t size() const { return size_; }

    // Appends every entry to `out`, oldest first, and leaves the queue empty.
    void move_into(std::vector<LiveEvent>& out)
    {
        for (std::size_t i = 0; i < size_; ++i) out.push_back(slots_[(head_ + i) % kLiveQueueCapacity]);
        head_ = 0;
        size_ = 0;
    }

private:
    std::array<LiveEvent, kLiveQueueCapacity> slots_{};
    std::size_t head_ = 0;
    std::size_t size_ = 0;
};

}  // namespace stickwise
