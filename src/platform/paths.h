// Where helper programs and font files are found; environment values are parameters.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stickwise::platform {

// The first executable file called `name` in the folders of a PATH value; empty entries are skipped.
std::optional<std::filesystem::path> find_program(std::string_view name, std::string_view path_env);

// The same with the process's own PATH.
std::optional<std::filesystem::path> find_program(std::string_view name);

// Font folders in lookup order: the user's (XDG_DATA_HOME or ~/.local/share, and ~/.fonts),
// then those of XDG_DATA_DIRS (default /usr/local/share:/usr/share), each with "fonts" appended.
std::vector<std::filesystem::path> font_dirs(const char* xdg_data_home, const char* home, const char* xdg_data_dirs);

// The first file with this exact name anywhere below the folders, in folder order.
std::optional<std::filesystem::path> find_file_below(const std::vector<std::filesystem::path>& dirs,
                                                     std::string_view file_name);

}  // namespace stickwise::platform
