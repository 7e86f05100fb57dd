// The byte-level part of the JSON reader: whitespace, strings, numbers, skipping and the messages.
#include "json/json_reader.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "json/json_writer.h"

namespace stickwise {
namespace {

constexpr std::string_view kEofList = "EOF while parsing a list";
constexpr std::string_view kEofObject = "EOF while parsing an object";
constexpr std::string_view kEofString = "EOF while parsing a string";
constexpr std::string_view kEofValue = "EOF while parsing a value";
constexpr std::string_view kExpectedColon = "expected `:`";
constexpr std::string_view kExpectedListCommaOrEnd = "expected `,` or `]`";
constexpr std::string_view kExpectedObjectCommaOrEnd = "expected `,` or `}`";
constexpr std::string_view kExpectedIdent = "expected ident";
constexpr std::string_view kExpectedValue = "expected value";
constexpr std::string_view kInvalidEscape = "invalid escape";
constexpr std::string_view kInvalidNumber = "invalid number";
constexpr std::string_view kNumberOutOfRange = "number out of range";
constexpr std::string_view kInvalidUnicode = "invalid unicode code point";
constexpr std::string_view kControlCharacter = "control character (\\u0000-\\u001F) found while parsing a string";
constexpr std::string_view kKeyMustBeString = "key must be a string";
constexpr std::string_view kLoneSurrogate = "lone leading surrogate in hex escape";
constexpr std::string_view kTrailingComma = "trailing comma";
constexpr std::string_view kTrailingCharacters = "trailing characters";
constexpr std::string_view kUnexpectedEndOfHex = "unexpected end of hex escape";
constexpr std::string_view kRecursionLimit = "recursion limit exceeded";

// Bytes that a string scan passes over without a closer look: printable ASCII but '"' and '\\'.
constexpr std::array<bool, 256> make_plain_table()
{
    std::array<bool, 256> t{};
    for (int c = 0x20; c < 0x80; ++c) t[static_cast<size_t>(c)] = true;
    t['"'] = false;
    t['\\'] = false;
    return t;
}
constexpr auto kPlain = make_plain_table();

bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }

constexpr double kExactPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

// Length of the well-formed UTF-8 sequence at p (lead byte 0x80 or above), or 0.
size_t utf8_sequence_length(const unsigned char* p, const unsigned char* end)
{
    const unsigned char lead = *p;
    size_t len = 0;
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
        len = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        len = 3;
        if (lead == 0xE0) lo = 0xA0;
        if (lead == 0xED) hi = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        len = 4;
        if (lead == 0xF0) lo = 0x90;
        if (lead == 0xF4) hi = 0x8F;
    } else {
        return 0;
    }
    if (static_cast<size_t>(end - p) < len) return 0;
    if (p[1] < lo || p[1] > hi) return 0;
    for (size_t k = 2; k < len; ++k)
        if (p[k] < 0x80 || p[k] > 0xBF) return 0;
    return len;
}

void append_utf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

int hex_value(unsigned char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A text between double quotes with its quotes, backslashes and control characters escaped,
// as the messages show a string value that had the wrong kind.
std::string quoted_for_message(std::string_view text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        uint32_t control = 0x110000;  // none
        size_t width = 1;
        switch (c) {
        case '"': out += "\\\""; continue;
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        case '\0': out += "\\0"; continue;
        default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            control = c;
        } else if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            control = static_cast<unsigned char>(text[i + 1]);  // U+0080 to U+009F
            width = 2;
        }
        if (control != 0x110000) {
            out += fmt::format("\\u{{{:x}}}", control);
            i += width - 1;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

std::string variant_list(std::span<const std::string_view> names)
{
    if (names.size() == 1) return fmt::format("`{}`", names[0]);
    if (names.size() == 2) return fmt::format("`{}` or `{}`", names[0], names[1]);
    std::string out = "one of ";
    for (size_t i = 0; i < names.size(); ++i) {
        if (i > 0) out += ", ";
        out += fmt::format("`{}`", names[i]);
    }
    return out;
}

// Whether a number text that the float parser found out of range is too large (not too small).
bool number_text_overflows(std::string_view text)
{
    size_t i = text[0] == '-' ? 1 : 0;
    long long magnitude = 0;
    if (text[i] != '0') {
        while (i < text.size() && is_digit(static_cast<unsigned char>(text[i]))) {
            ++magnitude;
            ++i;
        }
    } else {
        ++i;
    }
    if (magnitude == 0 && i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && text[i] == '0') {
            --magnitude;
            ++i;
        }
    }
    while (i < text.size() && text[i] != 'e' && text[i] != 'E') ++i;
    if (i < text.size()) {
        ++i;
        const bool negative = text[i] == '-';
        if (text[i] == '+' || text[i] == '-') ++i;
        long long exp = 0;
        for (; i < text.size(); ++i) exp = std::min(exp * 10 + (text[i] - '0'), 1'000'000'000'000LL);
        magnitude += negative ? -exp : exp;
    }
    return magnitude > 0;
}

}  // namespace

std::string JsonError::to_text() const
{
    if (!position) return message;
    return fmt::format("{} at line {} column {}", message, position->line, position->column);
}

JsonReader::JsonReader(std::string_view input)
    : begin_(reinterpret_cast<const unsigned char*>(input.data())), cur_(begin_), end_(begin_ + input.size())
{
}

bool JsonReader::finish()
{
    if (peek_after_ws() >= 0) return fail_peek(kTrailingCharacters);
    return true;
}

JsonError JsonReader::error() const
{
    const unsigned char* at = begin_ + error_offset_;
    const unsigned char* line_start = begin_;
    size_t line = 1;
    for (const unsigned char* p = begin_; p < at; ++p) {
        if (*p == '\n') {
            ++line;
            line_start = p + 1;
        }
    }
    return JsonError{error_message_, TextPosition{line, static_cast<size_t>(at - line_start)}};
}

bool JsonReader::fail_at(std::string_view message, const unsigned char* at)
{
    error_message_.assign(message);
    error_offset_ = static_cast<size_t>(at - begin_);
    return false;
}

bool JsonReader::fail_record(std::string_view message, char closing)
{
    if (peek_after_ws() == static_cast<unsigned char>(closing)) ++cur_;
    return fail_here(message);
}

bool JsonReader::fail_missing(const JsonRecordShape& shape, uint32_t missing)
{
    size_t index = 0;
    while (!(missing & (uint32_t{1} << index))) ++index;
    return fail_record(fmt::format("missing field `{}`", shape.fields[index]), '}');
}

bool JsonReader::fail_duplicate(std::string_view field)
{
    return fail_record(fmt::format("duplicate field `{}`", field), '}');
}

bool JsonReader::fail_length(const JsonRecordShape& shape, size_t index)
{
    return fail_record(fmt::format("invalid length {}, expected struct {} with {} elements", index, shape.name,
                                   shape.fields.size()),
                       ']');
}

bool JsonReader::fail_invalid_type(std::string_view expected)
{
    std::string found;
    switch (cur_ < end_ ? *cur_ : 0) {
    case 'n':
        ++cur_;
        if (!parse_ident("ull")) return false;
        found = "null";
        break;
    case 't':
        ++cur_;
        if (!parse_ident("rue")) return false;
        found = "boolean `true`";
        break;
    case 'f':
        ++cur_;
        if (!parse_ident("alse")) return false;
        found = "boolean `false`";
        break;
    case '-': case '0': case '1': case '2': case '3': case '4': case '5': case '6': case '7': case '8': case '9': {
        Number n;
        if (!parse_number(n, true)) return false;
        if (n.kind == Number::Kind::Unsigned) {
            found = fmt::format("integer `{}`", n.u);
        } else if (n.kind == Number::Kind::Signed) {
            found = fmt::format("integer `{}`", n.i);
        } else {
            found = "floating point `";
            append_json_float(found, n.f);
            found += '`';
        }
        break;
    }
    case '"': {
        ++cur_;
        std::string_view text;
        if (!parse_string(scratch_, text)) return false;
        found = "string " + quoted_for_message(text);
        break;
    }
    case '[': found = "sequence"; break;
    case '{': found = "map"; break;
    default: return fail_peek(kExpectedValue);
    }
    return fail_here(fmt::format("invalid type: {}, expected {}", found, expected));
}

bool JsonReader::enter()
{
    if (--remaining_depth_ == 0) return fail_peek(kRecursionLimit);
    return true;
}

int JsonReader::next_key_full(bool& first)
{
    int c = peek_after_ws();
    if (c == '}') return 0;
    if (c == ',' && !first) {
        ++cur_;
        c = peek_after_ws();
    } else if (c >= 0) {
        if (!first) return fail_peek(kExpectedObjectCommaOrEnd), -1;
        first = false;
    } else {
        return fail_peek(kEofObject), -1;
    }
    if (c == '"') {
        ++cur_;
        return 1;
    }
    if (c == '}') return fail_peek(kTrailingComma), -1;
    if (c < 0) return fail_peek(kEofValue), -1;
    return fail_peek(kKeyMustBeString), -1;
}

int JsonReader::next_element(bool& first)
{
    int c = peek_after_ws();
    if (c < 0) return fail_peek(kEofList), -1;
    if (c == ']') return 0;
    if (first) {
        first = false;
        return 1;
    }
    if (c != ',') return fail_peek(kExpectedListCommaOrEnd), -1;
    ++cur_;
    c = peek_after_ws();
    if (c == ']') return fail_peek(kTrailingComma), -1;
    if (c < 0) return fail_peek(kEofValue), -1;
    return 1;
}

bool JsonReader::colon_full()
{
    const int c = peek_after_ws();
    if (c == ':') {
        ++cur_;
        return true;
    }
    return fail_peek(c < 0 ? kEofObject : kExpectedColon);
}

bool JsonReader::end_array()
{
    int c = peek_after_ws();
    if (c == ']') {
        ++cur_;
        return true;
    }
    if (c == ',') {
        ++cur_;
        c = peek_after_ws();
        return fail_peek(c == ']' ? kTrailingComma : kTrailingCharacters);
    }
    return fail_peek(c < 0 ? kEofList : kTrailingCharacters);
}

bool JsonReader::parse_ident(std::string_view rest)
{
    for (const char expected : rest) {
        if (cur_ == end_) return fail_here(kEofValue);
        if (*cur_++ != static_cast<unsigned char>(expected)) return fail_here(kExpectedIdent);
    }
    return true;
}

bool JsonReader::parse_string(std::string& buffer, std::string_view& text)
{
    const unsigned char* run = cur_;
    bool escaped = false;
    bool bad_utf8 = false;
    for (;;) {
        while (cur_ < end_ && kPlain[*cur_]) ++cur_;
        if (cur_ == end_) return fail_here(kEofString);
        const unsigned char c = *cur_;
        if (c == '"') {
            if (escaped) {
                buffer.append(reinterpret_cast<const char*>(run), static_cast<size_t>(cur_ - run));
                text = buffer;
            } else {
                text = std::string_view(reinterpret_cast<const char*>(run), static_cast<size_t>(cur_ - run));
            }
            ++cur_;
            // Invalid UTF-8 is reported once the whole string is known, after its closing quote.
            if (bad_utf8) return fail_here(kInvalidUnicode);
            return true;
        }
        if (c == '\\') {
            if (!escaped) {
                buffer.clear();
                escaped = true;
            }
            buffer.append(reinterpret_cast<const char*>(run), static_cast<size_t>(cur_ - run));
            ++cur_;
            if (!parse_escape(buffer)) return false;
            run = cur_;
            continue;
        }
        if (c < 0x20) {
            ++cur_;
            return fail_here(kControlCharacter);
        }
        const size_t len = utf8_sequence_length(cur_, end_);
        if (len == 0) {
            bad_utf8 = true;
            ++cur_;
        } else {
            cur_ += len;
        }
    }
}

bool JsonReader::parse_escape(std::string& buffer)
{
    if (cur_ == end_) return fail_here(kEofString);
    switch (*cur_++) {
    case '"': buffer += '"'; return true;
    case '\\': buffer += '\\'; return true;
    case '/': buffer += '/'; return true;
    case 'b': buffer += '\b'; return true;
    case 'f': buffer += '\f'; return true;
    case 'n': buffer += '\n'; return true;
    case 'r': buffer += '\r'; return true;
    case 't': buffer += '\t'; return true;
    case 'u': return parse_unicode_escape(buffer);
    default: return fail_here(kInvalidEscape);
    }
}

bool JsonReader::parse_hex(uint32_t& out)
{
    if (end_ - cur_ < 4) {
        cur_ = end_;
        return fail_here(kEofString);
    }
    const int a = hex_value(cur_[0]), b = hex_value(cur_[1]), c = hex_value(cur_[2]), d = hex_value(cur_[3]);
    cur_ += 4;
    if ((a | b | c | d) < 0) return fail_here(kInvalidEscape);
    out = static_cast<uint32_t>(a << 12 | b << 8 | c << 4 | d);
    return true;
}

bool JsonReader::parse_unicode_escape(std::string& buffer)
{
    uint32_t n = 0;
    if (!parse_hex(n)) return false;
    if (n >= 0xDC00 && n <= 0xDFFF) return fail_here(kLoneSurrogate);
    if (n < 0xD800 || n > 0xDBFF) {
        append_utf8(buffer, n);
        return true;
    }
    // A leading surrogate: the trailing half must follow as a second escape.
    for (const char expected : {'\\', 'u'}) {
        if (cur_ == end_) return fail_here(kEofString);
        if (*cur_++ != expected) return fail_here(kUnexpectedEndOfHex);
    }
    uint32_t n2 = 0;
    if (!parse_hex(n2)) return false;
    if (n2 < 0xDC00 || n2 > 0xDFFF) return fail_here(kLoneSurrogate);
    append_utf8(buffer, (((n - 0xD800) << 10) | (n2 - 0xDC00)) + 0x10000);
    return true;
}

bool JsonReader::parse_number(Number& out, bool convert)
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
            if (significand > (std::numeric_limits<uint64_t>::max() - digit) / 10) integer_fits = false;
            significand = significand * 10 + digit;
            ++cur_;
        }
    } else {
        return fail_here(kInvalidNumber);
    }
    bool is_float = false;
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
            if (!exp_overflow && exp > (std::numeric_limits<int32_t>::max() - digit) / 10) {
                // An exponent past any float range: infinite for a nonzero value, else zero.
                if (convert && nonzero && positive_exp) return fail_here(kNumberOutOfRange);
                exp_overflow = true;
            }
            if (!exp_overflow) exp = exp * 10 + digit;
        }
        is_float = true;
    }
    if (!convert) return true;

    if (!is_float && integer_fits) {
        if (!negative) {
            out.kind = Number::Kind::Unsigned;
            out.u = significand;
            return true;
        }
        if (significand != 0 && significand <= uint64_t{1} << 63) {
            out.kind = Number::Kind::Signed;
            out.i = static_cast<int64_t>(0 - significand);
            return true;
        }
        // -0 and integers below the signed range read as floats.
    }
    out.kind = Number::Kind::Float;
    const auto* first = reinterpret_cast<const char*>(start);
    const auto* last = reinterpret_cast<const char*>(cur_);
    const auto res = std::from_chars(first, last, out.f);
    if (res.ec == std::errc::result_out_of_range) {
        if (number_text_overflows(std::string_view(first, static_cast<size_t>(last - first))))
            return fail_here(kNumberOutOfRange);
        out.f = negative ? -0.0 : 0.0;
    }
    return true;
}

bool JsonReader::u8_from(const Number& n, uint8_t& out)
{
    switch (n.kind) {
    case Number::Kind::Unsigned:
        if (n.u > 255) return fail_here(fmt::format("invalid value: integer `{}`, expected u8", n.u));
        out = static_cast<uint8_t>(n.u);
        return true;
    case Number::Kind::Signed:
        return fail_here(fmt::format("invalid value: integer `{}`, expected u8", n.i));
    case Number::Kind::Float: break;
    }
    std::string message = "invalid type: floating point `";
    append_json_float(message, n.f);
    message += "`, expected u8";
    return fail_here(message);
}

bool JsonReader::find_variant(std::span<const std::string_view> names, std::string_view text, size_t& out)
{
    for (size_t i = 0; i < names.size(); ++i) {
        if (names[i] == text) {
            out = i;
            return true;
        }
    }
    return fail_here(fmt::format("unknown variant `{}`, expected {}", text, variant_list(names)));
}

bool JsonReader::read_bool(bool& out)
{
    const int c = peek_after_ws();
    if (c == 't' || c == 'f') {
        ++cur_;
        out = c == 't';
        return parse_ident(out ? "rue" : "alse");
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("a boolean");
}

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
    out = negative ? -value : value;
    cur_ = p;
    return true;
}

bool JsonReader::read_u8_full(uint8_t& out)
{
    const int c = peek_after_ws();
    if (c == '-' || (c >= '0' && c <= '9')) {
        Number n;
        return parse_number(n, true) && u8_from(n, out);
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("u8");
}

bool JsonReader::read_u64(uint64_t& out)
{
    const int c = peek_after_ws();
    if (c == '-' || (c >= '0' && c <= '9')) {
        Number n;
        if (!parse_number(n, true)) return false;
        switch (n.kind) {
        case Number::Kind::Unsigned: out = n.u; return true;
        case Number::Kind::Signed: return fail_here(fmt::format("invalid value: integer `{}`, expected u64", n.i));
        case Number::Kind::Float: break;
        }
        std::string message = "invalid type: floating point `";
        append_json_float(message, n.f);
        message += "`, expected u64";
        return fail_here(message);
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("u64");
}

bool JsonReader::read_f64_full(double& out)
{
    const int c = peek_after_ws();
    if (c == '-' || (c >= '0' && c <= '9')) {
        Number n;
        if (!parse_number(n, true)) return false;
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

bool JsonReader::read_string(std::string& out)
{
    const int c = peek_after_ws();
    if (c == '"') {
        ++cur_;
        std::string_view text;
        if (!parse_string(out, text)) return false;
        if (text.data() != out.data()) out.assign(text);
        return true;
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("a string");
}

bool JsonReader::read_null(bool& is_null)
{
    is_null = peek_after_ws() == 'n';
    if (!is_null) return true;
    ++cur_;
    return parse_ident("ull");
}

bool JsonReader::read_enum(std::span<const std::string_view> names, size_t& out)
{
    int c = peek_after_ws();
    std::string_view text;
    if (c == '"') {
        ++cur_;
        for (size_t i = 0; i < names.size(); ++i) {
            if (match_raw(names[i])) {
                out = i;
                return true;
            }
        }
        return parse_string(scratch_, text) && find_variant(names, text, out);
    }
    if (c != '{') return fail_peek(c < 0 ? kEofValue : kExpectedValue);

    // The one-member object form: {"Name": null}.
    if (!enter()) return false;
    ++cur_;
    c = peek_after_ws();
    if (c != '"') {
        if (c == '}') return fail_peek(kExpectedValue);
        return fail_peek(c < 0 ? kEofValue : kKeyMustBeString);
    }
    ++cur_;
    if (!parse_string(scratch_, text) || !find_variant(names, text, out) || !colon()) return false;
    c = peek_after_ws();
    if (c == 'n') {
        ++cur_;
        if (!parse_ident("ull")) return false;
    } else {
        if (c < 0) return fail_peek(kEofValue);
        return fail_invalid_type("unit");
    }
    c = peek_after_ws();
    if (c != '}') return fail_here(c < 0 ? kEofObject : kExpectedValue);
    ++cur_;
    leave();
    return true;
}

// Skipping checks the syntax only: numbers are not converted, escapes are not decoded.
bool JsonReader::skip_string()
{
    bool bad_utf8 = false;
    for (;;) {
        while (cur_ < end_ && kPlain[*cur_]) ++cur_;
        if (cur_ == end_) return fail_here(kEofString);
        const unsigned char c = *cur_;
        if (c == '"') {
            ++cur_;
            if (bad_utf8) return fail_here(kInvalidUnicode);
            return true;
        }
        if (c == '\\') {
            ++cur_;
            if (cur_ == end_) return fail_here(kEofString);
            switch (*cur_++) {
            case '"': case '\\': case '/': case 'b': case 'f': case 'n': case 'r': case 't': break;
            case 'u': {
                uint32_t unused = 0;
                if (!parse_hex(unused)) return false;
                break;
            }
            default: return fail_here(kInvalidEscape);
            }
            continue;
        }
        if (c < 0x20) return fail_here(kControlCharacter);
        const size_t len = utf8_sequence_length(cur_, end_);
        if (len == 0) {
            bad_utf8 = true;
            ++cur_;
        } else {
            cur_ += len;
        }
    }
}

bool JsonReader::skip_number()
{
    if (*cur_ == '-') ++cur_;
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

bool JsonReader::skip_value()
{
    // Iterative, so that deep nesting in a skipped value costs no stack; `open` holds the
    // brackets of the arrays and objects entered so far.
    std::string& open = skip_stack_;
    open.clear();
    for (;;) {
        const int c = peek_after_ws();
        char frame = 0;
        switch (c) {
        case -1: return fail_peek(kEofValue);
        case 'n': ++cur_; if (!parse_ident("ull")) return false; break;
        case 't': ++cur_; if (!parse_ident("rue")) return false; break;
        case 'f': ++cur_; if (!parse_ident("alse")) return false; break;
        case '"': ++cur_; if (!skip_string()) return false; break;
        case '[':
        case '{':
            if (!enter()) return false;
            ++cur_;
            frame = static_cast<char>(c);
            break;
        default:
            if (c != '-' && !is_digit(static_cast<unsigned char>(c))) return fail_peek(kExpectedValue);
            if (!skip_number()) return false;
            break;
        }

        // After an opening bracket a first member may follow; after a value, a comma or a close.
        bool after_value = frame == 0;
        if (after_value) {
            if (open.empty()) return true;
            frame = open.back();
            open.pop_back();
        }
        for (;;) {
            const int next = peek_after_ws();
            const char close = frame == '[' ? ']' : '}';
            if (next == ',' && after_value) {
                ++cur_;
                if (peek_after_ws() == close) return fail_peek(kTrailingComma);
                break;
            }
            if (next == close) {
                ++cur_;
                leave();
                if (open.empty()) return true;
                frame = open.back();
                open.pop_back();
                after_value = true;
                continue;
            }
            if (next < 0) return fail_peek(frame == '[' ? kEofList : kEofObject);
            if (after_value) return fail_peek(frame == '[' ? kExpectedListCommaOrEnd : kExpectedObjectCommaOrEnd);
            break;
        }
        if (frame == '{') {
            const int quote = peek_after_ws();
            if (quote != '"') return fail_peek(quote < 0 ? kEofObject : kKeyMustBeString);
            ++cur_;
            if (!skip_string()) return false;
            const int sep = peek_after_ws();
            if (sep != ':') return fail_peek(sep < 0 ? kEofObject : kExpectedColon);
            ++cur_;
        }
        open.push_back(frame);
    }
}

}  // namespace stickwise
