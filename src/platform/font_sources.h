// Where this system's fonts are: the process's environment read into FontSources.
#pragma once

#include "platform/fonts.h"

namespace stickwise::platform {

FontSources system_font_sources();

}  // namespace stickwise::platform
