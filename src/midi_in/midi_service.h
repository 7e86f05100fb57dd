// The MIDI service behind the connection: ALSA through RtMidi, else our own JACK client; on
// Windows the multimedia API through RtMidi.
#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "midi_in/connection.h"
#include "base/result.h"

namespace stickwise {

inline constexpr std::string_view kInputClientName = "stickwise-in";
inline constexpr std::string_view kThruClientName = "stickwise-thru";

// Errors are the service's own texts. No implementation throws.
class MidiService {
public:
    virtual ~MidiService() = default;

    // "ALSA", "JACK" or "none".
    virtual std::string_view name() const = 0;

    // One entry per port in enumeration order; nothing where the port vanished while listing.
    virtual std::vector<std::optional<std::string>> input_ports() = 0;
    virtual std::vector<std::optional<std::string>> output_ports() = 0;

    // `index` and `name` come from the listing just made; a service may look the name up again,
    // since indices shift when a device comes or goes. A port no longer there is "invalid port".
    virtual Result<std::unique_ptr<MidiOutput>> open_output(std::size_t index, const std::string& name) = 0;
    // Starts the callback with `shared` before it returns.
    virtual Result<std::unique_ptr<MidiInput>> open_input(std::size_t index, const std::string& name,
                                                          std::shared_ptr<CaptureShared> shared) = 0;
};

// ALSA when its sequencer can be opened, else JACK when a server runs, else a service with no
// ports. On Windows: the multimedia API.
std::unique_ptr<MidiService> open_midi_service();

// No ports; every open fails with "invalid port".
std::unique_ptr<MidiService> no_midi_service();

// nullptr when the ALSA sequencer cannot be opened.
std::unique_ptr<MidiService> open_alsa_service();
// nullptr when no JACK server runs (a server is never started).
std::unique_ptr<MidiService> open_jack_service();

std::vector<std::string> list_input_ports(MidiService& service);
std::vector<std::string> list_output_ports(MidiService& service);
PortLists scan_midi_ports(MidiService& service);
Result<MidiConnection> connect_midi_input(MidiService& service, const std::string& input_name,
                                          const std::optional<std::string>& thru_name);

}  // namespace stickwise
