// Shared by the parts of the JSON reader: its messages and byte classes (UTF-8 from base). Not for use outside src/json.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "base/utf8.h"

namespace stickwise::json_detail {

// Gives the JSON reader fixed error texts and quick byte tests. The messages are views of string
// literals, so passing one on allocates nothing and it stays valid for the whole run. The kPlain
// table is worked out at compile time and turns the question whether a string byte needs attention
// into a single lookup.
inline constexpr std::string_view kEofList = "EOF while parsing a list";
inline constexpr std::string_view kEofObject = "EOF while parsing an object";
inline constexpr std::string_view kEofString = "EOF while parsing a string";
inline constexpr std::string_view kEofValue = "EOF while parsing a value";
inline constexpr std::string_view kExpectedColon = "expected `:`";
inline constexpr std::string_view kExpectedListCommaOrEnd = "expected `,` or `]`";
inline constexpr std::string_view kExpectedObjectCommaOrEnd = "expected `,` or `}`";
inline constexpr std::string_view kExpectedIdent = "expected ident";
inline constexpr std::string_view kExpectedValue = "expected value";
inline constexpr std::string_view kInvalidEscape = "invalid escape";
inline constexpr std::string_view kInvalidNumber = "invalid number";
inline constexpr std::string_view kNumberOutOfRange = "number out of range";
inline constexpr std::string_view kInvalidUnicode = "invalid unicode code point";
inline constexpr std::string_view kControlCharacter = "control character (\\u0000-\\u001F) found while parsing a string";
inline constexpr std::string_view kKeyMustBeString = "key must be a string";
inline constexpr std::string_view kLoneSurrogate = "lone leading surrogate in hex escape";
inline constexpr std::string_view kTrailingComma = "trailing comma";
inline constexpr std::string_view kTrailingCharacters = "trailing characters";
inline constexpr std::string_view kUnexpectedEndOfHex = "unexpected end of hex escape";
inline constexpr std::string_view kRecursionLimit = "recursion limit exceeded";

// Bytes that a string scan passes over without a closer look: printable ASCII but '"' and '\\'.
inline constexpr std::array<bool, 256> make_plain_table()
{
    // Everything starts as false, so control bytes below 0x20 and bytes from 0x80 up stay false
    // and stop a scan. 0x7F counts as plain, as JSON allows it unescaped in strings.
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; ++c) t[static_cast<size_t>(c)] = true;
    t['"'] = false;
    t['\\'] = false;
    return t;
}
// Index with an unsigned byte: where char is signed, 0xC3 would become -61.
inline constexpr auto kPlain = make_plain_table();

inline bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

}  // namespace stickwise::json_detail
