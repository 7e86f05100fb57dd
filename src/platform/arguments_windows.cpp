// The wide command line, split by the shell's rules and turned into UTF-8.
#include "platform/arguments.h"

#include <windows.h>
#include <shellapi.h>

#include "base/wide_text.h"

namespace stickwise::platform {

std::vector<std::string> program_arguments(int argc, char** argv)
{
    int count = 0;
    wchar_t** wide = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (wide == nullptr) return std::vector<std::string>(argv, argv + argc);
    std::vector<std::string> args;
    args.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) args.push_back(narrow(wide[i]));
    ::LocalFree(wide);
    return args;
}

}  // namespace stickwise::platform
