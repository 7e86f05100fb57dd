// The creation step: fonts from the worker thread into the atlas, then the App.
#include "app/start_up.h"

#include <imgui.h>

namespace stickwise {

Result<std::unique_ptr<App>> create_app(ImGuiContext& gui, FontLoad fonts, std::optional<PortScan> port_scan,
                                        std::span<const std::string> args)
{
    ImGui::SetCurrentContext(&gui);
    auto joined = fonts.join();
    if (!joined.ok()) return make_error(joined.error());
    const platform::FontDefinitions defs = joined.value() ? std::move(*joined.value()) : platform::load_system_fonts();
    platform::install_fonts(defs);
    return std::make_unique<App>(args, std::move(port_scan));
}

}  // namespace stickwise
