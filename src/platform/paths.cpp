// Lookups on PATH and in the font folders of the desktop.
#include "platform/paths.h"

#include <cstdlib>
#include <system_error>

namespace stickwise::platform {
namespace fs = std::filesystem;

namespace {

// Drops empty parts: "a::b" gives "a" and "b". The parts are views into the text, which must
// outlive them.
std::vector<std::string_view> split(std::string_view text, char sep)
{
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (start <= text.size()) {
        // Without a further separator, find returns npos, which is cut to the text's size; start
        // then passes the end and the loop stops.
        const size_t end = std::min(text.find(sep, start), text.size());
        if (end > start) parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Any execute bit: the permission test of the file system, so that it builds everywhere.
bool is_executable_file(const fs::path& p)
{
    std::error_code ec;
    const fs::file_status status = fs::status(p, ec);
    constexpr fs::perms kExec = fs::perms::owner_exec | fs::perms::group_exec | fs::perms::others_exec;
    return !ec && fs::is_regular_file(status) && (status.permissions() & kExec) != fs::perms::none;
}

}  // namespace

// Tests the folders in PATH order, so an earlier folder hides a later one. A file without an
// execute bit does not stop the search.
std::optional<fs::path> find_program(std::string_view name, std::string_view path_env)
{
    for (std::string_view dir : split(path_env, ':')) {
        fs::path candidate = fs::path(dir) / name;
        if (is_executable_file(candidate)) return candidate;
    }
    return std::nullopt;
}

std::optional<fs::path> find_program(std::string_view name)
{
    const char* path = std::getenv("PATH");
    // An unset PATH is searched as an empty one and finds nothing.
    return find_program(name, path ? path : "");
}

// A variable set to an empty text counts as unset. With only HOME=/home/u the result is
// /home/u/.local/share/fonts, /home/u/.fonts, /usr/local/share/fonts and /usr/share/fonts. The
// folders need not exist.
std::vector<fs::path> font_dirs(const char* xdg_data_home, const char* home, const char* xdg_data_dirs)
{
    std::vector<fs::path> dirs;
    if (xdg_data_home && *xdg_data_home) {
        dirs.push_back(fs::path(xdg_data_home) / "fonts");
    } else if (home && *home) {
        dirs.push_back(fs::path(home) / ".local" / "share" / "fonts");
    }
    if (home && *home) dirs.push_back(fs::path(home) / ".fonts");
    const std::string_view data_dirs = xdg_data_dirs && *xdg_data_dirs ? xdg_data_dirs : "/usr/local/share:/usr/share";
    for (std::string_view dir : split(data_dirs, ':')) dirs.push_back(fs::path(dir) / "fonts");
    return dirs;
}

std::optional<fs::path> find_file_below(const std::vector<fs::path>& dirs, std::string_view file_name)
{
    for (const fs::path& dir : dirs) {
        std::error_code ec;
        fs::recursive_directory_iterator it(dir, fs::directory_options::skip_permission_denied, ec);
        // A folder that is missing or cannot be opened is passed over, since font_dirs lists
        // folders without checking them.
        if (ec) continue;
        // Advances with increment(ec) because ++ would throw on an error; a failure midway ends
        // only this folder's walk.
        for (const fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
            if (ec) break;
            // The name is compared first, so the file type is asked only for a match. A folder
            // with that name is not returned, but is still searched.
            if (it->path().filename() == file_name && it->is_regular_file(ec)) return it->path();
        }
    }
    return std::nullopt;
}

}  // namespace stickwise::platform
