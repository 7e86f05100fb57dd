// The order of magnitude of a decimal text, from its digits and its exponent.
#include "base/decimal_range.h"

#include <algorithm>

namespace stickwise {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool decimal_text_overflows(std::string_view text)
{
    size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    while (i < text.size() && text[i] == '0') ++i;
    // Digits before the point, or minus the zeros after it: only the sign of the total matters
    // this far out of range.
    long long magnitude = 0;
    while (i < text.size() && is_digit(text[i])) {
        ++magnitude;
        ++i;
    }
    if (magnitude == 0 && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] == '0') {
            --magnitude;
            ++i;
        }
    }
    while (i < text.size() && text[i] != 'e' && text[i] != 'E') ++i;
    if (i < text.size()) {
        ++i;
        const bool negative = i < text.size() && text[i] == '-';
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        long long exp = 0;
        for (; i < text.size() && is_digit(text[i]); ++i) exp = std::min(exp * 10 + (text[i] - '0'), 1'000'000'000'000LL);
        magnitude += negative ? -exp : exp;
    }
    return magnitude > 0;
}

}  // namespace stickwise
