// The recording file text: one compact JSON object per take.
#pragma once

#include <string>
#include <string_view>

#include "json/json_error.h"
#include "model/drum.h"
#include "base/result.h"

namespace stickwise {

// Reads a recording file's bytes, or the embedded demo's text; its strings must be valid UTF-8.
Result<Recording, JsonError> read_recording_json(std::string_view bytes);

// Appends the compact text: no whitespace, every key written, integral times with ".0".
void write_recording_json(const Recording& take, std::string& out);
std::string write_recording_json(const Recording& take);

}  // namespace stickwise
