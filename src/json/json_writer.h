// Writes JSON text in the compact form (no whitespace) or the pretty form (two-blank indent).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stickwise {

// Appends the float text form: shortest round-trip digits, plain between 1e-5 and 1e16
// ("35.0", "0.45"), otherwise "1e+16", "2.5e-7"; "null" when not finite.
void append_json_float(std::string& out, double value);
// The same into a buffer of at least kJsonFloatMaxChars bytes; returns the end of the text.
inline constexpr size_t kJsonFloatMaxChars = 32;
char* write_json_float(char* out, double value);

// Appends a JSON string with its quotes; only '"', '\\' and control characters are escaped.
void append_json_string(std::string& out, std::string_view text);

void append_json_uint(std::string& out, uint64_t value);

// Streams tokens into `out`; the caller gives a well-formed order (key before each member value).
class JsonWriter {
public:
    enum class Style { Compact, Pretty };

    JsonWriter(std::string& out, Style style) : out_(out), pretty_(style == Style::Pretty) {}

    void begin_object() { open('{'); }
    void end_object() { close('}'); }
    void begin_array() { open('['); }
    void end_array() { close(']'); }

    void key(std::string_view name)
    {
        separate();
        append_json_string(out_, name);
        if (pretty_) {
            out_ += ": ";
        } else {
            out_ += ':';
        }
        after_key_ = true;
    }

    void null() { value_start(); out_ += "null"; }
    void boolean(bool value) { value_start(); out_ += value ? "true" : "false"; }
    void uint(uint64_t value) { value_start(); append_json_uint(out_, value); }
    void number(double value) { value_start(); append_json_float(out_, value); }
    void string(std::string_view text) { value_start(); append_json_string(out_, text); }

private:
    void value_start()
    {
        if (after_key_) {
            after_key_ = false;
        } else if (depth_ > 0) {
            separate();
        }
    }

    void separate()
    {
        if (!first_) out_ += ',';
        first_ = false;
        if (pretty_) newline(depth_);
    }

    void newline(int depth)
    {
        out_ += '\n';
        out_.append(static_cast<size_t>(depth) * 2, ' ');
    }

    void open(char bracket)
    {
        value_start();
        out_ += bracket;
        ++depth_;
        first_ = true;
    }

    void close(char bracket)
    {
        --depth_;
        if (pretty_ && !first_) newline(depth_);
        out_ += bracket;
        first_ = false;
    }

    std::string& out_;
    bool pretty_;
    int depth_ = 0;
    bool first_ = true;
    bool after_key_ = false;
};

}  // namespace stickwise
