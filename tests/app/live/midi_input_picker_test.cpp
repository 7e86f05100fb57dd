// The input picker's texts and entries, and one headless frame of the box.
#include "app/live/midi_input_picker.h"

#include <gtest/gtest.h>
#include <imgui.h>

namespace stickwise {
namespace {

TEST(MidiInputPicker, PreviewSaysWhatIsGoingOn)
{
    EXPECT_EQ(midi_input_picker_preview(true, "TD-17"), "Looking for devices…");
    EXPECT_EQ(midi_input_picker_preview(false, "TD-17"), "TD-17");
    EXPECT_EQ(midi_input_picker_preview(false, ""), "No devices found");
}

TEST(MidiInputPicker, SelectsTheEntryThatEqualsTheSetting)
{
    const std::vector<std::string> inputs = {"TD-17", "td-17", "TD-17 ", "Nitro"};
    const auto items = midi_input_picker_items("TD-17", inputs);
    ASSERT_EQ(items.size(), inputs.size());
    for (std::size_t i = 0; i < items.size(); ++i) {
        EXPECT_EQ(items[i].name, inputs[i]);
        EXPECT_EQ(items[i].selected, i == 0) << i;  // names compare exactly
    }
    EXPECT_TRUE(midi_input_picker_items("", {}).empty());
}

// Runs the picker in a bare ImGui context, clicking with the mouse at given points.
class HeadlessPicker {
public:
    HeadlessPicker()
    {
        ImGui::CreateContext();
        ImGuiIO& io = ImGui::GetIO();
        io.DisplaySize = ImVec2(800, 600);
        io.DeltaTime = 1.0f / 60.0f;
        io.IniFilename = nullptr;  // no imgui.ini left behind
        unsigned char* pixels = nullptr;
        int w = 0, h = 0;
        io.Fonts->GetTexDataAsRGBA32(&pixels, &w, &h);
    }
    ~HeadlessPicker() { ImGui::DestroyContext(); }

    // Hovers, presses and releases at `pos`, a frame each.
    void click(ImVec2 pos, bool enabled, std::string& midi_in, const std::vector<std::string>& inputs)
    {
        for (bool down : {false, true, false}) {
            ImGui::GetIO().MousePos = pos;
            ImGui::GetIO().MouseDown[0] = down;
            frame(enabled, midi_in, inputs);
        }
    }

    void frame(bool enabled, std::string& midi_in, const std::vector<std::string>& inputs)
    {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 300));
        ImGui::Begin("live", nullptr, ImGuiWindowFlags_NoDecoration);
        midi_input_picker(enabled, 240.0f, false, midi_in, inputs);
        box_max_y_ = ImGui::GetItemRectMax().y;
        ImGui::End();
        ImGui::Render();
    }

    float box_max_y() const { return box_max_y_; }

    // Vertices the closed box draws: one quad per visible glyph of the text it shows.
    int closed_box_vertices(std::string midi_in)
    {
        ImGui::NewFrame();
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 300));
        ImGui::Begin("live", nullptr, ImGuiWindowFlags_NoDecoration);
        midi_input_picker(true, 240.0f, false, midi_in, {midi_in});
        const int vertices = ImGui::GetWindowDrawList()->VtxBuffer.Size;
        ImGui::End();
        ImGui::Render();
        return vertices;
    }

private:
    float box_max_y_ = 0.0f;
};

TEST(MidiInputPicker, ClickingAnEntryWritesItsNameUnlessDisabled)
{
    // A name with "##" and "%" is drawn and stored as it is.
    const std::vector<std::string> inputs = {"TD-17", "Port ## 100%s"};
    for (bool enabled : {true, false}) {
        SCOPED_TRACE(enabled);
        HeadlessPicker picker;
        std::string midi_in = "TD-17";
        picker.frame(enabled, midi_in, inputs);
        picker.click(ImVec2(60, 16), enabled, midi_in, inputs);  // opens the list
        // The list opens below the box: padding, then the first entry, then the second.
        const float line = ImGui::GetTextLineHeight() + ImGui::GetStyle().ItemSpacing.y;
        picker.click(ImVec2(60, picker.box_max_y() + ImGui::GetStyle().WindowPadding.y + line * 1.5f), enabled,
                     midi_in, inputs);
        EXPECT_EQ(midi_in, enabled ? "Port ## 100%s" : "TD-17");
    }
}

TEST(MidiInputPicker, ShowsTheWholeNameOnTheClosedBox)
{
    // "##" would hide the rest of the name in the toolkit's own preview.
    HeadlessPicker picker;
    EXPECT_EQ(picker.closed_box_vertices("Port ## 100%s"), picker.closed_box_vertices("Port xx 100%s"));
}

}  // namespace
}  // namespace stickwise
