// UTF-8 inside the program, UTF-16 at the Windows API.
#pragma once

#include <string>
#include <string_view>

namespace stickwise {

// Ill-formed input becomes U+FFFD in either direction, as the system's own conversion does.
std::wstring widen(std::string_view utf8);
std::string narrow(std::wstring_view utf16);

}  // namespace stickwise
