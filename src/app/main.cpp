// Program entry: the worker threads of start-up, then the window until it closes.
#include <cstdio>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/app_args.h"
#include "app/port_scan.h"
#include "app/smoke.h"
#include "app/start_up.h"
#include "platform/arguments.h"
#include "platform/fonts.h"
#include "platform/gui_thread.h"
#include "platform/window_shell.h"

// Starts the port scan and the font load on worker threads, then runs the window and turns its
// outcome into the exit status. Both workers are started before the window and handed to the app
// inside the shell's callback. If either thread cannot be started, the program ends with status 1
// and no window is opened.
int main(int argc, char** argv)
{
    using namespace stickwise;
    platform::claim_gui_thread();
    const std::vector<std::string> args = platform::program_arguments(argc, argv);
    const bool smoke = smoke_flag(args);

    auto port_scan = PortScan::spawn(scan_midi_ports);
    if (!port_scan.ok()) {
        std::fputs("failed to spawn thread\n", stderr);
        return 1;
    }
    auto fonts = FontLoad::spawn(platform::load_system_fonts);
    if (!fonts.ok()) {
        std::fputs("failed to spawn thread\n", stderr);
        return 1;
    }

    const platform::WindowOptions options = window_options(compact_flag(args));
    // The callback moves both workers out of the variables it captured by reference, so it can
    // build an app only once.
    const auto shell = platform::run_window_shell(options, [&](ImGuiContext& gui) -> Result<std::unique_ptr<platform::Application>> {
        auto app = create_app(gui, std::move(fonts).value(), std::move(port_scan).value(), args);
        if (!app.ok()) return make_error(app.error());
        return std::unique_ptr<platform::Application>(std::move(app).value());
    });
    if (!shell.ok()) fmt::print(stderr, "Error: {}\n", shell.error());
    return exit_status(smoke, shell.ok() ? ShellEnd::Closed : ShellEnd::Failed);
}
