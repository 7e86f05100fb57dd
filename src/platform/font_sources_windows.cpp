// Windows fonts are in WINDIR\Fonts alone; the other folders are the Linux fallback.
#include "platform/font_sources.h"

#include "base/environment.h"
#include "base/file_name.h"

namespace stickwise::platform {

FontSources system_font_sources()
{
    FontSources sources;
    if (auto windir = env_var("WINDIR")) sources.windir = text_path(*windir);
    return sources;
}

}  // namespace stickwise::platform
