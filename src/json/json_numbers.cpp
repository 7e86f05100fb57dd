// Numbers of the JSON reader: the syntax, integers by kind, and correctly rounded floats.
#include "json/json_reader.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include <fmt/format.h>

#include "base/decimal_range.h"
#include "json/json_bytes.h"
#include "json/json_writer.h"

namespace stickwise {

using namespace json_detail;

namespace {

// Each entry is exact as a double, because 10^22 is 2^22 times 5^22 and 5^22 is below 2^53. The
// index is a count of fraction digits, so a count past 22 must be refused before the lookup.
constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

}  // namespace

// The caller must have seen a '-' or a digit at cur_, since the first byte is read without a
// bounds check. The syntax is walked first and the kind chosen at the end: 300 becomes Unsigned,
// -5 Signed, and 1.0, 1e2 or -0 Float. On success cur_ stands just past the number, and judging
// what follows is left to the caller.
bool JsonReader::parse_number(Number& out)
{
    const unsigned char* start = cur_;
    const bool negative = *cur_ == '-';
    if (negative) ++cur_;
    if (cur_ == end_) return fail_here(kEofValue);
    const unsigned char lead = *cur_++;
    uint64_t significand = 0;
    bool integer_fits = true;
    if (lead == '0') {
        if (cur_ < end_ && is_digit(*cur_)) return fail_peek(kInvalidNumber);
    } else if (is_digit(lead)) {
        significand = lead - '0';
        while (cur_ < end_ && is_digit(*cur_)) {
            const unsigned digit = *cur_ - '0';
            // Tested before multiplying, so the largest value still passes: at 1844674407370955161
            // a next digit of 5 fits and a 6 does not. After that the significand may wrap, and
            // integer_fits sends the number to the float path.
            if (significand > (std::numeric_limits<uint64_t>::max() - digit) / 10) integer_fits = false;
            significand = significand * 10 + digit;
            ++cur_;
        }
    } else {
        return fail_here(kInvalidNumber);
    }
    bool is_float = false;
    // A wrapped significand could happen to be zero, so an integer that did not fit counts as
    // nonzero by itself.
    bool nonzero = significand != 0 || !integer_fits;
    if (cur_ < end_ && *cur_ == '.') {
        ++cur_;
        const unsigned char* digits = cur_;
        while (cur_ < end_ && is_digit(*cur_)) {
            nonzero |= *cur_ != '0';
            ++cur_;
        }
        if (cur_ == digits) return fail_peek(cur_ == end_ ? kEofValue : kInvalidNumber);
        is_float = true;
    }
    if (cur_ < end_ && (*cur_ == 'e' || *cur_ == 'E')) {
        ++cur_;
        bool positive_exp = true;
        if (cur_ < end_ && (*cur_ == '+' || *cur_ == '-')) positive_exp = *cur_++ == '+';
        if (cur_ == end_) return fail_here(kEofValue);
        if (!is_digit(*cur_++)) return fail_here(kInvalidNumber);
        int32_t exp = cur_[-1] - '0';
        bool exp_overflow = false;
        while (cur_ < end_ && is_digit(*cur_)) {
            const int digit = *cur_++ - '0';
            // exp serves this overflow test alone; the value is later converted from the text. At
            // 214748364 a next digit of 7 still fits and an 8 does not.
            if (!exp_overflow && exp > (std::numeric_limits<int32_t>::max() - digit) / 10) {
                // An exponent past any float range: infinite for a nonzero value, else zero.
                if (nonzero && positive_exp) return fail_here(kNumberOutOfRange);
                exp_overflow = true;
            }
            if (!exp_overflow) exp = exp * 10 + digit;
        }
        is_float = true;
    }

    if (!is_float && integer_fits) {
        if (!negative) {
            out.kind = Number::Kind::Unsigned;
            out.u = significand;
            return true;
        }
        if (significand != 0 && significand <= uint64_t{1} << 63) {
            out.kind = Number::Kind::Signed;
            // Negating as unsigned wraps by definition, so 2^63 reaches the smallest int64_t
            // without signed overflow.
            out.i = static_cast<int64_t>(0 - significand);
            return true;
        }
        // -0 and integers below the signed range read as floats.
    }
    out.kind = Number::Kind::Float;
    const auto* first = reinterpret_cast<const char*>(start);
    const auto* last = reinterpret_cast<const char*>(cur_);
    // from_chars reports the same error for a value too large and one too close to zero, and
    // leaves out.f unchanged. The text is therefore examined to tell them apart: the first is an
    // error, the second becomes a zero that keeps its sign.
    const auto res = std::from_chars(first, last, out.f);
    if (res.ec == std::errc::result_out_of_range) {
        if (decimal_text_overflows(std::string_view(first, static_cast<size_t>(last - first))))
            return fail_here(kNumberOutOfRange);
        out.f = negative ? -0.0 : 0.0;
    }
    return true;
}

std::string JsonReader::describe(const Number& n)
{
    switch (n.kind) {
    case Number::Kind::Unsigned: return fmt::format("integer `{}`", n.u);
    case Number::Kind::Signed: return fmt::format("integer `{}`", n.i);
    case Number::Kind::Float: break;
    }
    std::string text = "floating point `";
    append_json_float(text, n.f);
    text += '`';
    return text;
}

bool JsonReader::fail_number(const Number& n, std::string_view expected)
{
    const std::string_view what = n.kind == Number::Kind::Float ? "invalid type" : "invalid value";
    return fail_here(fmt::format("{}: {}, expected {}", what, describe(n), expected));
}

// The kind is tested first because parse_number fills n.u for Unsigned alone. -1 is refused as a
// wrong value and 1.0 as a wrong type, even though it is whole.
bool JsonReader::u8_from(const Number& n, uint8_t& out)
{
    if (n.kind != Number::Kind::Unsigned || n.u > 255) return fail_number(n, "u8");
    out = static_cast<uint8_t>(n.u);
    return true;
}

// For -12.50 the significand is 1250 and the fraction 2, so 1250 / 100 gives 12.5, negated at the
// end. False is not an error here: no message is set, and read_f64 runs the full path from the
// same byte.
bool JsonReader::read_short_decimal(double& out)
{
    const unsigned char* p = cur_;
    const bool negative = p < end_ && *p == '-';
    if (negative) ++p;
    if (p == end_ || !is_digit(*p)) return false;
    uint64_t significand = 0;
    int digits = 0;
    if (*p == '0') {
        ++p;
        if (p < end_ && is_digit(*p)) return false;
    } else {
        // Nineteen digits cannot overflow, as 9999999999999999999 is below 2^64. A twentieth stays
        // unread and makes the number fall to the full path.
        while (p < end_ && is_digit(*p) && digits < 19) {
            significand = significand * 10 + (*p++ - '0');
            ++digits;
        }
    }
    int fraction = 0;
    if (p < end_ && *p == '.') {
        ++p;
        while (p < end_ && is_digit(*p) && digits < 19) {
            significand = significand * 10 + (*p++ - '0');
            ++digits;
            ++fraction;
        }
        if (fraction == 0) return false;
    }
    if (continues_number(p) || significand > (uint64_t{1} << 53) || fraction > 22) return false;
    const double value = static_cast<double>(significand) / kExactPowersOfTen[fraction];
    // Negating the quotient, not the integer significand, keeps the sign of zero: -0 gives -0.0.
    out = negative ? -value : value;
    cur_ = p;
    return true;
}

bool JsonReader::read_u8_full(uint8_t& out)
{
    const int c = peek_after_ws();
    if (c == '-' || (c >= '0' && c <= '9')) {
        Number n;
        return parse_number(n) && u8_from(n, out);
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("u8");
}

bool JsonReader::read_u64(uint64_t& out)
{
    const int c = peek_after_ws();
    if (c == '-' || (c >= '0' && c <= '9')) {
        Number n;
        if (!parse_number(n)) return false;
        if (n.kind != Number::Kind::Unsigned) return fail_number(n, "u64");
        out = n.u;
        return true;
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("u64");
}

bool JsonReader::read_f64_full(double& out)
{
    const int c = peek_after_ws();
    if (c == '-' || (c >= '0' && c <= '9')) {
        Number n;
        if (!parse_number(n)) return false;
        switch (n.kind) {
        case Number::Kind::Unsigned: out = static_cast<double>(n.u); break;
        case Number::Kind::Signed: out = static_cast<double>(n.i); break;
        case Number::Kind::Float: out = n.f; break;
        }
        return true;
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("f64");
}

bool JsonReader::skip_number()
{
    if (*cur_ == '-') ++cur_;
    // The end of the input becomes 0, which is not the digit '0', so a lone '-' lands in the
    // invalid branch, where the bounds test keeps cur_ from passing end_.
    const int lead = cur_ < end_ ? *cur_ : 0;
    if (lead == '0') {
        ++cur_;
        if (cur_ < end_ && is_digit(*cur_)) return fail_peek(kInvalidNumber);
    } else if (is_digit(static_cast<unsigned char>(lead))) {
        while (cur_ < end_ && is_digit(*cur_)) ++cur_;
    } else {
        if (cur_ < end_) ++cur_;
        return fail_here(kInvalidNumber);
    }
    if (cur_ < end_ && *cur_ == '.') {
        ++cur_;
        const unsigned char* digits = cur_;
        while (cur_ < end_ && is_digit(*cur_)) ++cur_;
        if (cur_ == digits) return fail_peek(kInvalidNumber);
    }
    if (cur_ < end_ && (*cur_ == 'e' || *cur_ == 'E')) {
        ++cur_;
        if (cur_ < end_ && (*cur_ == '+' || *cur_ == '-')) ++cur_;
        if (cur_ == end_) return fail_here(kInvalidNumber);
        if (!is_digit(*cur_++)) return fail_here(kInvalidNumber);
        while (cur_ < end_ && is_digit(*cur_)) ++cur_;
    }
    return true;
}

}  // namespace stickwise
