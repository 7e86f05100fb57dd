// The Help page's words.
#include "app/shell/help_texts.h"

#include <array>

#include <fmt/format.h>

#include "app/app_state.h"

namespace stickwise {

namespace {

// Holds the Help page's wording as compile-time tables, apart from the code that draws it. The
// lists are handed out as spans over these arrays, which last as long as the program, so a caller
// may keep them without copying. Entries appear in the order written here. Step numbers are typed
// by hand, and they serve both as the visible number and as the widget ID, so a step put in
// between means renumbering those after it.
constexpr std::array kSteps = {
    HelpStep{1, "Connect your module",
             "Select your MIDI input, then Connect. Hit every head, rim, bell and edge. Try the hi-hat open and "
             "closed.",
             kLiveMonitorPage},
    HelpStep{2, "Check your lanes",
             "Match the notes to your in-game lanes. Confirm them once every zone looks right.", kBindingsPage},
    HelpStep{3, "Match your game settings",
             "Choose the module brand and set the velocity threshold used by the game.", kSettingsPage},
    HelpStep{4, "Record a short test",
             "Record soft and strong hits, a steady groove and a few fills. Press Stop to see suggested fixes. "
             "Change one thing at a time and retest.",
             kLiveMonitorPage},
};

// The array's size is deduced, so a question can be added without touching a count. The answers
// quote controls by their visible names, such as Connect, Edit range and Export; renaming one in
// the interface calls for the same change here.
constexpr std::array kQuestions = {
    HelpQuestion{"Why is my module missing?",
                 "Connect and power on the kit, then refresh the input list. Close any other program using the "
                 "device and try again."},
    HelpQuestion{"How do I record while playing?",
                 "If the game and Stickwise can both open the module, use it directly. Otherwise use a virtual MIDI "
                 "port such as loopMIDI on Windows, IAC Driver on Mac, or a virtual ALSA port on Linux. Choose the "
                 "module for input and the virtual port for MIDI thru, then Connect. Select that virtual port in "
                 "the game and rebind the notes."},
    HelpQuestion{"How do I compare a song?",
                 "Record the song, then open Song check and choose the matching drum chart. Match the game, "
                 "difficulty, speed and drum mode. Edit range lets you trim menu taps and loose hits without "
                 "changing the recording."},
    HelpQuestion{"How do I read the timing?",
                 "Early and Late set the allowed milliseconds on either side of an aligned note. Hover over a "
                 "stroke in Timeline to see its timing. Auto-alignment absorbs steady delay, so results can differ "
                 "from your game."},
    HelpQuestion{"What counts as a possible mistake?",
                 "A nearby wrong lane, a stroke just outside the timing window or a clean extra hit. Check the "
                 "bindings first. Missing MIDI can mean either a missed stroke or a failed trigger."},
    HelpQuestion{"Can I use Stage Tour or another game?",
                 "Yes, if your computer sees your drums as a MIDI input. Four pads and a kick usually work with Pro "
                 "drums off. Song check needs a matching .chart or drum MIDI file. Stickwise cannot read a game’s "
                 "song library."},
    HelpQuestion{"What should I adjust first?",
                 "Check each zone’s binding. For doubles, try more retrigger cancellation. For crosstalk, check "
                 "rack vibration and increase cancellation on the receiving pad. For missing light hits, compare "
                 "your game threshold with your softest strikes."},
    HelpQuestion{"How do I share a report?",
                 "In Results choose Export. Copy a report to paste into a chat or save a text file. You can omit "
                 "raw hits from either. The CSV always includes individual hits."},
};

}  // namespace

// Views of the constant arrays: no allocation, nothing for the caller to free, and the entries
// can't be changed through them.
std::span<const HelpStep> help_steps() { return kSteps; }
std::span<const HelpQuestion> help_questions() { return kQuestions; }

// The number and title are joined with a full stop and two spaces, so step 2 gives "2.  Check your
// lanes". The result is a new string, which the caller must keep while it draws from it.
std::string help_step_heading(const HelpStep& step) { return fmt::format("{}.  {}", step.number, step.title); }

}  // namespace stickwise
