// The ALSA sequencer through RtMidi: the MIDI service of a Linux desktop.
#include <unistd.h>

#include "midi_in/port_names.h"
#include "midi_in/rtmidi_service.h"

namespace stickwise {
namespace {

std::string alsa_open_error(std::string_view library_text, bool input, unsigned)
{
    if (!library_text.empty()) return std::string(library_text);
    return input ? "could not open the ALSA input port" : "could not open the ALSA output port";
}

constexpr RtMidiFlavour kAlsa{RtMidi::LINUX_ALSA, "ALSA", stable_port_name, alsa_open_error};

}  // namespace

std::unique_ptr<MidiService> open_alsa_service()
{
    // Without the sequencer device RtMidi would fail anyway, after printing to stderr.
    if (access("/dev/snd/seq", R_OK | W_OK) != 0) return nullptr;
    // No sequencer (no /dev/snd) gives nullptr: the caller tries the next service.
    return open_rtmidi_service(kAlsa);
}

}  // namespace stickwise
