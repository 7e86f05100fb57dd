// RtMidi's messages of its Windows multimedia backend, in our words. Kept apart from the Windows
// service so that every build tests them.
#include "midi_in/winmm_errors.h"

#include <fmt/format.h>

namespace stickwise {

std::string winmm_open_error(std::string_view library_text, bool input, bool allocated)
{
    const std::string_view side = input ? "input" : "output";
    const auto has = [&](std::string_view part) { return library_text.find(part) != std::string_view::npos; };
    if (has("is invalid") || has("no MIDI input sources") || has("no MIDI output destinations")) return "invalid port";
    if (input && has("(PrepareHeader)")) return "could not initialize Windows MM MIDI input port (PrepareHeader)";
    if (input && has("(AddBuffer)")) return "could not initialize Windows MM MIDI input port (AddBuffer)";
    if (input && has("error starting")) return "could not start Windows MM MIDI input port";
    if (library_text.empty() || has("error creating")) {
        return fmt::format("could not create Windows MM MIDI {} port{}", side, allocated ? " (MMSYSERR_ALLOCATED)" : "");
    }
    return std::string(library_text);
}

}  // namespace stickwise
