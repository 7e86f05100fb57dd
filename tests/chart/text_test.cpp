// Text helpers of the chart readers: white space and UTF-8 repair.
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

TEST(ChartTextHelpers, Utf8Repair)
{
    const std::string r = "\xEF\xBF\xBD";
    const struct { std::string_view bytes; std::string repaired; } cases[] = {
        {"plain", "plain"},
        {"Caf\xC3\xA9 \xF0\x9F\xA5\x81", "Caf\xC3\xA9 \xF0\x9F\xA5\x81"},
        {"Caf\xE9", "Caf" + r},
        {"\xE2\x82", r},              // a cut sequence is one replacement
        {"\xE2\x82x", r + "x"},
        {"\xF0\x9F\x98", r},
        {"\xC0\x80", r + r},          // overlong
        {"\xED\xA0\x80", r + r + r},  // a surrogate
        {"\xF4\x90\x80\x80", r + r + r + r},  // past U+10FFFF
        {"\x80x\xFF", r + "x" + r},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(utf8_lossy(c.bytes), c.repaired) << c.bytes;
        EXPECT_EQ(valid_utf8(c.bytes), c.repaired == c.bytes) << c.bytes;
    }
}

}  // namespace
}  // namespace stickwise::chart_text
