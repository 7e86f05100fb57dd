// Text helpers of the chart readers.
#include "chart/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace stickwise::chart_text {
namespace {

uint8_t byte_at(std::string_view text, std::size_t i) { return static_cast<uint8_t>(text[i]); }

// Length of the white-space character that starts at `i`, or 0.
std::size_t space_at(std::string_view text, std::size_t i)
{
    const uint8_t b = byte_at(text, i);
    if (b == ' ' || (b >= 0x09 && b <= 0x0D)) return 1;
    if (b < 0xC2) return 0;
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

// Length of the white-space character that ends just before `end`, or 0.
std::size_t space_before(std::string_view text, std::size_t end)
{
    for (std::size_t len = 1; len <= 3 && len <= end; ++len)
        if (space_at(text, end - len) == len) return len;
    return 0;
}

// Length of the valid UTF-8 sequence at `i`, or 0.
std::size_t valid_sequence_at(std::string_view text, std::size_t i)
{
    const uint8_t b = byte_at(text, i);
    if (b < 0x80) return 1;
    std::size_t len = 0;
    uint8_t lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b == 0xE0) { len = 3; lo = 0xA0; }
    else if (b == 0xED) { len = 3; hi = 0x9F; }
    else if (b >= 0xE1 && b <= 0xEF) len = 3;
    else if (b == 0xF0) { len = 4; lo = 0x90; }
    else if (b >= 0xF1 && b <= 0xF3) len = 4;
    else if (b == 0xF4) { len = 4; hi = 0x8F; }
    else return 0;
    if (text.size() - i < len) return 0;
    const uint8_t second = byte_at(text, i + 1);
    if (second < lo || second > hi) return 0;
    for (std::size_t k = 2; k < len; ++k)
        if ((byte_at(text, i + k) & 0xC0) != 0x80) return 0;
    return len;
}

// How many bytes of an invalid sequence at `i` make one replacement: the longest start of a
// valid sequence, at least one byte.
std::size_t invalid_run_at(std::string_view text, std::size_t i)
{
    const uint8_t b = byte_at(text, i);
    std::size_t len = 0;
    uint8_t lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) len = 2;
    else if (b == 0xE0) { len = 3; lo = 0xA0; }
    else if (b == 0xED) { len = 3; hi = 0x9F; }
    else if (b >= 0xE1 && b <= 0xEF) len = 3;
    else if (b == 0xF0) { len = 4; lo = 0x90; }
    else if (b >= 0xF1 && b <= 0xF3) len = 4;
    else if (b == 0xF4) { len = 4; hi = 0x8F; }
    else return 1;
    std::size_t k = 1;
    for (; k < len && i + k < text.size(); ++k) {
        const uint8_t c = byte_at(text, i + k);
        const bool ok = k == 1 ? (c >= lo && c <= hi) : (c & 0xC0) == 0x80;
        if (!ok) break;
    }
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
        const std::size_t len = space_before(text.substr(0, end), end);
        if (len == 0 || end - len < begin) break;
        end -= len;
    }
    return text.substr(begin, end - begin);
}

std::string_view next_word(std::string_view& rest)
{
    std::size_t i = 0;
    while (i < rest.size()) {
        const std::size_t len = space_at(rest, i);
        if (len == 0) break;
        i += len;
    }
    const std::size_t begin = i;
    while (i < rest.size() && space_at(rest, i) == 0) ++i;
    const std::string_view word = rest.substr(begin, i - begin);
    rest.remove_prefix(i);
    return word;
}

bool valid_utf8(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = valid_sequence_at(bytes, i);
        if (len == 0) return false;
        i += len;
    }
    return true;
}

std::string utf8_lossy(std::string_view bytes)
{
    if (valid_utf8(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + 16);
    for (std::size_t i = 0; i < bytes.size();) {
        const std::size_t len = valid_sequence_at(bytes, i);
        if (len > 0) {
            out.append(bytes.substr(i, len));
            i += len;
        } else {
            out.append("\xEF\xBF\xBD");
            i += invalid_run_at(bytes, i);
        }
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
