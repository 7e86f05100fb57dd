// UTF-8 well-formedness: the one table of what a lead byte allows, the check, and the repair.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace stickwise {

// What a lead byte promises: the sequence's length and the range of its second byte (which keeps
// out overlong forms, surrogates and code points past U+10FFFF). Length 0 for a byte that leads nothing.
struct Utf8Shape {
    std::size_t length = 0;
    uint8_t second_lo = 0x80;
    uint8_t second_hi = 0xBF;
};

constexpr Utf8Shape utf8_shape(uint8_t lead)
{
    if (lead < 0x80) return {1};
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead == 0xE0) return {3, 0xA0};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3};
    if (lead == 0xF0) return {4, 0x90};
    if (lead >= 0xF1 && lead <= 0xF3) return {4};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

// The bytes at `p` (before `end`) that belong to one sequence as far as it is well formed: its
// whole length when `valid`, else the valid start of it (at least one byte).
struct Utf8Prefix {
    std::size_t length = 1;
    bool valid = false;
};

inline Utf8Prefix utf8_prefix(const unsigned char* p, const unsigned char* end)
{
    const Utf8Shape shape = utf8_shape(*p);
    if (shape.length <= 1) return {1, shape.length == 1};
    std::size_t k = 1;
    for (; k < shape.length && p + k < end; ++k) {
        const uint8_t c = p[k];
        const bool ok = k == 1 ? (c >= shape.second_lo && c <= shape.second_hi) : (c & 0xC0) == 0x80;
        if (!ok) break;
    }
    return {k, k == shape.length};
}

// Length of the well-formed sequence at `p`, or 0.
inline std::size_t utf8_sequence_length(const unsigned char* p, const unsigned char* end)
{
    const Utf8Prefix prefix = utf8_prefix(p, end);
    return prefix.valid ? prefix.length : 0;
}

bool valid_utf8(std::string_view bytes);

// Each invalid sequence (its longest valid start, or one byte) becomes U+FFFD.
std::string utf8_lossy(std::string_view bytes);

}  // namespace stickwise
