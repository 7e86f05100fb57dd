// Small text helpers shared by the chart readers: Unicode white space and note order.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "chart/chart.h"

namespace stickwise::chart_text {

// Length of the white-space character (ASCII, or one of Unicode's multi-byte spaces) at `i`, or 0.
std::size_t multibyte_space_at(std::string_view text, std::size_t i);
inline std::size_t space_at(std::string_view text, std::size_t i)
{
    const auto b = static_cast<uint8_t>(text[i]);
    if (b == ' ' || (b >= 0x09 && b <= 0x0D)) return 1;
    return b < 0xC2 ? 0 : multibyte_space_at(text, i);
}

// Trims white space at both ends.
std::string_view trim(std::string_view text);

// The next white-space separated word of `rest`, which then holds what follows it; empty at the end.
inline std::string_view next_word(std::string_view& rest)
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

// Stable sort by time under the IEEE total order.
void sort_by_time(std::vector<ChartNote>& notes);

}  // namespace stickwise::chart_text
