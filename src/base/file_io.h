// Whole-file reads and writes; a write never leaves a truncated file behind.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "base/result.h"

namespace stickwise {

inline constexpr std::string_view kNotARegularFile = "Not a regular file";
inline constexpr std::string_view kFileTooLarge = "The file is too large to read.";

// The bytes of a regular file; the error is the operating system's text ("No such file or
// directory"), kNotARegularFile for a FIFO or a device (never waited on), or kFileTooLarge when
// memory runs out.
Result<std::string> read_file_bytes(const std::filesystem::path& path);

// Writes the bytes to a new file beside `path`, flushes it to the disk, then renames it over `path`,
// so that the target holds either its old content or all of the new one. A symbolic link is
// followed (also one whose target does not exist yet): the link stays and its target is written.
// The file keeps the permissions of the one it replaces, and one that may not be written is left
// alone, failing as a plain write would. The error is the operating system's text.
Result<Unit> write_file_atomic(const std::filesystem::path& path, std::string_view bytes);

}  // namespace stickwise
