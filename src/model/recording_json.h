// The recording file text: one compact JSON object per take.
#pragma once

#include <string>
#include <string_view>

#include "json/json_error.h"
#include "model/drum.h"
#include "base/result.h"

namespace stickwise {

// Reads a recording file's bytes; its strings must be valid UTF-8.
Result<Recording, JsonError> read_recording_json(std::string_view bytes);
// Reads a recording held as text (the embedded demo) by the same rules.
Result<Recording, JsonError> read_recording_text(std::string_view text);

// Appends the compact text: no whitespace, every key written, integral times with ".0".
void write_recording_json(const Recording& take, std::string& out);
std::string write_recording_json(const Recording& take);

}  // namespace stickwise
