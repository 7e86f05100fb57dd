// The combo box with which the user picks the MIDI input by name.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace stickwise {

// What the closed box shows.
std::string_view midi_input_picker_preview(bool scanning, const std::string& midi_in);

struct MidiInputItem {
    std::string_view name;
    bool selected = false;
};

// One entry per input name, in list order; the one equal to `midi_in` is selected.
std::vector<MidiInputItem> midi_input_picker_items(const std::string& midi_in, const std::vector<std::string>& inputs);

// Draws the box (id "input") `height` px high. Choosing an entry only writes its name into `midi_in`;
// connecting is the card's own button.
void midi_input_picker(bool enabled, float width, bool scanning, std::string& midi_in,
                       const std::vector<std::string>& inputs, float height = 32.0f);

}  // namespace stickwise
