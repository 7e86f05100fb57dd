// The UTF-8 check and repair.
#include "base/utf8.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

TEST(Utf8, Repair)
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

// The check runs eight and sixteen bytes at a time over ASCII: a bad byte at any place in a long
// run is still found, and repaired where it is.
TEST(Utf8, BadByteAnywhereInALongAsciiRun)
{
    const std::string r = "\xEF\xBF\xBD";
    for (size_t at = 0; at < 40; ++at) {
        SCOPED_TRACE(at);
        std::string bytes(40, 'a');
        bytes[at] = '\xFF';
        EXPECT_FALSE(valid_utf8(bytes));
        EXPECT_EQ(utf8_lossy(bytes), std::string(at, 'a') + r + std::string(39 - at, 'a'));
        bytes[at] = '\xC3';
        bytes.insert(at + 1, 1, '\xA9');
        EXPECT_TRUE(valid_utf8(bytes));
        EXPECT_EQ(utf8_lossy(bytes), bytes);
    }
}

TEST(Utf8, SequenceLength)
{
    const struct { std::string_view bytes; std::size_t length; } cases[] = {
        {"\xC3\xA9", 2}, {"\xE2\x82\xAC", 3}, {"\xF0\x9F\xA5\x81", 4},
        {"\xE2\x82", 0}, {"\xC0\x80", 0}, {"\xED\xA0\x80", 0}, {"\xF4\x90\x80\x80", 0}, {"\x80", 0},
    };
    for (const auto& c : cases) {
        const auto* p = reinterpret_cast<const unsigned char*>(c.bytes.data());
        EXPECT_EQ(utf8_sequence_length(p, p + c.bytes.size()), c.length) << c.bytes;
    }
}

}  // namespace
}  // namespace stickwise
