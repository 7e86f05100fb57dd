// The texts of the multimedia MIDI API's failures, as the user reads them after "Couldn't open '…': ".
#pragma once

#include <string>
#include <string_view>

namespace stickwise {

// `library_text` is RtMidi's message for a failed open (empty when it gave none); `allocated` is
// true when the device is held by another program (MMSYSERR_ALLOCATED).
std::string winmm_open_error(std::string_view library_text, bool input, bool allocated);

}  // namespace stickwise
