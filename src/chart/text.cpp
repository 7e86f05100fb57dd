// Text helpers of the chart readers.
#include "chart/text.h"

#include <algorithm>
#include <bit>
#include <cstdint>

namespace stickwise::chart_text {
namespace {

uint8_t byte_at(std::string_view text, std::size_t i) { return static_cast<uint8_t>(text[i]); }

}  // namespace

// Compares raw UTF-8 bytes without decoding them. Each further byte is read only after `left`
// shows that it exists, so a sequence cut off by the end of the text is no space.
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
    // A candidate counts only if its own length reaches exactly to `end`; otherwise a space
    // followed by other bytes would be taken for the last character.
    for (std::size_t len = 1; len <= 3 && len <= end; ++len)
        if (space_at(text, end - len) == len) return len;
    return 0;
}

int64_t total_order_key(double value)
{
    const auto bits = std::bit_cast<int64_t>(value);
    // For a negative value the shift yields a mask of 63 ones, which reverses the order of the
    // magnitudes; positive values stay as they are. So -0.0 becomes -1 and sorts just before +0.0,
    // which is 0. NaNs get a fixed place too, which keeps the comparison valid for sorting.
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
        // An ASCII byte is a whole character, so it can be tested where it stands. Any other byte
        // may end a longer one, which has to be searched for backwards.
        const std::size_t len = last < 0x80 ? space_at(text, end - 1) : space_before(text.substr(0, end), end);
        if (len == 0 || end - len < begin) break;
        end -= len;
    }
    return text.substr(begin, end - begin);
}

void sort_by_time(std::vector<ChartNote>& notes)
{
    const auto before = [](const ChartNote& a, const ChartNote& b) {
        return total_order_key(a.t_ms) < total_order_key(b.t_ms);
    };
    // Notes already in order skip the sort; the result is the same, since a stable sort would not
    // move them.
    if (!std::is_sorted(notes.begin(), notes.end(), before)) std::stable_sort(notes.begin(), notes.end(), before);
}

}  // namespace stickwise::chart_text
