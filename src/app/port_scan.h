// The MIDI port scan run on a worker thread, and what the application does with its result.
#pragma once

#include <string>
#include <vector>

#include "midi_in/connection.h"
#include "model/settings.h"
#include "platform/worker.h"

namespace stickwise {

// Runs scan_midi_ports.
using PortScan = platform::Worker<PortLists>;

// Takes a scan's lists: the chosen input falls back to the first one (or none), and a thru port
// that is gone is switched off.
void apply_port_lists(PortLists lists, std::vector<std::string>& inputs, std::vector<std::string>& outputs,
                      Settings& settings);

}  // namespace stickwise
