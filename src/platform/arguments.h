// The program's command line as UTF-8 texts, the program name first.
#pragma once

#include <string>
#include <vector>

namespace stickwise::platform {

// On Windows `argv` is in the ANSI code page, which cannot hold every file name: the arguments are
// read again from the wide command line there.
std::vector<std::string> program_arguments(int argc, char** argv);

}  // namespace stickwise::platform
