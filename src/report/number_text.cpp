// Shortest round-trip digits from fmt, with any exponent written out as zeros.
#include "report/number_text.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>

namespace stickwise {

std::string plain_number(double value)
{
    std::string text = fmt::format("{}", value);
    const size_t e = text.find('e');
    // Most values need no rewriting; infinities and NaN are returned as fmt writes them.
    if (!std::isfinite(value) || e == std::string::npos) return text;

    int exponent = 0;
    const char* first = text.data() + e + 1;
    // std::from_chars takes a minus sign but not a plus, as in "1e+20".
    if (*first == '+') ++first;
    std::from_chars(first, text.data() + text.size(), exponent);

    std::string mantissa = text.substr(0, e);
    const bool negative = mantissa.front() == '-';
    if (negative) mantissa.erase(0, 1);
    std::string digits;
    int point = 0;  // digits before the decimal point in the mantissa
    for (char c : mantissa) {
        if (c == '.') point = static_cast<int>(digits.size());
        else digits += c;
    }
    if (mantissa.find('.') == std::string::npos) point = static_cast<int>(digits.size());
    // `point` is now the decimal point's place counted from the first digit, and may lie outside
    // the digits. For 1.5e-7 the digits are "15" and point is 1 - 7 = -6, which gives "0.", six
    // zeros and "15". For 1e+20 it is 21, so twenty zeros follow the "1".
    point += exponent;

    std::string out = negative ? "-" : "";
    if (point <= 0) {
        out += "0." + std::string(static_cast<size_t>(-point), '0') + digits;
    } else if (point >= static_cast<int>(digits.size())) {
        out += digits + std::string(static_cast<size_t>(point) - digits.size(), '0');
    } else {
        // The point falls inside the digits: "125" with point 2 gives "12.5".
        out += digits.substr(0, static_cast<size_t>(point)) + "." + digits.substr(static_cast<size_t>(point));
    }
    return out;
}

}  // namespace stickwise
