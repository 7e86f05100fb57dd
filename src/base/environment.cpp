// Environment variables are bytes on POSIX systems; ours are taken as UTF-8.
#include "base/environment.h"

#include <cstdlib>

namespace stickwise {

std::optional<std::string> env_var(const char* name)
{
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace stickwise
