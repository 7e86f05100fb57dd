// The Settings page's own behaviour: restoring the detection controls and saying where changes go.
#pragma once

#include <filesystem>
#include <string>

#include "model/settings.h"

namespace stickwise {

// The four trigger-detection controls back to their defaults; nothing else changes.
void restore_detection_defaults(Settings& settings);

// The caption under the cards: where the settings are saved, or that the demo's are not.
std::string settings_footer_text(bool demo_running, const std::filesystem::path& settings_file);

}  // namespace stickwise
