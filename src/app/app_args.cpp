// Flags are compared whole: "--compact=1" and "-compact" are not "--compact".
#include "app/app_args.h"

#include <algorithm>

namespace stickwise {

// Turns the argument list into start-up choices: has_flag searches the whole list for one flag,
// while walk_app_args sorts what follows the program name into a tab, the demo switch and files to
// open.
bool has_flag(std::span<const std::string> args, std::string_view flag)
{
    return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return a == flag; });
}

platform::WindowOptions window_options(bool compact)
{
    platform::WindowOptions options;
    options.title = "Stickwise";
    options.app_name = "Stickwise";
    options.width = compact ? 900 : 1220;
    options.height = compact ? 600 : 800;
    options.min_width = 900;
    options.min_height = 600;
    return options;
}

uint8_t tab_page(std::string_view value)
{
    const struct { std::string_view name; uint8_t page; } tabs[] = {
        {"live", 0}, {"bindings", 1}, {"song", 3}, {"settings", 4}, {"help", 5},
    };
    for (const auto& t : tabs) {
        if (t.name == value) return t.page;
    }
    return 2;
}

AppArgs walk_app_args(std::span<const std::string> args)
{
    AppArgs out;
    constexpr std::string_view kTab = "--tab=";
    // Index 0 is the program name; an empty list skips the loop and gives the defaults.
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string_view a = args[i];
        if (a.starts_with(kTab)) {
            out.tab = tab_page(a.substr(kTab.size()));
        } else if (a == "--demo") {
            out.demo = true;
        } else if (a.size() >= 2 && a.starts_with("--")) {
            // Flags read elsewhere, such as --compact, must not be opened as files. An argument
            // with a single dash, such as -x, does count as a path.
            continue;
        } else {
            out.paths.emplace_back(a);
        }
    }
    return out;
}

}  // namespace stickwise
