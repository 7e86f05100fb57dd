// Velocities counted per value, so percentiles of many hits need no sort.
#pragma once

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace stickwise {

// Index of fraction q in a sorted list of n > 0 items: (n - 1) x q rounded half away from zero.
inline size_t percentile_index(size_t n, double q)
{
    const double at = std::round(static_cast<double>(n - 1) * q);
    if (!(at > 0.0)) return 0;
    return at >= static_cast<double>(n - 1) ? n - 1 : static_cast<size_t>(at);
}

class VelocityHistogram {
public:
    void add(uint8_t velocity)
    {
        ++bins_[velocity];
        ++count_;
    }

    size_t count() const { return count_; }

    // The velocity at `index` of the sorted list of all added velocities.
    uint8_t at(size_t index) const
    {
        size_t seen = 0;
        for (size_t v = 0; v < bins_.size(); ++v) {
            seen += bins_[v];
            if (seen > index) return static_cast<uint8_t>(v);
        }
        return 0;
    }

    // How many added velocities are greater than `velocity`.
    size_t count_above(uint8_t velocity) const
    {
        size_t n = 0;
        for (size_t v = size_t{velocity} + 1; v < bins_.size(); ++v) n += bins_[v];
        return n;
    }

    // The percentile pick; 0 when empty.
    uint8_t pick(double q) const { return count_ == 0 ? 0 : at(percentile_index(count_, q)); }
    uint8_t min() const { return count_ == 0 ? 0 : at(0); }
    uint8_t max() const { return count_ == 0 ? 0 : at(count_ - 1); }

private:
    std::array<uint32_t, 256> bins_{};
    size_t count_ = 0;
};

// One histogram per note that occurs, kept small for the few notes a kit sends.
class NoteHistograms {
public:
    NoteHistograms() { slot_.fill(kNone); }

    void add(uint8_t note, uint8_t velocity)
    {
        if (slot_[note] == kNone) {
            slot_[note] = static_cast<uint16_t>(histograms_.size());
            histograms_.emplace_back();
        }
        histograms_[slot_[note]].add(velocity);
    }

    // An empty histogram for a note never added.
    const VelocityHistogram& of(uint8_t note) const { return slot_[note] == kNone ? empty_ : histograms_[slot_[note]]; }

private:
    static constexpr uint16_t kNone = 0xffff;
    std::array<uint16_t, 256> slot_{};
    std::vector<VelocityHistogram> histograms_;
    VelocityHistogram empty_;
};

}  // namespace stickwise
