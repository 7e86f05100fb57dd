// The process's environment variables as UTF-8 text.
#pragma once

#include <optional>
#include <string>

namespace stickwise {

// nullopt when the variable is not set.
std::optional<std::string> env_var(const char* name);

}  // namespace stickwise
