// Builds takes for tests from notes, times and velocities instead of long event lists.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "model/drum.h"

namespace stickwise::test {

inline constexpr uint8_t kDrumChannel = 9;  // "channel 10", where most modules send

class TakeBuilder {
public:
    // One note-on.
    TakeBuilder& hit(double t_ms, uint8_t note, uint8_t velocity = 100, uint8_t channel = kDrumChannel);
    // `count` evenly spaced note-ons of one note, all of one velocity.
    TakeBuilder& strokes(uint8_t note, double first_ms, double spacing_ms, int count, uint8_t velocity = 100,
                         uint8_t channel = kDrumChannel);
    // Evenly spaced note-ons of one note, one per velocity.
    TakeBuilder& strokes(uint8_t note, double first_ms, double spacing_ms, std::initializer_list<uint8_t> velocities,
                         uint8_t channel = kDrumChannel);
    // Note-ons of one note at the given times.
    TakeBuilder& at(uint8_t note, std::initializer_list<double> times, uint8_t velocity = 100,
                    uint8_t channel = kDrumChannel);
    // Any other event (note-off, controller, aftertouch).
    TakeBuilder& event(MidiKind kind, double t_ms, uint8_t d1, uint8_t d2, uint8_t channel = kDrumChannel);
    // Every event of another builder, as if played in the same take.
    TakeBuilder& add(const TakeBuilder& other);
    TakeBuilder& elapsed(double ms);
    TakeBuilder& device(std::string name);

    // The events in time order; events of equal time keep the order they were added in.
    Recording build() const;

private:
    Recording take_;
};

}  // namespace stickwise::test
