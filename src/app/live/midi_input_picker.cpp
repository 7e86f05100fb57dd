// The combo box with which the user picks the MIDI input by name.
#include "app/live/midi_input_picker.h"

#include <imgui.h>

#include "design/combo.h"
#include "design/controls.h"
#include "design/palette.h"
#include "design/text.h"

namespace stickwise {

// Draws a combo box over the input names and writes the picked one back into the caller's string.
// The closed box shows a running scan first, then the current name, and the notice about missing
// devices only when there is neither. The entries are built afresh in each frame the box is open,
// and a click is held back until all of them are drawn.
std::string_view midi_input_picker_preview(bool scanning, const std::string& midi_in)
{
    if (scanning) return "Looking for devices…";
    if (!midi_in.empty()) return midi_in;
    return "No devices found";
}

std::vector<MidiInputItem> midi_input_picker_items(const std::string& midi_in, const std::vector<std::string>& inputs)
{
    // The names are views into `inputs`, so the items are valid only while that list stays
    // unchanged. If two ports share the name in `midi_in`, both come out selected.
    std::vector<MidiInputItem> items;
    items.reserve(inputs.size());
    for (const std::string& name : inputs) items.push_back({name, name == midi_in});
    return items;
}

void midi_input_picker(bool enabled, float width, bool scanning, std::string& midi_in,
                       const std::vector<std::string>& inputs, float height)
{
    const std::string_view preview = midi_input_picker_preview(scanning, midi_in);
    ui::ComboBox combo = ui::combo_box("input", width, preview, std::nullopt, {height, enabled});
    if (!combo) return;
    const ui::Palette& p = ui::ui_palette();
    const ui::FontSpec font = ui::regular_font(14.5f);
    const std::vector<MidiInputItem> items = midi_input_picker_items(midi_in, inputs);
    std::string chosen;
    for (std::size_t i = 0; i < items.size(); ++i) {
        // All entries use the same "##entry" label, so the index is what keeps their ids apart,
        // even for ports with equal names.
        ImGui::PushID(static_cast<int>(i));
        // A port name is outside text: drawn as it is, never read for "##" or format codes.
        if (ui::selectable_entry("##entry", items[i].selected)) chosen = items[i].name;
        const ImVec2 min = ImGui::GetItemRectMin();
        const ImVec2 max = ImGui::GetItemRectMax();
        ui::draw_text_centered_y(ImGui::GetWindowDrawList(), font, min.x + 8.0f, (min.y + max.y) * 0.5f,
                                 items[i].selected ? ui::kWhite : p.text, items[i].name);
        ImGui::PopID();
    }
    if (!chosen.empty()) midi_in = chosen;
}

}  // namespace stickwise
