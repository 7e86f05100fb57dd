// The port scan and how its lists reach the settings.
#include "app/port_scan.h"

#include <algorithm>

namespace stickwise {

void apply_port_lists(PortLists lists, std::vector<std::string>& inputs, std::vector<std::string>& outputs,
                      Settings& settings)
{
    inputs = std::move(lists.inputs);
    outputs = std::move(lists.outputs);
    if (std::find(inputs.begin(), inputs.end(), settings.midi_in) == inputs.end()) {
        settings.midi_in = inputs.empty() ? std::string() : inputs.front();
    }
    if (std::find(outputs.begin(), outputs.end(), settings.midi_thru) == outputs.end()) settings.midi_thru.clear();
}

}  // namespace stickwise
