// The settings file text: pretty JSON with the fields in declared order.
#pragma once

#include <string>
#include <string_view>

#include "json/json_error.h"
#include "base/result.h"
#include "model/settings.h"

namespace stickwise {

// Reads a whole settings file; every key is optional, and any error fails the whole read.
Result<Settings, JsonError> read_settings_json(std::string_view bytes);

// Appends the file text: two-blank indentation, no line feed after the final "}".
void write_settings_json(const Settings& settings, std::string& out);
std::string write_settings_json(const Settings& settings);

}  // namespace stickwise
