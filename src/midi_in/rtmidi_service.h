// A MIDI service over one of RtMidi's system APIs (ALSA on Linux, the multimedia API on Windows).
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include <rtmidi/RtMidi.h>

#include "midi_in/midi_service.h"

namespace stickwise {

// What differs between the systems.
struct RtMidiFlavour {
    RtMidi::Api api;
    std::string_view name;  // MidiService::name
    // The name listed, saved and compared for a port name as RtMidi reports it.
    std::string (*port_name)(std::string_view reported);
    // The error text of a failed open from RtMidi's message (empty when it gave none).
    std::string (*open_error)(std::string_view library_text, bool input, unsigned index);
};

// nullptr when RtMidi cannot open the API.
std::unique_ptr<MidiService> open_rtmidi_service(const RtMidiFlavour& flavour);

}  // namespace stickwise
