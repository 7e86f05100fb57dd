// The MIDI service of Windows: the multimedia API through RtMidi, port names as the drivers give them.
#include <windows.h>
#include <mmsystem.h>

#include "midi_in/rtmidi_service.h"
#include "midi_in/winmm_errors.h"

namespace stickwise {
namespace {

std::string as_reported(std::string_view name)
{
    return std::string(name);
}

// RtMidi's message does not say why the device refused; asking it once more does. The usual
// reason, a game holding the kit's input, points the user to MIDI thru.
bool held_by_another_program(bool input, unsigned index)
{
    if (input) {
        HMIDIIN h = nullptr;
        const MMRESULT r = ::midiInOpen(&h, index, 0, 0, CALLBACK_NULL);
        if (r == MMSYSERR_NOERROR) ::midiInClose(h);
        return r == MMSYSERR_ALLOCATED;
    }
    HMIDIOUT h = nullptr;
    const MMRESULT r = ::midiOutOpen(&h, index, 0, 0, CALLBACK_NULL);
    if (r == MMSYSERR_NOERROR) ::midiOutClose(h);
    return r == MMSYSERR_ALLOCATED;
}

std::string winmm_error(std::string_view library_text, bool input, unsigned index)
{
    const bool creating = library_text.empty() || library_text.find("error creating") != std::string_view::npos;
    return winmm_open_error(library_text, input, creating && held_by_another_program(input, index));
}

constexpr RtMidiFlavour kWindowsMm{RtMidi::WINDOWS_MM, "Windows MM", as_reported, winmm_error};

}  // namespace

std::unique_ptr<MidiService> open_midi_service()
{
    if (auto mm = open_rtmidi_service(kWindowsMm)) return mm;
    return no_midi_service();
}

}  // namespace stickwise
