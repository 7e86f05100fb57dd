// The XDG folder for settings: $XDG_CONFIG_HOME when it is absolute, else $HOME/.config.
#include "model/config_folder.h"

#include "base/file_name.h"

namespace stickwise {

std::optional<std::filesystem::path> config_home(const EnvLookup& env)
{
    if (auto xdg = env("XDG_CONFIG_HOME"); xdg && text_path(*xdg).is_absolute()) return text_path(*xdg);
    if (auto home = env("HOME")) return text_path(*home) / ".config";
    return std::nullopt;
}

}  // namespace stickwise
