// Picks the MIDI service of a Linux machine.
#include "midi_in/midi_service.h"

namespace stickwise {

std::unique_ptr<MidiService> open_midi_service()
{
    if (auto alsa = open_alsa_service()) return alsa;
    if (auto jack = open_jack_service()) return jack;
    return no_midi_service();
}

}  // namespace stickwise
