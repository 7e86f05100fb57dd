// Reads JSON text straight into typed records, with fixed error messages and positions.
//
// One pass over the bytes; no document tree, no copy of the input. Each read_* call reads one value
// (leading whitespace allowed) and returns false on the first error, after which error() tells
// what and where. Lines and columns are only counted when an error is reported.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "json/json_error.h"

namespace stickwise {

// The fields of a record in declared order; bit i of a mask stands for field i.
struct JsonRecordShape {
    std::string_view name;                     // "MidiEv": messages say "struct MidiEv"
    std::span<const std::string_view> fields;  // keys, in declared order (at most 32)
    uint32_t required_in_object = 0;           // fields without a default when read from an object
    uint32_t required_in_array = 0;            // the same for the positional (array) form
};

class JsonReader {
public:
    // Nesting deeper than this many arrays and objects (the top-level value is level 1) is refused.
    static constexpr int kMaxDepth = 127;

    explicit JsonReader(std::string_view input);

    // Call after the top-level value: only whitespace may follow.
    [[nodiscard]] bool finish();
    // The error of the read that returned false.
    JsonError error() const;

    [[nodiscard]] bool read_bool(bool& out);
    [[nodiscard]] bool read_u8(uint8_t& out)
    {
        // Most values are short plain integers; anything else takes the full path.
        skip_ws();
        const unsigned char* p = cur_;
        if (p < end_ && *p >= '1' && *p <= '9') {
            unsigned v = *p++ - '0';
            for (int k = 0; k < 2 && p < end_ && is_digit(*p); ++k) v = v * 10 + (*p++ - '0');
            if (v <= 255 && !continues_number(p)) {
                cur_ = p;
                out = static_cast<uint8_t>(v);
                return true;
            }
        } else if (p < end_ && *p == '0' && !continues_number(p + 1)) {
            cur_ = p + 1;
            out = 0;
            return true;
        }
        return read_u8_full(out);
    }
    [[nodiscard]] bool read_u64(uint64_t& out);
    [[nodiscard]] bool read_f64(double& out)
    {
        skip_ws();
        if (read_short_decimal(out)) return true;
        return read_f64_full(out);
    }
    [[nodiscard]] bool read_string(std::string& out);
    // A variant name, or the one-member object form {"Name": null}; `out` is the index in `names`.
    [[nodiscard]] bool read_enum(std::span<const std::string_view> names, size_t& out);
    // For optional values: consumes a null and sets is_null, or leaves the value to be read.
    [[nodiscard]] bool read_null(bool& is_null);
    // Checks and passes over one value of any kind.
    [[nodiscard]] bool skip_value();

    // For a fast path over text in one exact layout: consumes `text` when the input continues
    // with exactly these bytes; a mark taken before lets the general path start again.
    [[nodiscard]] bool read_literal(std::string_view text)
    {
        if (static_cast<size_t>(end_ - cur_) < text.size()) return false;
        for (size_t k = 0; k < text.size(); ++k)
            if (cur_[k] != static_cast<unsigned char>(text[k])) return false;
        cur_ += text.size();
        return true;
    }
    struct Mark {
        const unsigned char* at;
        int remaining_depth;
    };
    Mark mark() const { return {cur_, remaining_depth_}; }
    void rewind(Mark m)
    {
        cur_ = m.at;
        remaining_depth_ = m.remaining_depth;
    }

    // An object (keys in any order, unknown keys skipped) or the positional array form.
    // read_field(size_t index) reads the value of field `index`; absent fields keep what the
    // caller put there.
    template <typename ReadField>
    [[nodiscard]] bool read_record(const JsonRecordShape& shape, ReadField&& read_field);
    // read_element() reads one element.
    template <typename ReadElement>
    [[nodiscard]] bool read_sequence(ReadElement&& read_element);
    // An object keyed by an integer 0-255 in quotes ("36"); read_entry(uint8_t key) reads the value.
    template <typename ReadEntry>
    [[nodiscard]] bool read_map_by_u8(ReadEntry&& read_entry);
    // An object keyed by variant names; read_entry(size_t index) reads the value.
    template <typename ReadEntry>
    [[nodiscard]] bool read_map_by_name(std::span<const std::string_view> names, ReadEntry&& read_entry);

private:
    struct Number {
        enum class Kind : uint8_t { Unsigned, Signed, Float } kind = Kind::Unsigned;
        uint64_t u = 0;
        int64_t i = 0;
        double f = 0.0;
    };

    // Past any white space. Most tokens follow the last one at once or after one space; longer runs
    // (indentation) are skipped sixteen bytes at a time.
    void skip_ws()
    {
        if (cur_ < end_ && *cur_ > ' ') return;
        if (cur_ + 1 < end_ && *cur_ == ' ' && cur_[1] > ' ') {
            ++cur_;
            return;
        }
        skip_ws_run();
    }
    void skip_ws_run();
    // Next byte after whitespace, not consumed; -1 at the end of the input.
    int peek_after_ws()
    {
        skip_ws();
        return cur_ < end_ ? *cur_ : -1;
    }

    bool enter();
    void leave() { ++remaining_depth_; }
    // Every container is read through these, so none can forget to leave. `inside` steps over the
    // opening bracket at cur_, within the depth limit, and runs `body`, which consumes up to and
    // including the closing bracket. `read_container` first checks that the next value opens with
    // `open`; another value fails as the wrong type, named by `expected`.
    template <typename Body>
    bool inside(Body&& body)
    {
        if (!enter()) return false;
        ++cur_;
        if (!body()) return false;
        leave();
        return true;
    }
    template <typename Body>
    bool read_container(char open, std::string_view expected, Body&& body)
    {
        const int c = peek_after_ws();
        if (c == open) return inside(body);
        if (c < 0) return fail_peek("EOF while parsing a value");
        return fail_invalid_type(expected);
    }
    // Runs `item` for each member (kKeys: each key, its opening quote consumed) or each element,
    // then consumes the closing bracket.
    template <bool kKeys, typename Item>
    bool each_item(Item&& item)
    {
        bool first = true;
        for (;;) {
            const Next more = kKeys ? next_key(first) : next_element(first);
            if (more == Next::Error) return false;
            if (more == Next::End) break;
            if (!item()) return false;
        }
        ++cur_;
        return true;
    }

    static bool is_digit(unsigned char c) { return c >= '0' && c <= '9'; }
    // Whether the byte at p would extend a number (so a fast path must not stop there).
    bool continues_number(const unsigned char* p) const
    {
        return p < end_ && (is_digit(*p) || *p == '.' || *p == 'e' || *p == 'E');
    }
    // A decimal without exponent whose digits fit 2^53 and whose fraction has at most 22 digits is
    // the exact quotient of two exact doubles, hence correctly rounded. False leaves cur_ alone.
    bool read_short_decimal(double& out);
    bool read_u8_full(uint8_t& out);
    bool read_f64_full(double& out);

    // The raw bytes at cur_ are `name"`: the key is exactly `name` (which has no escapes).
    bool match_raw(std::string_view name)
    {
        // Names are a few bytes long: a plain loop beats a call to memcmp.
        const size_t n = name.size();
        if (static_cast<size_t>(end_ - cur_) <= n || cur_[n] != '"') return false;
        for (size_t k = 0; k < n; ++k)
            if (cur_[k] != static_cast<unsigned char>(name[k])) return false;
        cur_ += n + 1;
        return true;
    }

    // Item: a key follows, its opening quote consumed (or an element follows); End: the closing
    // bracket is next, not consumed.
    enum class Next : uint8_t { Error, End, Item };
    Next next_key(bool& first)
    {
        if (!first) {
            skip_ws();
            if (cur_ < end_ && *cur_ == ',') {
                const unsigned char* comma = cur_++;
                skip_ws();
                if (cur_ < end_ && *cur_ == '"') {
                    ++cur_;
                    return Next::Item;
                }
                cur_ = comma;
            }
        }
        return next_key_full(first);
    }
    Next next_key_full(bool& first);
    Next next_element(bool& first);
    Next stop(std::string_view message)
    {
        fail_peek(message);
        return Next::Error;
    }
    bool colon()
    {
        skip_ws();
        if (cur_ < end_ && *cur_ == ':') {
            ++cur_;
            return true;
        }
        return colon_full();
    }
    bool colon_full();
    bool end_array();

    // cur_ is past the opening quote; on success past the closing one. `text` points into the
    // input when the string has no escapes, else into `buffer`.
    bool parse_string(std::string& buffer, std::string_view& text);
    bool parse_escape(std::string& buffer);
    bool parse_unicode_escape(std::string& buffer);
    bool parse_hex(uint32_t& out);
    bool parse_ident(std::string_view rest);
    // Skipped values keep a grammar of their own, on purpose: nothing is converted, so a number too
    // large for any type passes and a cut-off fraction says "invalid number" (a value that is read
    // says "number out of range" and "EOF while parsing a value"), and escapes are only checked,
    // not paired into code points.
    bool skip_string();
    bool skip_number();
    bool parse_number(Number& out);
    bool u8_from(const Number& n, uint8_t& out);
    // "integer `300`" or "floating point `1.5`", as the messages show a number.
    static std::string describe(const Number& n);
    // A number that is no integer of the wanted range: a float has the wrong kind, an integer
    // the wrong value.
    bool fail_number(const Number& n, std::string_view expected);
    bool find_variant(std::span<const std::string_view> names, std::string_view text, size_t& out);

    // An error at a byte offset; `fail_here` counts the bytes consumed, `fail_peek` also the
    // byte looked at next.
    bool fail_at(std::string_view message, const unsigned char* at);
    bool fail_here(std::string_view message) { return fail_at(message, cur_); }
    bool fail_peek(std::string_view message) { return fail_at(message, cur_ < end_ ? cur_ + 1 : end_); }
    // A record-level error: positioned after any whitespace and the record's own closing bracket.
    bool fail_record(std::string_view message, char closing);
    // The next value has the wrong kind; reads it to describe it ("integer `5`").
    bool fail_invalid_type(std::string_view expected);
    bool fail_missing(const JsonRecordShape& shape, uint32_t missing);
    bool fail_duplicate(std::string_view field);
    bool fail_length(const JsonRecordShape& shape, size_t index);

    const unsigned char* begin_;
    const unsigned char* cur_;
    const unsigned char* end_;
    int remaining_depth_ = kMaxDepth + 1;
    std::string scratch_;
    std::string skip_stack_;
    std::string error_message_;
    size_t error_offset_ = 0;
};

template <typename ReadField>
bool JsonReader::read_record(const JsonRecordShape& shape, ReadField&& read_field)
{
    const int c = peek_after_ws();
    if (c == '{') return inside([&] {
        uint32_t seen = 0;
        bool first = true;
        size_t expected = 0;  // keys usually come in declared order
        for (;;) {
            const Next more = next_key(first);
            if (more == Next::Error) return false;
            if (more == Next::End) break;
            size_t index = 0;
            if (expected < shape.fields.size() && match_raw(shape.fields[expected])) {
                index = expected;
            } else {
                std::string_view key;
                if (!parse_string(scratch_, key)) return false;
                while (index < shape.fields.size() && shape.fields[index] != key) ++index;
            }
            expected = index + 1;
            if (index == shape.fields.size()) {
                if (!colon() || !skip_value()) return false;
                continue;
            }
            const uint32_t bit = uint32_t{1} << index;
            if (seen & bit) return fail_duplicate(shape.fields[index]);
            seen |= bit;
            if (!colon() || !read_field(index)) return false;
        }
        if (const uint32_t missing = shape.required_in_object & ~seen) return fail_missing(shape, missing);
        ++cur_;
        return true;
    });
    if (c == '[') return inside([&] {
        bool first = true;
        for (size_t index = 0; index < shape.fields.size(); ++index) {
            const Next more = next_element(first);
            if (more == Next::Error) return false;
            if (more == Next::End) {
                if (shape.required_in_array & (uint32_t{1} << index)) return fail_length(shape, index);
                continue;
            }
            if (!read_field(index)) return false;
        }
        return end_array();
    });
    if (c < 0) return fail_peek("EOF while parsing a value");
    std::string expected = "struct ";
    expected += shape.name;
    return fail_invalid_type(expected);
}

template <typename ReadElement>
bool JsonReader::read_sequence(ReadElement&& read_element)
{
    return read_container('[', "a sequence", [&] { return each_item<false>(read_element); });
}

template <typename ReadEntry>
bool JsonReader::read_map_by_u8(ReadEntry&& read_entry)
{
    return read_container('{', "a map", [&] {
        return each_item<true>([&] {
            if (cur_ == end_ || !((*cur_ >= '0' && *cur_ <= '9') || *cur_ == '-'))
                return fail_here("invalid value: expected key to be a number in quotes");
            Number n;
            uint8_t key = 0;
            if (!parse_number(n) || !u8_from(n, key)) return false;
            if (cur_ == end_ || *cur_ != '"') return fail_peek("expected `\"`");
            ++cur_;
            return colon() && read_entry(key);
        });
    });
}

template <typename ReadEntry>
bool JsonReader::read_map_by_name(std::span<const std::string_view> names, ReadEntry&& read_entry)
{
    return read_container('{', "a map", [&] {
        return each_item<true>([&] {
            std::string_view text;
            size_t index = 0;
            if (!parse_string(scratch_, text) || !find_variant(names, text, index)) return false;
            return colon() && read_entry(index);
        });
    });
}

}  // namespace stickwise
