// The one rule for a file name's extension.
#include "base/file_name.h"

#include "base/ascii.h"
#include "base/utf8.h"

namespace stickwise {

// Converts paths to and from UTF-8 text by way of char8_t strings, and takes a file's lower-case
// extension from that text.
std::string path_text(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

std::filesystem::path text_path(std::string_view text)
{
    return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

std::string file_extension(const std::filesystem::path& path)
{
    const std::string name = path_text(path.filename());
    const std::size_t dot = name.rfind('.');
    // A dot at index 0 only leads the name, so ".mid" has no extension, while "a.b.MID" gives
    // "mid".
    if (dot == std::string::npos || dot == 0 || name == ".." || !valid_utf8(name)) return {};
    return ascii_lower(std::string_view(name).substr(dot + 1));
}

}  // namespace stickwise
