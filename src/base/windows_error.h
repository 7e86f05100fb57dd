// The text of a Windows error code, for the messages that end in the system's words.
#pragma once

#include <string>

namespace stickwise {

// The common file failures read as they do on the other systems and in the C runtime ("No such
// file or directory"); the rest as the system words them, without the closing full stop.
std::string windows_error_text(unsigned long code);

}  // namespace stickwise
