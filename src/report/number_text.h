// Numbers in the report's own plain form.
#pragma once

#include <string>

namespace stickwise {

// The shortest text that reads back as the same double, in plain decimal, never with an exponent:
// "35" for 35.0, "12.5", "0.0000001" for 1e-7.
std::string plain_number(double value);

}  // namespace stickwise
