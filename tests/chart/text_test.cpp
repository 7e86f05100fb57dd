// Text helpers of the chart readers: white space.
#include <gtest/gtest.h>

#include "chart/text.h"

namespace stickwise::chart_text {
namespace {

TEST(ChartTextHelpers, Trim)
{
    const struct { std::string_view text; std::string_view trimmed; } cases[] = {
        {" \t\r\n x y\v\f", "x y"},
        {"\xC2\xA0x\xE3\x80\x80", "x"},                 // no-break and ideographic spaces
        {"\xE2\x80\x82x\xE2\x80\xAF\xC2\x85", "x"},     // en space, narrow no-break space, next line
        {"\xE2\x80\x8Bx", "\xE2\x80\x8Bx"},             // a zero-width space is not white space
        {"\xEF\xBB\xBFx", "\xEF\xBB\xBFx"},             // nor is a byte-order mark
        {"x\xA0", "x\xA0"},                             // a lone continuation byte stays
        {"   ", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(trim(c.text), c.trimmed) << c.text;
}

TEST(ChartTextHelpers, Words)
{
    std::string_view rest = "  N\t2\xC2\xA0" "0  ";
    EXPECT_EQ(next_word(rest), "N");
    EXPECT_EQ(next_word(rest), "2");
    EXPECT_EQ(next_word(rest), "0");
    EXPECT_EQ(next_word(rest), "");
    EXPECT_EQ(next_word(rest), "");
}

}  // namespace
}  // namespace stickwise::chart_text
