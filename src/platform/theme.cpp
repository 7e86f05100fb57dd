// Selecting the toolkit's base theme.
#include "platform/theme.h"

#include <imgui.h>

namespace stickwise::platform {

void select_toolkit_theme(bool dark)
{
    if (dark) {
        ImGui::StyleColorsDark();
    } else {
        ImGui::StyleColorsLight();
    }
}

}  // namespace stickwise::platform
