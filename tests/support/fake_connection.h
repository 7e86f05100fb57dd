// A MIDI connection without a device: the capture state is real, nothing is opened.
#pragma once

#include <memory>

#include "midi_in/connection.h"

namespace stickwise::test {

inline MidiConnection fake_connection()
{
    return MidiConnection{"TD-17", nullptr, std::make_shared<CaptureShared>()};
}

}  // namespace stickwise::test
