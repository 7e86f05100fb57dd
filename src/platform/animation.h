// Values that move toward a target over a short time, keyed by a widget's identity and a salt text:
// hover fades, sliding pills, check marks. The window shell keeps them between frames.
#pragma once

#include <cstdint>
#include <string_view>
#include <unordered_map>

#include "platform/frame.h"

namespace stickwise::platform {

class Animations {
public:
    // Moves toward 1 (on) or 0 (off) at a steady rate, taking `duration_s` for the whole way, so a
    // reversal halfway takes half the time back. An id seen for the first time starts at its target;
    // a duration of 0 (reduced motion) jumps. One call moves at most `kMaxStepS`, so a fade that
    // starts after the window slept still shows instead of ending at once.
    float animate_bool(uint64_t key, bool on, double duration_s, double now_s);

    // Moves linearly from where it is to a new target over `duration_s` each time the target changes.
    float animate_value(uint64_t key, float target, double duration_s, double now_s);

    // Whether any value handed out since the last `begin_frame` is still on its way.
    bool running() const { return running_; }
    // Also forgets keys unused for `kForgetAfterS`, so widgets that are gone leave nothing behind.
    void begin_frame();

    size_t size() const { return entries_.size(); }

    static constexpr double kMaxStepS = 1.0 / 30.0;
    static constexpr double kForgetAfterS = 10.0;

private:
    struct Entry {
        float value = 0.0f;
        float from = 0.0f;
        float to = 0.0f;
        double start_s = 0.0;
        double last_s = 0.0;
    };
    Entry& entry(uint64_t key, float target, double now_s, bool& inserted);

    std::unordered_map<uint64_t, Entry> entries_;
    bool running_ = false;
    double latest_s_ = 0.0;  // the latest instant a value was asked for
    double pruned_s_ = 0.0;
};

inline double animation_seconds(bool reduce_motion) { return reduce_motion ? 0.0 : kAnimationSeconds; }

// The key of a widget's animation: its identity combined with a fixed salt ("hover", "on").
uint64_t animation_key(uint32_t id, std::string_view salt);

// The animations of the frame attached to the current GUI context (see frame.h), advanced by its
// `now`; while one runs the frame is repainted at once. Without an attached frame the value is its target.
float animate_bool(uint32_t id, std::string_view salt, bool on, double duration_s);
float animate_value(uint32_t id, std::string_view salt, float target, double duration_s);

// The same over the animation time of the attached frame (`Frame::animation_s`).
float animate_bool(uint32_t id, std::string_view salt, bool on);

// The animation time of the attached frame; the style's default without one.
double frame_animation_seconds();

}  // namespace stickwise::platform
