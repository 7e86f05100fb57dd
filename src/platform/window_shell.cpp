// The frame loop sleeps in glfwWaitEventsTimeout until input arrives or a requested repaint is due.
#include "platform/window_shell.h"

#include <algorithm>
#include <cfloat>
#include <chrono>
#include <cstring>

#include <fmt/format.h>
#include <imgui.h>
#include <backends/imgui_impl_glfw.h>
#include <backends/imgui_impl_opengl3.h>
#include <GLFW/glfw3.h>

#include "platform/animation.h"

namespace stickwise::platform {
namespace {

using Clock = std::chrono::steady_clock;

// After input the toolkit needs a couple more frames to settle (hover and press looks follow a click).
constexpr int kSettleFrames = 2;
// A focused text field blinks its cursor without any input.
constexpr double kCaretBlinkMs = 400.0;

// Filled by the window callbacks while events are pumped and emptied by the frame loop with
// std::exchange, so one frame answers for all the input gathered before it. Several drops before a
// frame add up in `dropped`.
struct WindowEvents {
    bool input = false;
    std::vector<std::string> dropped;
};

// The user pointer must hold a WindowEvents before a callback can run, so run_window_shell sets it
// before it installs them.
WindowEvents& events_of(GLFWwindow* w)
{
    return *static_cast<WindowEvents*>(glfwGetWindowUserPointer(w));
}

void mark_input(GLFWwindow* w)
{
    events_of(w).input = true;
}

// The toolkit's backend is started without callbacks of its own, so the events it needs are passed
// on from here. mark_input is what turns a wake-up into a drawn frame: without it the loop would
// go back to sleep.
void install_callbacks(GLFWwindow* window)
{
    glfwSetCursorPosCallback(window, [](GLFWwindow* w, double, double) { mark_input(w); });
    glfwSetCursorEnterCallback(window, [](GLFWwindow* w, int entered) {
        mark_input(w);
        ImGui_ImplGlfw_CursorEnterCallback(w, entered);
    });
    glfwSetMouseButtonCallback(window, [](GLFWwindow* w, int button, int action, int mods) {
        mark_input(w);
        ImGui_ImplGlfw_MouseButtonCallback(w, button, action, mods);
    });
    glfwSetScrollCallback(window, [](GLFWwindow* w, double x, double y) {
        mark_input(w);
        ImGui_ImplGlfw_ScrollCallback(w, x, y);
    });
    glfwSetKeyCallback(window, [](GLFWwindow* w, int key, int scancode, int action, int mods) {
        mark_input(w);
        ImGui_ImplGlfw_KeyCallback(w, key, scancode, action, mods);
    });
    glfwSetCharCallback(window, [](GLFWwindow* w, unsigned int c) {
        mark_input(w);
        ImGui_ImplGlfw_CharCallback(w, c);
    });
    glfwSetWindowFocusCallback(window, [](GLFWwindow* w, int focused) {
        mark_input(w);
        ImGui_ImplGlfw_WindowFocusCallback(w, focused);
    });
    glfwSetWindowRefreshCallback(window, mark_input);
    glfwSetFramebufferSizeCallback(window, [](GLFWwindow* w, int, int) { mark_input(w); });
    glfwSetWindowIconifyCallback(window, [](GLFWwindow* w, int) { mark_input(w); });
    // The path strings belong to GLFW and last only until the callback returns, so they are copied
    // here.
    glfwSetDropCallback(window, [](GLFWwindow* w, int count, const char** paths) {
        WindowEvents& ev = events_of(w);
        ev.input = true;
        for (int i = 0; i < count; ++i) ev.dropped.emplace_back(paths[i]);
    });
}

std::string glfw_error_text()
{
    // The pointer stays null when GLFW has no error stored, and a std::string must not be built
    // from null.
    const char* description = nullptr;
    glfwGetError(&description);
    return description ? description : "unknown error";
}

// The monitor's scale for the window (1.5 on a monitor set to 150 %), and 1 where the system says
// nothing sensible.
float content_scale(GLFWwindow* window)
{
    float sx = 1.0f, sy = 1.0f;
    glfwGetWindowContentScale(window, &sx, &sy);
    // One factor serves both axes, so a pair that differs, such as 1.5 by 1.25, counts as 1.
    return sx > 0.0f && sx == sy ? sx : 1.0f;
}

// On a scaled monitor the toolkit keeps the sizes the pages give in logical pixels, mouse
// included, and draws them into the window's real pixels (the program declares itself aware of
// the monitor's scale, so the system does not stretch the window).
void scale_to_monitor(GLFWwindow* window)
{
    // Must run between the backend's new-frame call, which writes these values afresh, and
    // ImGui::NewFrame, which reads them.
    const float scale = content_scale(window);
    if (scale == 1.0f) return;
    ImGuiIO& io = ImGui::GetIO();
    // At scale 1.5 a window of 1830 by 1200 pixels becomes 1220 by 800 logical pixels, and a
    // framebuffer scale of 1 becomes 1.5.
    io.DisplaySize = ImVec2(io.DisplaySize.x / scale, io.DisplaySize.y / scale);
    io.DisplayFramebufferScale = ImVec2(io.DisplayFramebufferScale.x * scale, io.DisplayFramebufferScale.y * scale);
    // -FLT_MAX is the toolkit's mark for no mouse position and has to stay exactly that.
    if (io.MousePos.x != -FLT_MAX) io.MousePos = ImVec2(io.MousePos.x / scale, io.MousePos.y / scale);
}

Screenshot read_pixels(int width, int height)
{
    Screenshot shot;
    shot.width = width;
    shot.height = height;
    shot.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    // Rows come without padding, so each is width * 4 bytes, as the flip below assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, shot.rgba.data());
    // GL rows start at the bottom.
    const size_t row = static_cast<size_t>(width) * 4;
    std::vector<uint8_t> tmp(row);
    // Swaps rows from both ends towards the middle: with height 5, rows 0 and 4, then 1 and 3,
    // while row 2 stays.
    for (int y = 0; y < height / 2; ++y) {
        uint8_t* a = shot.rgba.data() + static_cast<size_t>(y) * row;
        uint8_t* b = shot.rgba.data() + static_cast<size_t>(height - 1 - y) * row;
        std::memcpy(tmp.data(), a, row);
        std::memcpy(a, b, row);
        std::memcpy(b, tmp.data(), row);
    }
    return shot;
}

// Declared first in run_window_shell and so destroyed last: glfwTerminate runs after the GUI and
// the window are gone, on the error returns too.
class Glfw {
public:
    Glfw() : ok_(glfwInit() == GLFW_TRUE) {}
    ~Glfw()
    {
        if (ok_) glfwTerminate();
    }
    bool ok() const { return ok_; }

private:
    bool ok_;
};

class Window {
public:
    explicit Window(GLFWwindow* w) : w_(w) {}
    ~Window()
    {
        if (w_) glfwDestroyWindow(w_);
    }
    GLFWwindow* get() const { return w_; }

private:
    GLFWwindow* w_;
};

// The GUI context with both backends; torn down in reverse order.
class Gui {
public:
    explicit Gui(GLFWwindow* window)
    {
        IMGUI_CHECKVERSION();
        context_ = ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.IniFilename = nullptr;
        io.LogFilename = nullptr;
        io.ConfigFlags |= ImGuiConfigFlags_NavEnableKeyboard;
        // `false` keeps the backend from installing callbacks; install_callbacks has already set
        // the shell's own.
        platform_ok_ = ImGui_ImplGlfw_InitForOpenGL(window, false);
        // The renderer is tried only once the platform side works, so renderer_ok_ alone tells
        // that both are up.
        renderer_ok_ = platform_ok_ && ImGui_ImplOpenGL3_Init("#version 330 core");
    }
    ~Gui()
    {
        // Deleting the GL objects needs the context, which still exists here because Gui is
        // declared after Window and destroyed before it.
        if (renderer_ok_) ImGui_ImplOpenGL3_Shutdown();
        if (platform_ok_) ImGui_ImplGlfw_Shutdown();
        ImGui::DestroyContext(context_);
    }
    bool ok() const { return renderer_ok_; }
    ImGuiContext& context() const { return *context_; }

private:
    ImGuiContext* context_ = nullptr;
    bool platform_ok_ = false;
    bool renderer_ok_ = false;
};

// Sleeps without limit when no repaint is asked for, until the deadline when one is, and not at
// all when `at_once` is set.
void wait_for_events(std::optional<Clock::time_point> deadline, bool at_once)
{
    if (at_once) {
        glfwPollEvents();
        return;
    }
    if (!deadline) {
        glfwWaitEvents();
        return;
    }
    const double seconds = std::chrono::duration<double>(*deadline - Clock::now()).count();
    // A deadline already past would give a negative timeout, which GLFW doesn't accept, so events
    // are only polled.
    if (seconds <= 0.0) {
        glfwPollEvents();
    } else {
        glfwWaitEventsTimeout(seconds);
    }
}

}  // namespace

Result<Unit> run_window_shell(const WindowOptions& options, const CreateApplication& create)
{
    Glfw glfw;
    if (!glfw.ok()) return make_error(fmt::format("couldn't start the window system: {}", glfw_error_text()));

    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 3);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 3);
    glfwWindowHint(GLFW_OPENGL_PROFILE, GLFW_OPENGL_CORE_PROFILE);
    // macOS gives a core context of this version only when it is forward compatible.
    glfwWindowHint(GLFW_OPENGL_FORWARD_COMPAT, GLFW_TRUE);
    // The inner size is in logical pixels: larger on a scaled monitor.
    glfwWindowHint(GLFW_SCALE_TO_MONITOR, GLFW_TRUE);
    glfwWindowHintString(GLFW_X11_CLASS_NAME, options.app_name.c_str());
    glfwWindowHintString(GLFW_X11_INSTANCE_NAME, options.app_name.c_str());
    Window window(glfwCreateWindow(options.width, options.height, options.title.c_str(), nullptr, nullptr));
    if (!window.get()) return make_error(fmt::format("couldn't open a window with OpenGL 3.3: {}", glfw_error_text()));
    const float scale = content_scale(window.get());
    // The scaling hint doesn't cover these limits, so they are scaled here: 900 by 600 at 1.5
    // becomes 1350 by 900.
    glfwSetWindowSizeLimits(window.get(), static_cast<int>(options.min_width * scale),
                            static_cast<int>(options.min_height * scale), GLFW_DONT_CARE, GLFW_DONT_CARE);
    glfwMakeContextCurrent(window.get());
    // The swap waits for the display's refresh, which paces frames drawn back to back.
    glfwSwapInterval(1);

    WindowEvents events;
    glfwSetWindowUserPointer(window.get(), &events);
    install_callbacks(window.get());

    Gui gui(window.get());
    if (!gui.ok()) return make_error("couldn't set up OpenGL 3.3 drawing");

    auto created = create(gui.context());
    if (!created.ok()) return make_error(created.error());
    std::unique_ptr<Application> app = std::move(created).value();

    Animations animations;
    uint64_t frame_number = 0;
    // Already due, so the first frame is drawn without waiting for input.
    std::optional<Clock::time_point> deadline = Clock::now();
    bool close_pending = false;
    int settle = 0;
    while (true) {
        wait_for_events(deadline, close_pending || settle > 0);
        const bool input = std::exchange(events.input, false);
        const bool close_requested = glfwWindowShouldClose(window.get()) || std::exchange(close_pending, false);
        // Cleared on each pass, or a close the application cancelled would be requested again on
        // the next one.
        glfwSetWindowShouldClose(window.get(), GLFW_FALSE);
        const bool due = deadline && Clock::now() >= *deadline;
        // A wake-up that brings nothing to show draws no frame and leaves the deadline as it was.
        if (!input && !close_requested && !due && settle == 0) continue;
        // Input sets 2 and the next two frames count down to 1 and 0, so a single click is drawn
        // three times before the loop sleeps again.
        settle = input ? kSettleFrames : std::max(settle - 1, 0);

        const bool minimised = glfwGetWindowAttrib(window.get(), GLFW_ICONIFIED) == GLFW_TRUE;
        // A close request still gets its update while minimised, so the application can answer it;
        // only the drawing below is skipped.
        if (minimised && !close_requested) {
            // Nothing is drawn while minimised; restoring the window counts as input.
            deadline.reset();
            settle = 0;
            continue;
        }

        Frame frame;
        frame.number = frame_number++;
        frame.now = std::chrono::steady_clock::now();
        frame.close_requested = close_requested;
        frame.dropped_paths = std::exchange(events.dropped, {});
        frame.animations = &animations;
        animations.begin_frame();

        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplGlfw_NewFrame();
        scale_to_monitor(window.get());
        ImGui::NewFrame();
        // `frame` lives for this pass only, so the pointer is taken back right after the update.
        attach_frame(&frame);
        app->update(frame);
        attach_frame(nullptr);
        if (ImGui::GetIO().WantTextInput) frame.request_repaint_after(kCaretBlinkMs);
        // Each ImGui::NewFrame has to be closed, so this runs even when nothing is drawn.
        ImGui::Render();

        if (!minimised) {
            int fb_w = 0, fb_h = 0;
            glfwGetFramebufferSize(window.get(), &fb_w, &fb_h);
            glViewport(0, 0, fb_w, fb_h);
            glClearColor(0.f, 0.f, 0.f, 1.f);
            glClear(GL_COLOR_BUFFER_BIT);
            ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
            std::optional<Screenshot> shot;
            // Read before the swap, after which the back buffer's content is undefined; the
            // receiver is called once the swap is done.
            if (frame.screenshot) shot = read_pixels(fb_w, fb_h);
            glfwSwapBuffers(window.get());
            if (shot) frame.screenshot(*shot);
        }

        if (close_requested && !frame.cancel_close) break;
        // The application's own close comes back as close_requested on the next pass, so it goes
        // through the same update and can be cancelled like the window's close button.
        close_pending = frame.close_command;
        // A repaint request holds for one frame: whoever wants another has to ask again in the
        // next update.
        deadline.reset();
        if (frame.repaint_after_ms) {
            deadline = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                          std::chrono::duration<double, std::milli>(*frame.repaint_after_ms));
        }
    }
    // `animations` is declared after `app` and would otherwise be destroyed before it. The GUI and
    // the GL context still exist here.
    app.reset();
    return Unit{};
}

}  // namespace stickwise::platform
