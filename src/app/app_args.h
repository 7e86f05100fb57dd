// The command line: the flags of start-up and the walk of App's arguments.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/window_shell.h"

namespace stickwise {

// True when any argument (the program name included) is exactly `flag`.
bool has_flag(std::span<const std::string> args, std::string_view flag);

inline bool smoke_flag(std::span<const std::string> args) { return has_flag(args, "--smoke-test"); }
inline bool compact_flag(std::span<const std::string> args) { return has_flag(args, "--compact"); }

// Title "Stickwise", 1220 x 800 (900 x 600 compact), never smaller than 900 x 600.
platform::WindowOptions window_options(bool compact);

// The page a `--tab=` value selects: live 0, bindings 1, song 3, settings 4, help 5, else Results 2.
uint8_t tab_page(std::string_view value);

// What the arguments after the program name ask for.
struct AppArgs {
    std::optional<uint8_t> tab;      // the last --tab= wins
    bool demo = false;               // --demo
    std::vector<std::string> paths;  // files to open, in order
};

AppArgs walk_app_args(std::span<const std::string> args);

}  // namespace stickwise
