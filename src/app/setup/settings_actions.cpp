// The Settings page's own behaviour.
#include "app/setup/settings_actions.h"

#include <fmt/format.h>

namespace stickwise {

// Resets by copying four fields from a default-constructed Settings, so the default values live
// only in that type. The footer text depends on whether the demo runs, since only then is the path
// left out.
void restore_detection_defaults(Settings& settings)
{
    const Settings defaults;
    settings.retrigger_ms = defaults.retrigger_ms;
    settings.zone_double_ms = defaults.zone_double_ms;
    settings.crosstalk_ms = defaults.crosstalk_ms;
    settings.crosstalk_ratio = defaults.crosstalk_ratio;
}

std::string settings_footer_text(bool demo_running, const std::filesystem::path& settings_file)
{
    if (demo_running) return "Demo kit settings are temporary. Appearance preferences are saved.";
    // UTF-8 on every platform, as the labels are drawn.
    const std::u8string path = settings_file.u8string();
    // The path's characters are char8_t, which can't be formatted into a char string, so the same
    // bytes are viewed as char.
    return fmt::format("Changes save automatically to {}",
                       std::string_view(reinterpret_cast<const char*>(path.data()), path.size()));
}

}  // namespace stickwise
