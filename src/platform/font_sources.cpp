// A Linux desktop's fonts: WINDIR when it is set (as under Wine), and the XDG font folders.
#include "platform/font_sources.h"

#include <cstdlib>

#include "platform/paths.h"

namespace stickwise::platform {

FontSources system_font_sources()
{
    FontSources sources;
    if (const char* windir = std::getenv("WINDIR")) sources.windir = windir;
    sources.font_dirs = font_dirs(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"), std::getenv("XDG_DATA_DIRS"));
    return sources;
}

}  // namespace stickwise::platform
