// The folder of a user's application settings that this system has besides APPDATA.
#pragma once

#include <filesystem>
#include <optional>

#include "model/settings.h"

namespace stickwise {

// `env` gives nothing for unset and empty variables alike. None when the system has no such folder.
std::optional<std::filesystem::path> config_home(const EnvLookup& env);

}  // namespace stickwise
