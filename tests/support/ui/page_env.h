// A page environment for tests: no dialog opens, nothing reaches the clipboard or a MIDI port unless
// the test says so.
#pragma once

#include "app/page_env.h"

namespace stickwise::test {

struct FakeDesktop {
    PageServices services;

    FakeDesktop()
    {
        services.open_dialog = [](const platform::FileFilter&) { return platform::DialogResult(std::nullopt); };
        services.save_dialog = [](const platform::FileFilter&, std::string_view) {
            return platform::DialogResult(std::nullopt);
        };
        services.export_desktop.save_dialog = services.save_dialog;
        services.export_desktop.set_clipboard = [](const std::string&) {};
        services.midi.connect = [](const std::string&, const std::optional<std::string>&) -> Result<MidiConnection> {
            return make_error("no MIDI in tests");
        };
        services.midi.spawn_scan = []() -> Result<PortScan> { return PortScan::spawn([] { return PortLists{}; }); };
    }

    PageEnv env(MonoClock::time_point now, bool demo_running = false)
    {
        return {now, demo_running, "settings.json", &services};
    }
};

}  // namespace stickwise::test
