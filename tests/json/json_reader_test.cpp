// Reader behaviour that the shared folder of cases leaves out: nesting limits, number edges and
// the way wrong values are described.
#include "json/json_reader.h"

#include <array>
#include <charconv>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "model/recording_json.h"
#include "model/settings_json.h"

namespace stickwise {
namespace {

// Folds success and failure into one string, so a table row can expect either "OK" or a message
// with its position.
std::string settings_error(std::string_view text)
{
    auto result = read_settings_json(text);
    return result.ok() ? "OK" : result.error().to_text();
}

// The brackets are balanced, so the depth is the only thing that can make this text fail.
std::string nested_in_skipped_key(int levels)
{
    // The settings object is level 1; the skipped value adds `levels` more.
    return "{\"x\":" + std::string(static_cast<size_t>(levels), '[') + std::string(static_cast<size_t>(levels), ']') +
           "}";
}

TEST(JsonReader, NestingLimitAppliesToSkippedValues)
{
    // 126 arrays plus the settings object make 127 levels, which pass. One more array is the 128th
    // level and fails at its opening bracket: five characters of prefix plus 127 brackets give
    // column 132.
    EXPECT_EQ(settings_error(nested_in_skipped_key(126)), "OK");
    EXPECT_EQ(settings_error(nested_in_skipped_key(127)), "recursion limit exceeded at line 1 column 132");
    // Deep input stops at the limit instead of exhausting the stack.
    EXPECT_EQ(settings_error(nested_in_skipped_key(100000)), "recursion limit exceeded at line 1 column 132");
    // An object needs a key before it can nest further, so the second brace, at column 7, fails at
    // once and the depth limit is never reached.
    EXPECT_EQ(settings_error("{\"x\":" + std::string(100000, '{')), "key must be a string at line 1 column 7");
}

TEST(JsonReader, SkippedValuesFollowTheSyntaxRules)
{
    // Syntax errors point at the offending character: in the first row column 9 is the bracket
    // after the comma. The bad byte is the exception here: it stands at column 7 and the error
    // names column 8, the closing quote.
    const struct { const char* text; const char* error; } cases[] = {
        {R"({"x":[1,]})", "trailing comma at line 1 column 9"},
        {R"({"x":{"a":1,}})", "trailing comma at line 1 column 13"},
        {R"({"x":[1 2]})", "expected `,` or `]` at line 1 column 9"},
        {R"({"x":{"a" 1}})", "expected `:` at line 1 column 11"},
        {R"({"x":1.})", "invalid number at line 1 column 8"},
        {R"({"x":-})", "invalid number at line 1 column 7"},
        {"{\"x\":\"\xff\"}", "invalid unicode code point at line 1 column 8"},
        {R"({"x":"\ud800"})", "OK"},  // escapes of a skipped text are not decoded
        {R"({"x":[{"a":[null,true,false,"s",-1.5e-3]}]})", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(settings_error(c.text), c.error);
    }
}

TEST(JsonReader, NumberEdges)
{
    // Columns show where reading stopped. In the first row column 28 is the tenth exponent digit,
    // not the end of the number. A wrong type is reported at the last character of the number, and
    // an early end of input at the last character present. A minus zero, a point or an exponent
    // makes the value floating point, so 1e2 is refused for a u8 although it is whole.
    const struct { const char* text; const char* error; } cases[] = {
        // An exponent too long for any float: out of range unless the digits are all zero.
        {R"({"retrigger_ms":1e99999999999})", "number out of range at line 1 column 28"},
        {R"({"retrigger_ms":0.0e99999999999})", "OK"},
        {R"({"retrigger_ms":1e-99999999999})", "OK"},
        {R"({"retrigger_ms":-})", "invalid number at line 1 column 18"},
        {R"({"retrigger_ms":-)", "EOF while parsing a value at line 1 column 17"},
        {R"({"retrigger_ms":1.)", "EOF while parsing a value at line 1 column 18"},
        {R"({"retrigger_ms":1e+)", "EOF while parsing a value at line 1 column 19"},
        {R"({"game_vel_threshold":-0})", "invalid type: floating point `-0.0`, expected u8 at line 1 column 24"},
        {R"({"game_vel_threshold":1e2})", "invalid type: floating point `100.0`, expected u8 at line 1 column 25"},
        {R"({"game_vel_threshold":-9223372036854775808})",
         "invalid value: integer `-9223372036854775808`, expected u8 at line 1 column 42"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(settings_error(c.text), c.error);
    }

    // The largest unsigned 64-bit value. Going through a signed integer or a double would not
    // preserve it.
    auto max = read_recording_json(R"({"device":"","created_unix":18446744073709551615,"events":[]})");
    ASSERT_TRUE(max.ok()) << max.error().to_text();
    EXPECT_EQ(max.value().created_unix, 18446744073709551615u);
}

// 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the even neighbour ending
// in 992. The long 1.000 rows differ only in their last digit: the 5 is an exact tie and gives
// 1.0, the 6 lies just above it and gives the next double. The digits past the usual 17 therefore
// have to count.
TEST(JsonReader, FloatsReadCorrectlyRounded)
{
    // Halfway cases and long digit strings that a naive multiply-and-divide gets wrong.
    const struct { const char* text; double value; } cases[] = {
        {"2.2250738585072011e-308", 2.2250738585072011e-308},
        {"9007199254740993", 9007199254740992.0},
        {"0.1", 0.1},
        {"1.00000000000000011102230246251565404236316680908203125", 1.0},  // a tie: to even
        {"1.00000000000000011102230246251565404236316680908203126", 1.0000000000000002},
        {"7.3177701707893310e+15", 7.3177701707893310e+15},
        {"123456789012345678901234567890e-30", 0.12345678901234568},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        auto read = read_settings_json(std::string("{\"crosstalk_ratio\":") + c.text + "}");
        ASSERT_TRUE(read.ok()) << read.error().to_text();
        // Exact equality is intended; a tolerance would hide an error in the last bit.
        EXPECT_EQ(read.value().crosstalk_ratio, c.value);
    }
}

TEST(JsonReader, ShortDecimalsReadAsTheFullParserReadsThem)
{
    // The fixed seed produces the same texts on each run, so a failure can be repeated.
    std::mt19937_64 rng(3);
    for (int i = 0; i < 20000; ++i) {
        // Up to 19 digits with the point anywhere, as capture times and hand-edited values look.
        std::string digits = std::to_string(rng() % 10'000'000'000'000'000'000ull);
        // The point may fall before the first digit or after the last one. For digits 375, point 0
        // gives 0.375, point 1 gives 3.75 and point 3 gives 375 with no fraction.
        const size_t point = rng() % (digits.size() + 1);
        std::string text = (rng() % 4 == 0 ? "-" : "") + digits.substr(0, point);
        // JSON requires a digit before the decimal point.
        if (point == 0) text += "0";
        if (point < digits.size()) text += "." + digits.substr(point);
        double expected = 0.0;
        // The standard parser supplies the reference value for the same characters, sign included.
        std::from_chars(text.data(), text.data() + text.size(), expected);
        SCOPED_TRACE(text);
        JsonReader in(text);
        double read = 0.0;
        // finish comes after the read and has to succeed too, so a reader that stops early in the
        // digits fails here instead of passing with a shortened number.
        ASSERT_TRUE(in.read_f64(read) && in.finish());
        EXPECT_EQ(read, expected);
    }
}

TEST(JsonReader, WrongStringsAreQuotedWithEscapes)
{
    EXPECT_EQ(settings_error(R"({"dark_mode":"a\"b\\c\nd\te\u0001\u007f"})"),
              R"(invalid type: string "a\"b\\c\nd\te\u{1}\u{7f}", expected a boolean at line 1 column 40)");
}

TEST(JsonReader, EnumObjectFormEdges)
{
    // An enum value may also be written as an object with a single key, the value's name, that
    // holds null. A second key is an error, reported at the last character of the first null,
    // column 23, and not at the comma after it.
    const struct { const char* text; const char* error; } cases[] = {
        {R"({"brand":{"Roland":null,"Alesis":null}})", "expected value at line 1 column 23"},
        {R"({"brand":{"Roland":null)", "EOF while parsing an object at line 1 column 23"},
        {R"({"brand":{)", "EOF while parsing a value at line 1 column 10"},
        {R"({"brand":{ "Roland" : null }})", "OK"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(settings_error(c.text), c.error);
    }
}

// White space of any kind and length, and keys in any order, read as our own compact layout.
TEST(JsonReader, AnyLayoutReadsAlike)
{
    const char* const compact =
        R"({"device":"kit","created_unix":5,"elapsed_ms":2.5,"events":[{"t_ms":1.5,"kind":"NoteOn","ch":9,"d1":38,"d2":90},{"t_ms":2.0,"kind":"Cc","ch":9,"d1":4,"d2":0}]})";
    // The second layout mixes tabs, CRLF and a long run of spaces, and it lists the members of
    // each event in another order.
    const char* const layouts[] = {
        R"({"device": "kit", "created_unix": 5, "elapsed_ms": 2.5, "events": [{"t_ms": 1.5, "kind": "NoteOn", "ch": 9, "d1": 38, "d2": 90}, {"t_ms": 2.0, "kind": "Cc", "ch": 9, "d1": 4, "d2": 0}]})",
        "{\n\t\"device\" :\r\n \"kit\" ,\n                                        \"created_unix\":5,\"elapsed_ms\":2.5,"
        "\"events\":[\n    {\"d2\": 90, \"d1\": 38, \"ch\": 9, \"kind\": \"NoteOn\", \"t_ms\": 1.5} ,\n"
        "    {  \"kind\":\"Cc\",\"t_ms\":2.0,\"ch\":9,\"d1\":4,\"d2\":0  }\n  ]\n}\n",
    };
    const auto expected = read_recording_json(compact);
    ASSERT_TRUE(expected.ok());
    for (const char* text : layouts) {
        SCOPED_TRACE(text);
        const auto take = read_recording_json(text);
        ASSERT_TRUE(take.ok()) << take.error().to_text();
        EXPECT_EQ(take.value(), expected.value());
    }
    // Two spaces separate the last comma from the brace at column 101, so the error position lies
    // after skipped white space. The event also lacks d2, but the syntax error comes first.
    EXPECT_EQ(read_recording_json(R"({"device": "kit", "created_unix": 5, "events": [{"t_ms": 1.5, "kind": "NoteOn", "ch": 9, "d1": 38,  })")
                  .error()
                  .to_text(),
              "trailing comma at line 1 column 101");
    // A line feed starts a new line and restarts the column count: three spaces put the brace at
    // column 4.
    EXPECT_EQ(read_recording_json("{\"device\":      \n   }").error().to_text(), "expected value at line 2 column 4");
}

TEST(JsonReader, ErrorWithoutPositionIsTheMessageAlone)
{
    EXPECT_EQ((JsonError{"x", std::nullopt}.to_text()), "x");
    EXPECT_EQ((JsonError{"x", TextPosition{3, 4}}.to_text()), "x at line 3 column 4");
}

TEST(JsonReader, Utf8StringsReadAndOtherBytesFail)
{
    // The two bytes of the non-ASCII letter have to come back unchanged in device.
    const std::string text = "{\"device\":\"Ger\xc3\xa4t\",\"created_unix\":0,\"events\":[]}";
    auto take = read_recording_json(text);
    ASSERT_TRUE(take.ok());
    EXPECT_EQ(take.value().device, "Ger\xc3\xa4t");
    EXPECT_EQ(read_recording_json("{\"device\":\"\xff\"}").error().to_text(),
              "invalid unicode code point at line 1 column 13");
}

}  // namespace
}  // namespace stickwise
