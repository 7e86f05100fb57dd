// Absolute timestamps from the time between messages that RtMidi hands its callback.
#pragma once

#include <cmath>
#include <cstdint>

namespace stickwise {

// Sums in seconds and rounds only the total, so rounding never accumulates over a long take.
class DeltaClock {
public:
    // Microseconds since the first message after the input opened.
    uint64_t advance(double delta_s)
    {
        if (delta_s > 0.0) elapsed_s_ += delta_s;
        return static_cast<uint64_t>(std::llround(elapsed_s_ * 1e6));
    }

private:
    double elapsed_s_ = 0.0;
};

}  // namespace stickwise
