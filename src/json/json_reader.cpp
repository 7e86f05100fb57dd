// The JSON reader's structure: objects, arrays, records, enumerations, skipping, and the messages.
#include "json/json_reader.h"

#include <bit>

#include <fmt/format.h>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "json/json_bytes.h"

namespace stickwise {

using namespace json_detail;

namespace {

// A text between double quotes with its quotes, backslashes and control characters escaped,
// as the messages show a string value that had the wrong kind.
std::string quoted_for_message(std::string_view text)
{
    std::string out = "\"";
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The marker is one past the highest code point, U+10FFFF, so it cannot collide with a
        // real character.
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

}  // namespace

std::string JsonError::to_text() const
{
    if (!position) return message;
    return fmt::format("{} at line {} column {}", message, position->line, position->column);
}

// The reader keeps pointers into the caller's text, so that text must outlive it. begin_ stays
// fixed because error offsets are measured from it; it is declared before cur_, which is
// initialized from it.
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

// Returns false so that callers can report and leave in one statement. The message is copied,
// since many callers pass a temporary formatted string.
bool JsonReader::fail_at(std::string_view message, const unsigned char* at)
{
    error_message_.assign(message);
    error_offset_ = static_cast<size_t>(at - begin_);
    return false;
}

// The closing bracket is consumed just to place the error after it. If something else comes next,
// as the colon after a duplicate key, the position stays in front of that byte.
bool JsonReader::fail_record(std::string_view message, char closing)
{
    if (peek_after_ws() == static_cast<unsigned char>(closing)) ++cur_;
    return fail_here(message);
}

// `missing` must not be zero, or the search for a set bit would not end. The lowest bit wins, so a
// mask of 0b0110 names field 1, the first absent one in declared order.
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

// `index` is also the number of elements found: [1,2] for three required fields reports an invalid
// length of 2.
bool JsonReader::fail_length(const JsonRecordShape& shape, size_t index)
{
    return fail_record(fmt::format("invalid length {}, expected struct {} with {} elements", index, shape.name,
                                   shape.fields.size()),
                       ']');
}

// Consumes a scalar completely, so the position lies after it, and a malformed one reports its own
// syntax error instead of the type. Arrays and objects are named without being read, and the
// position stays before their bracket.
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
        if (!parse_number(n)) return false;
        found = describe(n);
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

void JsonReader::skip_ws_run()
{
    const auto is_ws = [](unsigned char c) { return c == ' ' || c == '\n' || c == '\t' || c == '\r'; };
#if defined(__SSE2__)
    // A full block must remain, or the load would read past end_; the plain loop below handles the
    // tail.
    while (end_ - cur_ >= 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cur_));
        const __m128i ws = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\n'))),
            _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('\t')), _mm_cmpeq_epi8(chunk, _mm_set1_epi8('\r'))));
        // One bit per byte, set where the byte is not white space. The mask clears the upper bits
        // that the inversion sets, so zero means the whole block is blank. Three spaces before a
        // quote make bit 3 the lowest, and cur_ moves by 3.
        const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(ws)) & 0xFFFFu;
        if (other != 0) {
            cur_ += std::countr_zero(other);
            return;
        }
        cur_ += 16;
    }
#endif
    while (cur_ < end_ && is_ws(*cur_)) ++cur_;
}

// The counter starts at kMaxDepth + 1, so level 127 leaves 1 and level 128 reaches 0 and fails. A
// successful call needs a matching leave().
bool JsonReader::enter()
{
    if (--remaining_depth_ == 0) return fail_peek(kRecursionLimit);
    return true;
}

// The general path behind next_key, which handles just a comma directly followed by a key. It must
// give the same result when called at that comma again, since next_key puts cur_ back there.
JsonReader::Next JsonReader::next_key_full(bool& first)
{
    int c = peek_after_ws();
    if (c == '}') return Next::End;
    if (c == ',' && !first) {
        ++cur_;
        c = peek_after_ws();
    } else if (c >= 0) {
        if (!first) return stop(kExpectedObjectCommaOrEnd);
        first = false;
    } else {
        return stop(kEofObject);
    }
    if (c == '"') {
        ++cur_;
        return Next::Item;
    }
    // An empty object has already returned End above, so a closing brace seen here follows a
    // comma.
    if (c == '}') return stop(kTrailingComma);
    if (c < 0) return stop(kEofValue);
    return stop(kKeyMustBeString);
}

// After a comma the next byte is checked only for a bracket or the end of the input. Anything else
// is returned as an item, and the element's own read refuses what is not a value.
JsonReader::Next JsonReader::next_element(bool& first)
{
    int c = peek_after_ws();
    if (c < 0) return stop(kEofList);
    if (c == ']') return Next::End;
    if (first) {
        first = false;
        return Next::Item;
    }
    if (c != ',') return stop(kExpectedListCommaOrEnd);
    ++cur_;
    c = peek_after_ws();
    if (c == ']') return stop(kTrailingComma);
    if (c < 0) return stop(kEofValue);
    return Next::Item;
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

// Used once every field of a positional record has been handled. With two fields, [1,2,3] fails at
// the 3 as trailing characters, while [1,2,] is reported as a trailing comma.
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

// The caller has consumed the first letter. The byte after the word is not examined, so for
// "nullx" the x is left to whatever reads next.
bool JsonReader::parse_ident(std::string_view rest)
{
    for (const char expected : rest) {
        if (cur_ == end_) return fail_here(kEofValue);
        if (*cur_++ != static_cast<unsigned char>(expected)) return fail_here(kExpectedIdent);
    }
    return true;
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
        // Set before the rest of the word is checked, so `out` may have changed even when the read
        // fails.
        out = c == 't';
        return parse_ident(out ? "rue" : "alse");
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("a boolean");
}

bool JsonReader::read_string(std::string& out)
{
    const int c = peek_after_ws();
    if (c == '"') {
        ++cur_;
        std::string_view text;
        if (!parse_string(out, text)) return false;
        // Without escapes the text still lies in the input and has to be copied; with escapes
        // parse_string has already built it in `out`.
        if (text.data() != out.data()) out.assign(text);
        return true;
    }
    if (c < 0) return fail_peek(kEofValue);
    return fail_invalid_type("a string");
}

// True with is_null false says only that no null starts here. At the end of the input it also
// returns true, and the read that follows reports the error.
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
            // A failed match leaves cur_ in place, so the names can be tried in turn. A name
            // spelled with escapes matches none of them and is decoded below.
            if (match_raw(names[i])) {
                out = i;
                return true;
            }
        }
        return parse_string(scratch_, text) && find_variant(names, text, out);
    }
    if (c != '{') return fail_peek(c < 0 ? kEofValue : kExpectedValue);

    // The one-member object form: {"Name": null}.
    return inside([&] {
        int k = peek_after_ws();
        if (k != '"') {
            if (k == '}') return fail_peek(kExpectedValue);
            return fail_peek(k < 0 ? kEofValue : kKeyMustBeString);
        }
        ++cur_;
        // `text` may point into scratch_, so it must be looked up before anything reuses that
        // buffer.
        if (!parse_string(scratch_, text) || !find_variant(names, text, out) || !colon()) return false;
        k = peek_after_ws();
        if (k == 'n') {
            ++cur_;
            if (!parse_ident("ull")) return false;
        } else {
            if (k < 0) return fail_peek(kEofValue);
            return fail_invalid_type("unit");
        }
        k = peek_after_ws();
        // One member is the limit: a comma after the null fails here too.
        if (k != '}') return fail_here(k < 0 ? kEofObject : kExpectedValue);
        ++cur_;
        return true;
    });
}

// Each pass of the outer loop reads one scalar or opening bracket; the inner loop then handles
// commas and closings until another value is due. In [1,{}] the 1 is followed by a comma, the
// empty object closes at once, and the last bracket finds `open` empty and ends the skip.
bool JsonReader::skip_value()
{
    // Iterative, so that deep nesting in a skipped value costs no stack; `open` holds the
    // brackets of the arrays and objects entered so far.
    std::string& open = skip_stack_;
    // A skip that failed earlier may have left brackets behind.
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
            // Skipped nesting counts against the same depth limit as nesting that is read, and the
            // leave() at the matching close gives the level back.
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
                // A closed container is itself a value of the one around it, so a comma or another
                // close must follow.
                after_value = true;
                continue;
            }
            if (next < 0) return fail_peek(frame == '[' ? kEofList : kEofObject);
            if (after_value) return fail_peek(frame == '[' ? kExpectedListCommaOrEnd : kExpectedObjectCommaOrEnd);
            break;
        }
        // The key and its colon are passed here, so the outer loop meets values only. The frame is
        // then pushed back, as it was popped or not yet stored while being examined.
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
