// The combo box with which the user picks the MIDI input by name.
#include "app/live/midi_input_picker.h"

#include <imgui.h>
#include <imgui_internal.h>

namespace stickwise {

std::string_view midi_input_picker_preview(bool scanning, const std::string& midi_in)
{
    if (scanning) return "Looking for devices…";
    if (!midi_in.empty()) return midi_in;
    return "No devices found";
}

std::vector<MidiInputItem> midi_input_picker_items(const std::string& midi_in, const std::vector<std::string>& inputs)
{
    std::vector<MidiInputItem> items;
    items.reserve(inputs.size());
    for (const std::string& name : inputs) items.push_back({name, name == midi_in});
    return items;
}

void midi_input_picker(bool enabled, float width, bool scanning, std::string& midi_in,
                       const std::vector<std::string>& inputs)
{
    ImGui::BeginDisabled(!enabled);
    ImGui::SetNextItemWidth(width);
    if (ImGui::BeginCombo("##input", nullptr, ImGuiComboFlags_CustomPreview)) {
        const std::vector<MidiInputItem> items = midi_input_picker_items(midi_in, inputs);
        std::string chosen;
        for (std::size_t i = 0; i < items.size(); ++i) {
            ImGui::PushID(static_cast<int>(i));
            // A port name is outside text: drawn as it is, never read for "##" or format codes.
            const ImVec2 text_pos = ImGui::GetCursorScreenPos();
            const ImVec2 size(0.0f, ImGui::GetTextLineHeight());
            if (ImGui::Selectable("##entry", items[i].selected, 0, size)) chosen = items[i].name;
            if (items[i].selected) ImGui::SetItemDefaultFocus();
            ImGui::GetWindowDrawList()->AddText(text_pos, ImGui::GetColorU32(ImGuiCol_Text), items[i].name.data(),
                                                items[i].name.data() + items[i].name.size());
            ImGui::PopID();
        }
        ImGui::EndCombo();
        if (!chosen.empty()) midi_in = chosen;
    }
    // The toolkit's own preview would hide whatever follows a "##" in a port name.
    if (ImGui::BeginComboPreview()) {
        const std::string_view preview = midi_input_picker_preview(scanning, midi_in);
        ImGui::TextUnformatted(preview.data(), preview.data() + preview.size());
        ImGui::EndComboPreview();
    }
    ImGui::EndDisabled();
}

}  // namespace stickwise
