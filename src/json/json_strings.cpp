// Strings of the JSON reader: escapes, surrogate pairs and UTF-8 checks.
#include "json/json_reader.h"

#include <cstdint>

#include "json/json_bytes.h"

namespace stickwise {

using namespace json_detail;

namespace {

void append_utf8(std::string& out, uint32_t cp)
{
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        // Two bytes carry 5 + 6 bits: U+00E9 gives 0xC0 | 3 = 0xC3, then 0x80 | 0x29 = 0xA9.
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

// Gives -1 for a byte that is no hex digit; parse_hex relies on that being negative.
int hex_value(unsigned char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

// The view in text lasts only as long as the bytes behind it: the input, or buffer until its next
// change. Without an escape buffer is not touched and may still hold an earlier string, so callers
// must read text instead.
bool JsonReader::parse_string(std::string& buffer, std::string_view& text)
{
    // Start of the bytes not yet copied to buffer. For ab\ncd the buffer gets "ab", then the
    // newline, then "cd" at the closing quote.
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
            // Only the first escape clears the buffer; clearing on a later one would lose the text
            // decoded so far.
            if (!escaped) {
                buffer.clear();
                escaped = true;
            }
            buffer.append(reinterpret_cast<const char*>(run), static_cast<size_t>(cur_ - run));
            ++cur_;
            if (!parse_escape(buffer)) return false;
            // The next run starts behind the escape, so its raw characters are not copied as well.
            run = cur_;
            continue;
        }
        if (c < 0x20) {
            ++cur_;
            return fail_here(kControlCharacter);
        }
        const size_t len = utf8_sequence_length(cur_, end_);
        // Stepping over one bad byte lets the scan find the closing quote. A syntax error met
        // before that quote is reported instead of the bad UTF-8.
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
    // Tested before the four reads below, which would otherwise run past the end of the input.
    if (end_ - cur_ < 4) {
        cur_ = end_;
        return fail_here(kEofString);
    }
    const int a = hex_value(cur_[0]), b = hex_value(cur_[1]), c = hex_value(cur_[2]), d = hex_value(cur_[3]);
    cur_ += 4;
    // Valid digits are 0 to 15, so the OR is negative exactly when at least one of them is -1.
    if ((a | b | c | d) < 0) return fail_here(kInvalidEscape);
    out = static_cast<uint32_t>(a << 12 | b << 8 | c << 4 | d);
    return true;
}

bool JsonReader::parse_unicode_escape(std::string& buffer)
{
    uint32_t n = 0;
    if (!parse_hex(n)) return false;
    // A trailing surrogate cannot come first. Past this test, whatever lies outside 0xD800 to
    // 0xDBFF is a complete code point.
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
                // Only the four digits are checked and the value is dropped, so the pairing of
                // surrogates is not looked at here.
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

}  // namespace stickwise
