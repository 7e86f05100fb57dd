// What a JSON reader reports when it stops: a fixed message and where in the text it stopped.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace stickwise {

// Line counts from 1; column counts the bytes of that line up to and including the last byte examined
// (0 for an empty input).
struct TextPosition {
    size_t line = 1;
    size_t column = 0;

    friend bool operator==(const TextPosition&, const TextPosition&) = default;
};

struct JsonError {
    std::string message;                  // "missing field `device`"
    std::optional<TextPosition> position; // always set by the readers

    // "missing field `device` at line 1 column 30"; the message alone when no position is known.
    std::string to_text() const;
};

}  // namespace stickwise
