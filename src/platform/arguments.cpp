// POSIX arguments are bytes; ours are taken as UTF-8.
#include "platform/arguments.h"

namespace stickwise::platform {

std::vector<std::string> program_arguments(int argc, char** argv)
{
    return std::vector<std::string>(argv, argv + argc);
}

}  // namespace stickwise::platform
