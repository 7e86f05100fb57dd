// The float text form, string escaping and the two layouts.
#include "json/json_writer.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

namespace stickwise {
namespace {

TEST(JsonFloat, TextForm)
{
    // The digits are the fewest that read back as the same double, and whole values keep ".0" so
    // that they still look like floats. Positional form runs from 0.00001 up to below 1e16;
    // outside that range an exponent with an explicit sign is used. JSON has no infinity or NaN,
    // so these become null.
    const struct { double value; const char* text; } cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {35.0, "35.0"},
        {0.45, "0.45"},
        {2374.3, "2374.3"},
        {-3.25, "-3.25"},
        {0.00001, "0.00001"},
        {0.000001, "1e-6"},
        {2.5e-7, "2.5e-7"},
        {1e15, "1000000000000000.0"},
        {123456789012345.6, "123456789012345.6"},
        {1e16, "1e+16"},
        {1.5e20, "1.5e+20"},
        {-1.2345678901234568e+29, "-1.2345678901234568e+29"},
        {0.30000000000000004, "0.30000000000000004"},
        {std::numeric_limits<double>::max(), "1.7976931348623157e+308"},
        {std::numeric_limits<double>::denorm_min(), "5e-324"},
        {std::numeric_limits<double>::infinity(), "null"},
        {-std::numeric_limits<double>::infinity(), "null"},
        {std::nan(""), "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string out;
        append_json_float(out, c.value);
        EXPECT_EQ(out, c.text);
    }
}

TEST(JsonString, EscapesOnlyQuotesBackslashesAndControls)
{
    std::string out;
    append_json_string(out, "tab\t \"q\" \\ \x01 \x1f \x7f / \xc3\xa9 \b\f\n\r");
    EXPECT_EQ(out, "\"tab\\t \\\"q\\\" \\\\ \\u0001 \\u001f \x7f / \xc3\xa9 \\b\\f\\n\\r\"");

    // append_json_string adds to what is already there, so the buffer is emptied first.
    out.clear();
    // The explicit length is needed because a view made from the bare literal would end at the
    // zero byte.
    append_json_string(out, std::string_view("a\0b", 3));
    EXPECT_EQ(out, "\"a\\u0000b\"");
}

// Inside an object a key call precedes each value; array elements have none. The writer supplies
// the commas and line breaks itself.
void write_sample(JsonWriter& w)
{
    w.begin_object();
    w.key("a");
    w.boolean(true);
    w.key("empty");
    w.begin_object();
    w.end_object();
    w.key("inner");
    w.begin_object();
    w.key("x");
    w.null();
    w.key("y");
    w.uint(7);
    w.end_object();
    w.key("list");
    w.begin_array();
    w.number(1.0);
    w.string("s");
    w.end_array();
    w.end_object();
}

TEST(JsonWriter, CompactHasNoWhitespace)
{
    std::string out;
    JsonWriter w(out, JsonWriter::Style::Compact);
    write_sample(w);
    EXPECT_EQ(out, R"({"a":true,"empty":{},"inner":{"x":null,"y":7},"list":[1.0,"s"]})");
}

TEST(JsonWriter, PrettyIndentsByTwoAndEndsWithoutLineFeed)
{
    std::string out;
    JsonWriter w(out, JsonWriter::Style::Pretty);
    write_sample(w);
    // An empty object stays {} on one line even in this style.
    EXPECT_EQ(out,
              "{\n"
              "  \"a\": true,\n"
              "  \"empty\": {},\n"
              "  \"inner\": {\n"
              "    \"x\": null,\n"
              "    \"y\": 7\n"
              "  },\n"
              "  \"list\": [\n"
              "    1.0,\n"
              "    \"s\"\n"
              "  ]\n"
              "}");
}

}  // namespace
}  // namespace stickwise
