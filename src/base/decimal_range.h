// Which way a decimal number text lies outside the range of a 64-bit float.
#pragma once

#include <string_view>

namespace stickwise {

// For a well-formed decimal ("-1.5e-400", "0.0001", "12e999") that the float parser found out of
// range: whether it lies above the largest float (an overflow, an infinity) rather than below the
// smallest (an underflow, whose nearest float is zero).
bool decimal_text_overflows(std::string_view text);

}  // namespace stickwise
