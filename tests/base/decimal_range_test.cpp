// Which side of the float range a decimal lies on, once the float parser found it out of range.
#include "base/decimal_range.h"

#include <gtest/gtest.h>

#include <string>

namespace stickwise {
namespace {

TEST(DecimalTextOverflows, TellsTooLargeFromTooSmall)
{
    const std::string many_zeros(400, '0');
    const struct { std::string text; bool overflows; } cases[] = {
        {"1e400", true},
        {"-1e400", true},
        {"0.001e400", true},
        {"1" + many_zeros, true},
        {"0001" + many_zeros + ".5", true},
        {"1e-400", false},
        {"-1e-400", false},
        {"+2.5E-324", false},
        {"123.45e-400", false},
        {"0." + many_zeros + "1", false},
        {"1" + many_zeros + "e-999", false},
        {"5e-99999999999999999999999", false},  // an exponent past any count
        {"5e+99999999999999999999999", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(decimal_text_overflows(c.text), c.overflows);
    }
}

}  // namespace
}  // namespace stickwise
