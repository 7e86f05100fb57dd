// Whole-file reads and writes; a write never leaves a truncated file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace stickwise {

// The file's bytes; the error is the operating system's text ("No such file or directory").
Result<std::string> read_file_bytes(const std::filesystem::path& path);

// Writes the bytes to a new file beside `path`, flushes it to the disk, then renames it over `path`,
// so that the target holds either its old content or all of the new one. The file keeps the
// permissions of the one it replaces. The error is the operating system's text.
Result<Unit> write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace stickwise
