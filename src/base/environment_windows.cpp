// The wide environment: the narrow one is in the ANSI code page, which cannot hold every user name.
#include "base/environment.h"

#include <cstdlib>

#include "base/wide_text.h"

namespace stickwise {

std::optional<std::string> env_var(const char* name)
{
    const wchar_t* value = ::_wgetenv(widen(name).c_str());
    if (value == nullptr) return std::nullopt;
    return narrow(value);
}

}  // namespace stickwise
