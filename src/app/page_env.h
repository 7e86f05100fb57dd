// What the pages take besides their state: this frame's instant, the App's facts, and the desktop and
// MIDI services, each with a real default that tests replace.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/app_state.h"
#include "app/port_scan.h"
#include "app/review/export_report.h"
#include "midi_in/connection.h"
#include "platform/file_dialog.h"

namespace stickwise {

struct MidiServices {
    // Opens the input by name, with the thru port when one is named.
    std::function<Result<MidiConnection>(const std::string& input, const std::optional<std::string>& thru)> connect =
        [](const std::string& input, const std::optional<std::string>& thru) { return connect_midi_input(input, thru); };
    // Starts a port scan on a worker thread; fails when the thread cannot start.
    std::function<Result<PortScan>()> spawn_scan = [] { return PortScan::spawn(scan_midi_ports); };
};

// The services pages reach the desktop and the kit through.
struct PageServices {
    platform::OpenDialog open_dialog = platform::open_file_dialog;
    platform::SaveDialog save_dialog = platform::save_file_dialog;
    ExportDesktop export_desktop;
    MidiServices midi;
};

struct PageEnv {
    MonoClock::time_point now;            // this frame's instant
    bool demo_running = false;            // the state drawn is the demo's
    std::filesystem::path settings_file;  // where the main settings are saved
    PageServices* services = nullptr;     // never null while a page is drawn
};

}  // namespace stickwise
