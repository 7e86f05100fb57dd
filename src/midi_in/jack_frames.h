// Sample-exact timing of JACK events and the messages the input never lets through.
#pragma once

#include <cstdint>
#include <span>

namespace stickwise {

// JACK counts frames in 32 bits, which wrap after a day at 48 kHz; this keeps counting on.
class FrameCounter {
public:
    // Frames from the first frame time passed in to `frame_time`; call with non-decreasing times.
    uint64_t extend(uint32_t frame_time)
    {
        if (!started_) {
            started_ = true;
        } else {
            total_ += static_cast<uint32_t>(frame_time - last_);
        }
        last_ = frame_time;
        return total_;
    }

private:
    bool started_ = false;
    uint32_t last_ = 0;
    uint64_t total_ = 0;
};

// Whole microseconds, rounded down, exact for any count (no overflow of frames * 10^6).
inline uint64_t frames_to_us(uint64_t frames, uint32_t sample_rate)
{
    return frames / sample_rate * 1'000'000 + frames % sample_rate * 1'000'000 / sample_rate;
}

// System exclusive, time code quarter frames, timing clock and active sensing stay out, as the
// ALSA path's RtMidi filter keeps them out.
inline bool input_filter_drops(std::span<const uint8_t> message)
{
    if (message.empty()) return false;
    const uint8_t status = message[0];
    return status == 0xF0 || status == 0xF1 || status == 0xF8 || status == 0xFE;
}

}  // namespace stickwise
