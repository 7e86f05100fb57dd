// The multimedia API's failures in the words the user reads.
#include "midi_in/winmm_errors.h"

#include <gtest/gtest.h>

namespace stickwise {
namespace {

// Each row feeds winmm_open_error a library message plus two flags and expects the exact text for
// the user. The output-port rows show that the direction of the port has its own wording.
TEST(WinmmErrors, RtMidiMessagesInOurWords)
{
    // The allocated flag adds "(MMSYSERR_ALLOCATED)" to a failed create: the same library message
    // appears with true and with false, and the flag alone changes the answer. The step in
    // brackets, PrepareHeader or AddBuffer, is carried over, while a bad port number and an empty
    // device list both become "invalid port". An empty message falls back to the create error, and
    // an unknown one comes back unchanged.
    const struct { const char* library; bool input; bool allocated; const char* text; } cases[] = {
        {"MidiInWinMM::openPort: error creating Windows MM MIDI input port.", true, true,
         "could not create Windows MM MIDI input port (MMSYSERR_ALLOCATED)"},
        {"MidiInWinMM::openPort: error creating Windows MM MIDI input port.", true, false,
         "could not create Windows MM MIDI input port"},
        {"MidiInWinMM::openPort: error starting Windows MM MIDI input port (PrepareHeader).", true, false,
         "could not initialize Windows MM MIDI input port (PrepareHeader)"},
        {"MidiInWinMM::openPort: error starting Windows MM MIDI input port (AddBuffer).", true, false,
         "could not initialize Windows MM MIDI input port (AddBuffer)"},
        {"MidiInWinMM::openPort: error starting Windows MM MIDI input port.", true, false,
         "could not start Windows MM MIDI input port"},
        {"MidiOutWinMM::openPort: error creating Windows MM MIDI output port.", false, true,
         "could not create Windows MM MIDI output port (MMSYSERR_ALLOCATED)"},
        {"MidiOutWinMM::openPort: error creating Windows MM MIDI output port.", false, false,
         "could not create Windows MM MIDI output port"},
        {"MidiInWinMM::openPort: the 'portNumber' argument (3) is invalid.", true, false, "invalid port"},
        {"MidiInWinMM::openPort: no MIDI input sources found!", true, false, "invalid port"},
        {"MidiOutWinMM::openPort: no MIDI output destinations found!", false, false, "invalid port"},
        {"", false, false, "could not create Windows MM MIDI output port"},
        {"MidiInWinMM::openPort: something new.", true, false, "MidiInWinMM::openPort: something new."},
    };
    for (const auto& c : cases) {
        // Several rows share one library message, so the trace narrows a failure down to the
        // message but not to the flags.
        SCOPED_TRACE(c.library);
        EXPECT_EQ(winmm_open_error(c.library, c.input, c.allocated), c.text);
    }
}

}  // namespace
}  // namespace stickwise
