// The number and string text forms shared by both files.
#include "json/json_writer.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace stickwise {

// Turns integers, doubles and strings into JSON text, holding no state between calls. A double is
// first printed by to_chars in scientific form, then taken apart into sign, digits and exponent
// and laid out again as plain or exponent text. Strings are copied in runs between the bytes that
// a table built at compile time marks for escaping.
void append_json_uint(std::string& out, uint64_t value)
{
    // The largest uint64_t has 20 digits, so to_chars cannot run out of room and its error code is
    // not needed.
    char buf[24];
    const auto res = std::to_chars(buf, buf + sizeof buf, value);
    out.append(buf, res.ptr);
}

void append_json_float(std::string& out, double value)
{
    char buf[kJsonFloatMaxChars];
    out.append(buf, write_json_float(buf, value));
}

// Writes no terminating null; the returned pointer is the only mark of the end. The longest text
// is 24 characters, such as a sign, "0.", four zeros and 17 digits.
char* write_json_float(char* out, double value)
{
    auto put = [&](std::string_view text) {
        std::memcpy(out, text.data(), text.size());
        out += text.size();
    };
    if (!std::isfinite(value)) {
        put("null");
        return out;
    }
    if (value == 0.0) {
        // -0.0 compares equal to 0.0, so only the sign bit tells them apart.
        put(std::signbit(value) ? "-0.0" : "0.0");
        return out;
    }
    // Shortest round-trip digits in scientific form ("-1.2345e+29"), then laid out again.
    char sci[32];
    const auto res = std::to_chars(sci, sci + sizeof sci, value, std::chars_format::scientific);
    const char* p = sci;
    if (*p == '-') {
        *out++ = '-';
        ++p;
    }
    // Shortest round-trip output of a double has at most 17 digits.
    char digits[20];
    size_t n = 0;
    for (; *p != 'e'; ++p)
        if (*p != '.') digits[n++] = *p;
    ++p;  // 'e'
    const bool negative_exp = *p == '-';
    ++p;  // sign
    int exp = 0;
    for (; p < res.ptr; ++p) exp = exp * 10 + (*p - '0');
    if (negative_exp) exp = -exp;

    if (exp >= -5 && exp <= 15) {
        if (exp < 0) {
            put("0.");
            // 0.00025 arrives as digits "25" with exponent -4, so three zeros go between "0." and
            // the digits.
            for (int k = -exp - 1; k > 0; --k) *out++ = '0';
            put({digits, n});
        } else {
            // With exponent 3, "12" is padded to "1200" and gets ".0"; with exponent 2, "12345" is
            // split into "123.45".
            const size_t int_digits = static_cast<size_t>(exp) + 1;
            if (n <= int_digits) {
                put({digits, n});
                for (size_t k = n; k < int_digits; ++k) *out++ = '0';
                put(".0");
            } else {
                put({digits, int_digits});
                *out++ = '.';
                put({digits + int_digits, n - int_digits});
            }
        }
        return out;
    }
    *out++ = digits[0];
    if (n > 1) {
        *out++ = '.';
        put({digits + 1, n - 1});
    }
    *out++ = 'e';
    *out++ = negative_exp ? '-' : '+';
    // Printing the exponent again drops the padding zero of to_chars: "2.5e-07" becomes "2.5e-7".
    // Three digits are the most a double needs.
    return std::to_chars(out, out + 4, std::abs(exp)).ptr;
}

namespace {

constexpr std::array<char, 256> make_escape_table()
{
    // 0: copy as is; 'u': \u00XX; otherwise the letter after the backslash.
    std::array<char, 256> t{};
    // Must run before the lines below, which replace 'u' for the control characters that have a
    // short escape.
    for (int c = 0; c < 0x20; ++c) t[static_cast<size_t>(c)] = 'u';
    t['\b'] = 'b';
    t['\t'] = 't';
    t['\n'] = 'n';
    t['\f'] = 'f';
    t['\r'] = 'r';
    t['"'] = '"';
    t['\\'] = '\\';
    return t;
}

constexpr auto kEscape = make_escape_table();

}  // namespace

void append_json_string(std::string& out, std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    size_t run = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const char esc = kEscape[byte];
        // Bytes from 0x80 up have a zero entry too, so UTF-8 passes through unchanged and
        // unchecked.
        if (esc == 0) continue;
        out.append(text.data() + run, i - run);
        run = i + 1;
        out += '\\';
        if (esc == 'u') {
            out += "u00";
            out += kHex[byte >> 4];
            out += kHex[byte & 0xF];
        } else {
            out += esc;
        }
    }
    out.append(text.data() + run, text.size() - run);
    out += '"';
}

}  // namespace stickwise
