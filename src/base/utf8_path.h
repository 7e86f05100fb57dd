// Paths from and to UTF-8 text. A path built from a plain std::string is read in the system's
// narrow encoding, which on Windows is not UTF-8; these two are UTF-8 on every system.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace stickwise {

inline std::filesystem::path utf8_path(std::string_view text)
{
    return std::filesystem::path(std::u8string_view(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

inline std::string path_utf8(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return std::string(reinterpret_cast<const char*>(text.data()), text.size());
}

}  // namespace stickwise
