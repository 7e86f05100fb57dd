// Start-up: the two worker threads and the creation step run once the window exists.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "app/app.h"
#include "app/port_scan.h"
#include "base/result.h"
#include "platform/fonts.h"
#include "platform/worker.h"

struct ImGuiContext;

namespace stickwise {

using FontLoad = platform::Worker<platform::FontDefinitions>;

// Waits for the font thread (loading the fonts here when it failed), installs them and builds the
// App. Fails with the platform's text when the wait itself fails.
Result<std::unique_ptr<App>> create_app(ImGuiContext& gui, FontLoad fonts, std::optional<PortScan> port_scan,
                                        std::span<const std::string> args);

}  // namespace stickwise
