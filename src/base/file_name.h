// What a file name says: its bytes as text, and the extension that picks a reader.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace stickwise {

// The path's bytes as UTF-8 text (not checked).
std::string path_text(const std::filesystem::path& path);

// The path that UTF-8 text names. A path made from a plain std::string reads it in the system's
// narrow encoding, which on Windows is not UTF-8.
std::filesystem::path text_path(std::string_view text);

// The extension of the path's file name without its dot, in ASCII lower case. Empty when there is
// none: no dot, a name whose only dot leads it, "..", a path ending in a separator, or a name that
// is not UTF-8 (which can never spell one of the ASCII extensions we read).
std::string file_extension(const std::filesystem::path& path);

}  // namespace stickwise
