// MIDI ports by name and the open input connection that the application holds.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "midi_in/capture.h"
#include "model/drum.h"
#include "base/result.h"

namespace stickwise {

// An open MIDI input. Destroying it stops and closes the device; the callback is not called
// afterwards, and its reference on the shared capture state is released.
class MidiInput {
public:
    virtual ~MidiInput() = default;
};

// The open connection. Dropping it is the disconnect.
struct MidiConnection {
    std::string port_name;  // exactly as passed to connect_midi_input
    std::unique_ptr<MidiInput> input;
    std::shared_ptr<CaptureShared> shared;
};

// The result of a port scan, each list in the order the MIDI service enumerates its ports.
struct PortLists {
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};

// Names of the ports that are present now. With no MIDI service the lists are empty.
std::vector<std::string> list_input_ports();
std::vector<std::string> list_output_ports();

// Both lists; runs on a worker thread of its own and shares nothing.
PortLists scan_midi_ports();

// Opens the first input named `input_name` and, when `thru_name` is given and not empty, the
// first output of that name as MIDI thru. The error is the message to show the user.
Result<MidiConnection> connect_midi_input(const std::string& input_name,
                                          const std::optional<std::string>& thru_name);

// The GUI side of the connection's capture state (see capture.h); these read the steady clock.
void start_capture(MidiConnection& connection);
std::vector<MidiEv> take_captured_events(MidiConnection& connection);
std::vector<LiveEvent> take_live_events(MidiConnection& connection);

// The MIDI service dropped the connection: nothing arrives on it any more, and it is to be dropped.
bool midi_connection_lost(const MidiConnection& connection);

}  // namespace stickwise
