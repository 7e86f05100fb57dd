// Port names that stay the same when a device is plugged in again.
#pragma once

#include <string>
#include <string_view>

namespace stickwise {

// ALSA port names end in the sequencer's " client:port" numbers (" 24:0"), which change on every
// replug; the name without them is the one listed, saved and compared.
std::string stable_port_name(std::string_view alsa_name);

}  // namespace stickwise
