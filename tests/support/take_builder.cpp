// Takes for tests, built from notes, times and velocities.
#include "support/take_builder.h"

#include <algorithm>

namespace stickwise::test {

TakeBuilder& TakeBuilder::hit(double t_ms, uint8_t note, uint8_t velocity, uint8_t channel)
{
    return event(MidiKind::NoteOn, t_ms, note, velocity, channel);
}

TakeBuilder& TakeBuilder::strokes(uint8_t note, double first_ms, double spacing_ms, int count, uint8_t velocity,
                                  uint8_t channel)
{
    // Each time is computed from the first one, so rounding does not add up over a long run. With
    // first_ms 1000, spacing_ms 250 and count 3, the hits fall at 1000, 1250 and 1500.
    for (int k = 0; k < count; ++k) hit(first_ms + k * spacing_ms, note, velocity, channel);
    return *this;
}

TakeBuilder& TakeBuilder::strokes(uint8_t note, double first_ms, double spacing_ms,
                                  std::initializer_list<uint8_t> velocities, uint8_t channel)
{
    int k = 0;
    // The old value of k is used, so the first velocity lands on first_ms itself.
    for (uint8_t velocity : velocities) hit(first_ms + k++ * spacing_ms, note, velocity, channel);
    return *this;
}

TakeBuilder& TakeBuilder::at(uint8_t note, std::initializer_list<double> times, uint8_t velocity, uint8_t channel)
{
    for (double t : times) hit(t, note, velocity, channel);
    return *this;
}

TakeBuilder& TakeBuilder::event(MidiKind kind, double t_ms, uint8_t d1, uint8_t d2, uint8_t channel)
{
    // Events are kept in the order of the calls, whatever their times; sorting waits until
    // `build`.
    take_.events.push_back(MidiEv{t_ms, kind, channel, d1, d2});
    return *this;
}

TakeBuilder& TakeBuilder::add(const TakeBuilder& other)
{
    // Only the events are taken over: the other builder's device and elapsed time are left out.
    take_.events.insert(take_.events.end(), other.take_.events.begin(), other.take_.events.end());
    return *this;
}

TakeBuilder& TakeBuilder::elapsed(double ms)
{
    take_.elapsed_ms = ms;
    return *this;
}

TakeBuilder& TakeBuilder::device(std::string name)
{
    take_.device = std::move(name);
    return *this;
}

Recording TakeBuilder::build() const
{
    // Sorting a copy leaves the builder as it was, so a test can build, add more events and build
    // again.
    Recording take = take_;
    std::stable_sort(take.events.begin(), take.events.end(),
                     [](const MidiEv& a, const MidiEv& b) { return a.t_ms < b.t_ms; });
    return take;
}

}  // namespace stickwise::test
