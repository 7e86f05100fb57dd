// Plain decimal numbers in the report.
#include "report/number_text.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

// Shortest means the fewest digits that still read back as the same double: 0.1 + 0.2 needs 17 of
// them, while 35.0 needs two and gets no decimal point.
TEST(PlainNumber, ShortestFormWithoutExponent)
{
    const struct { double value; const char* text; } cases[] = {
        {35.0, "35"}, {12.5, "12.5"}, {0.0, "0"}, {-3.25, "-3.25"}, {0.1 + 0.2, "0.30000000000000004"},
        {1e16, "10000000000000000"}, {1.5e17, "150000000000000000"}, {1e-7, "0.0000001"},
        {-2.5e-8, "-0.000000025"}, {123456.0, "123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(plain_number(c.value), c.text);
    }
}

}  // namespace
}  // namespace stickwise
