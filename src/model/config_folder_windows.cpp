// Windows keeps application settings under APPDATA alone; without it they go to the current folder.
#include "model/config_folder.h"

namespace stickwise {

std::optional<std::filesystem::path> config_home(const EnvLookup&)
{
    return std::nullopt;
}

}  // namespace stickwise
