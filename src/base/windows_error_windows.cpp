// Windows error codes in words.
#include "base/windows_error.h"

#include <windows.h>

#include <fmt/format.h>

#include "base/wide_text.h"

namespace stickwise {

// Turns a Windows error code into words: a fixed phrase for common file failures, else the
// system's own message, else the bare number.
std::string windows_error_text(unsigned long code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE:
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME: return "No such file or directory";
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return "Permission denied";
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return "File exists";
    case ERROR_HANDLE_DISK_FULL:
    case ERROR_DISK_FULL: return "No space left on device";
    case ERROR_WRITE_PROTECT: return "Read-only file system";
    case ERROR_DIRECTORY: return "Not a directory";
    default: break;
    }
    wchar_t* buffer = nullptr;
    // With ALLOCATE_BUFFER the system allocates the text and stores its address in buffer, hence
    // the cast of &buffer; IGNORE_INSERTS leaves placeholders such as %1 alone, since no arguments
    // are passed.
    const DWORD n = ::FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
    std::string text = n > 0 ? narrow(std::wstring_view(buffer, n)) : fmt::format("Windows error {}", code);
    // narrow has already returned its own string, so the system's buffer can go.
    if (buffer) ::LocalFree(buffer);
    // A message "Text.\r\n" loses its last three characters here.
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == ' ' || text.back() == '.')) {
        text.pop_back();
    }
    return text;
}

}  // namespace stickwise
