// Hit indexes grouped by a small key (a note, or a pad), each group in time order, all in one
// array: one allocation for the whole take instead of a growing list per key.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace stickwise {

class GroupedHits {
public:
    GroupedHits() = default;

    // `count` items; item k is the hit index `hit_at(k)` with the key `key_of(hit)` below `keys`.
    // Items keep their order within a group.
    template <typename HitAt, typename KeyOf>
    GroupedHits(size_t keys, size_t count, HitAt hit_at, KeyOf key_of) : start_(keys + 1, 0), hits_(count)
    {
        for (size_t k = 0; k < count; ++k) ++start_[key_of(hit_at(k)) + 1];
        for (size_t key = 0; key < keys; ++key) start_[key + 1] += start_[key];
        std::vector<size_t> next(start_.begin(), start_.end() - 1);
        for (size_t k = 0; k < count; ++k) {
            const size_t hit = hit_at(k);
            hits_[next[key_of(hit)]++] = static_cast<uint32_t>(hit);
        }
    }

    std::span<const uint32_t> of(size_t key) const
    {
        return std::span<const uint32_t>(hits_).subspan(start_[key], start_[key + 1] - start_[key]);
    }
    // Where the group of `key` starts in `all()`.
    size_t start(size_t key) const { return start_[key]; }
    std::span<const uint32_t> all() const { return hits_; }

private:
    std::vector<size_t> start_;
    std::vector<uint32_t> hits_;  // a take's hits stay far below 2^32
};

}  // namespace stickwise
