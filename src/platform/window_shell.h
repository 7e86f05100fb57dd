// The native window: GLFW with an OpenGL 3.3 core context and Dear ImGui, and its frame loop.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "base/result.h"
#include "platform/frame.h"

struct ImGuiContext;

namespace stickwise::platform {

struct WindowOptions {
    std::string title = "Stickwise";
    std::string app_name = "Stickwise";  // the window class on X11
    int width = 1220;                    // inner size in screen coordinates
    int height = 800;
    int min_width = 900;
    int min_height = 600;
};

// What the shell runs: one update per frame on the GUI thread.
class Application {
public:
    virtual ~Application() = default;
    virtual void update(Frame& frame) = 0;
};

// Called once the window and its GL context exist, with the GUI context current; an error ends the
// shell with that text.
using CreateApplication = std::function<Result<std::unique_ptr<Application>>(ImGuiContext& gui)>;

// Runs until the window closes. The error text says why no window could be opened.
Result<Unit> run_window_shell(const WindowOptions& options, const CreateApplication& create);

}  // namespace stickwise::platform
