// Text helpers of the chart readers.
#include "chart/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace stickwise::chart_text {
namespace {

uint8_t byte_at(std::string_view text, std::size_t i) { return static_cast<uint8_t>(text[i]); }

}  // namespace

std::size_t multibyte_space_at(std::string_view text, std::size_t i)
{
    const uint8_t b = byte_at(text, i);
    const std::size_t left = text.size() - i;
    if (b == 0xC2 && left >= 2) {
        const uint8_t c = byte_at(text, i + 1);
        return (c == 0x85 || c == 0xA0) ? 2 : 0;  // U+0085, U+00A0
    }
    if (left < 3) return 0;
    const uint8_t c = byte_at(text, i + 1), d = byte_at(text, i + 2);
    if (b == 0xE1) return (c == 0x9A && d == 0x80) ? 3 : 0;  // U+1680
    if (b == 0xE2 && c == 0x80)                              // U+2000-200A, 2028, 2029, 202F
        return (d >= 0x80 && d <= 0x8A) || d == 0xA8 || d == 0xA9 || d == 0xAF ? 3 : 0;
    if (b == 0xE2 && c == 0x81) return d == 0x9F ? 3 : 0;    // U+205F
    if (b == 0xE3) return (c == 0x80 && d == 0x80) ? 3 : 0;  // U+3000
    return 0;
}

namespace {

// Length of the white-space character that ends just before `end`, or 0.
std::size_t space_before(std::string_view text, std::size_t end)
{
    for (std::size_t len = 1; len <= 3 && len <= end; ++len)
        if (space_at(text, end - len) == len) return len;
    return 0;
}

// What a lead byte promises: the sequence's length and the range of its second byte (which keeps
// out overlong forms, surrogates and code points past U+10FFFF). Length 0 for a byte that leads nothing.
struct SequenceShape {
    std::size_t length = 0;
    uint8_t second_lo = 0x80;
    uint8_t second_hi = 0xBF;
};

SequenceShape shape_of(uint8_t lead)
{
    if (lead >= 0xC2 && lead <= 0xDF) return {2};
    if (lead == 0xE0) return {3, 0xA0};
    if (lead == 0xED) return {3, 0x80, 0x9F};
    if (lead >= 0xE1 && lead <= 0xEF) return {3};
    if (lead == 0xF0) return {4, 0x90};
    if (lead >= 0xF1 && lead <= 0xF3) return {4};
    if (lead == 0xF4) return {4, 0x80, 0x8F};
    return {};
}

// How many bytes at `i` belong to one sequence as far as it is well formed: its whole length when
// valid, else the valid start of it (at least one byte), which becomes one replacement character.
std::size_t well_formed_prefix(std::string_view text, std::size_t i, bool& valid)
{
    const uint8_t lead = byte_at(text, i);
    valid = lead < 0x80;
    if (valid) return 1;
    const SequenceShape shape = shape_of(lead);
    if (shape.length == 0) return 1;
    std::size_t k = 1;
    for (; k < shape.length && i + k < text.size(); ++k) {
        const uint8_t c = byte_at(text, i + k);
        const bool ok = k == 1 ? (c >= shape.second_lo && c <= shape.second_hi) : (c & 0xC0) == 0x80;
        if (!ok) break;
    }
    valid = k == shape.length;
    return k;
}

int64_t total_order_key(double value)
{
    const auto bits = std::bit_cast<int64_t>(value);
    return bits ^ static_cast<int64_t>(static_cast<uint64_t>(bits >> 63) >> 1);
}

}  // namespace

std::string_view trim(std::string_view text)
{
    std::size_t begin = 0, end = text.size();
    while (begin < end) {
        const std::size_t len = space_at(text, begin);
        if (len == 0) break;
        begin += len;
    }
    while (end > begin) {
        const auto last = byte_at(text, end - 1);
        const std::size_t len = last < 0x80 ? space_at(text, end - 1) : space_before(text.substr(0, end), end);
        if (len == 0 || end - len < begin) break;
        end -= len;
    }
    return text.substr(begin, end - begin);
}

bool valid_utf8(std::string_view bytes)
{
    bool valid = true;
    for (std::size_t i = 0; i < bytes.size() && valid;) i += well_formed_prefix(bytes, i, valid);
    return valid;
}

std::string utf8_lossy(std::string_view bytes)
{
    if (valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 16);
    for (std::size_t i = 0; i < bytes.size();) {
        bool valid = false;
        const std::size_t len = well_formed_prefix(bytes, i, valid);
        if (valid) out.append(bytes.substr(i, len));
        else out.append("\xEF\xBF\xBD");
        i += len;
    }
    return out;
}

void sort_by_time(std::vector<ChartNote>& notes)
{
    const auto before = [](const ChartNote& a, const ChartNote& b) {
        return total_order_key(a.t_ms) < total_order_key(b.t_ms);
    };
    if (!std::is_sorted(notes.begin(), notes.end(), before)) std::stable_sort(notes.begin(), notes.end(), before);
}

}  // namespace stickwise::chart_text
