// Ports by name and the steps of opening a connection, over whichever MIDI service is present.
#include "midi_in/connection.h"

#include <fmt/format.h>

#include "midi_in/midi_service.h"

namespace stickwise {
namespace {

// Finds MIDI ports by name and builds an open connection from them. Each function taking a
// MidiService does the work, and its overload without one runs it on whatever open_midi_service
// gives. Connecting looks up the input, creates the capture state, opens the optional thru port
// and opens the input last, returning at the first failure with a message. The functions at the
// end pass a connection's shared state on to the capture code.
std::vector<std::string> readable(std::vector<std::optional<std::string>> ports)
{
    std::vector<std::string> names;
    names.reserve(ports.size());
    for (auto& port : ports) {
        // Ports without a readable name are left out, so a position in this list is not a port
        // index.
        if (port) names.push_back(std::move(*port));
    }
    return names;
}

// Two ports may share a name: the first in enumeration order wins.
std::optional<std::size_t> find_port(const std::vector<std::optional<std::string>>& ports, const std::string& name)
{
    // Searches the unfiltered list, because the index returned is the one handed to the service to
    // open the port.
    for (std::size_t i = 0; i < ports.size(); ++i) {
        if (ports[i] && *ports[i] == name) return i;
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> list_input_ports(MidiService& service) { return readable(service.input_ports()); }
std::vector<std::string> list_output_ports(MidiService& service) { return readable(service.output_ports()); }

PortLists scan_midi_ports(MidiService& service)
{
    PortLists lists;
    lists.inputs = list_input_ports(service);
    lists.outputs = list_output_ports(service);
    return lists;
}

Result<MidiConnection> connect_midi_input(MidiService& service, const std::string& input_name,
                                          const std::optional<std::string>& thru_name)
{
    // Looked up first, so an unknown input name fails before an output has been opened.
    const std::optional<std::size_t> input_index = find_port(service.input_ports(), input_name);
    if (!input_index) return make_error(fmt::format("MIDI input '{}' not found", input_name));

    // Held by pointer because both the input's callback and the returned connection use it.
    auto shared = std::make_shared<CaptureShared>();

    // The thru port opens before the input, so that no message can miss it.
    if (thru_name && !thru_name->empty()) {
        const std::optional<std::size_t> thru_index = find_port(service.output_ports(), *thru_name);
        if (!thru_index) return make_error(fmt::format("MIDI output '{}' not found", *thru_name));
        auto thru = service.open_output(*thru_index, *thru_name);
        if (!thru.ok()) {
            return make_error(fmt::format("Couldn't open thru port '{}': {}", *thru_name, thru.error()));
        }
        // The input is not open yet, so no callback competes for this lock; taking it keeps to the
        // rule that the value is accessed under its mutex.
        std::lock_guard lock(shared->thru.mutex);
        shared->thru.value = std::move(thru).value();
    }

    // On failure `shared` goes here, and with it the thru port opened above.
    auto input = service.open_input(*input_index, input_name, shared);
    if (!input.ok()) {
        return make_error(fmt::format(
            "Couldn't open '{}': {}. If the game is running and already using the kit, close it or use the MIDI "
            "thru option (see Help).",
            input_name, input.error()));
    }
    // shared can be moved from only now: open_input above still needed it.
    return MidiConnection{input_name, std::move(input).value(), std::move(shared)};
}

// The overloads without a service dereference the result of open_midi_service directly, so it must
// not be null even when the machine has no MIDI.
std::vector<std::string> list_input_ports() { return list_input_ports(*open_midi_service()); }
std::vector<std::string> list_output_ports() { return list_output_ports(*open_midi_service()); }
PortLists scan_midi_ports() { return scan_midi_ports(*open_midi_service()); }

Result<MidiConnection> connect_midi_input(const std::string& input_name, const std::optional<std::string>& thru_name)
{
    return connect_midi_input(*open_midi_service(), input_name, thru_name);
}

void start_capture(MidiConnection& connection)
{
    // Must be the same clock that stamps each message's arrival, since the first event's time is
    // the difference between the two.
    start_capture(*connection.shared, std::chrono::steady_clock::now());
}

std::vector<MidiEv> take_captured_events(MidiConnection& connection)
{
    // Also ends recording, so a second call without a new start does not continue the take.
    return take_captured_events(*connection.shared);
}

std::vector<LiveEvent> take_live_events(MidiConnection& connection) { return take_live_events(*connection.shared); }

bool midi_connection_lost(const MidiConnection& connection)
{
    // Reads one atomic without a lock, so polling it does not hold up the input callback.
    return connection.shared->lost.load(std::memory_order_acquire);
}

}  // namespace stickwise
