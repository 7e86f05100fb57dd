// The input picker's texts and entries, and one headless frame of the box.
#include "app/live/midi_input_picker.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "support/ui/imgui_harness.h"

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

// Runs the picker in a window of the headless harness.
class HeadlessPicker {
public:
    void frame(bool enabled, std::string& midi_in, const std::vector<std::string>& inputs)
    {
        gui_.frame([&] { draw(enabled, midi_in, inputs); });
    }

    void click_item(std::string_view label, bool enabled, std::string& midi_in, const std::vector<std::string>& inputs)
    {
        gui_.click_item(label, [&] { draw(enabled, midi_in, inputs); });
    }

    bool has_item(std::string_view label) const { return gui_.item_rect(label).has_value(); }

    // Clicks the list's entry `index`; false when the list is not open.
    bool click_entry(std::size_t index, bool enabled, std::string& midi_in, const std::vector<std::string>& inputs)
    {
        std::vector<ImVec2> centres;
        for (const platform::RecordedItem& item : gui_.items()) {
            if (item.label == "##entry") centres.push_back({(item.min_x + item.max_x) / 2, (item.min_y + item.max_y) / 2});
        }
        if (index >= centres.size()) return false;
        gui_.click(centres[index], [&] { draw(enabled, midi_in, inputs); });
        return true;
    }

    // Vertices the closed box draws: one quad per visible glyph of the text it shows.
    int closed_box_vertices(std::string midi_in)
    {
        int vertices = 0;
        gui_.frame([&] {
            begin();
            midi_input_picker(true, 240.0f, false, midi_in, {midi_in});
            vertices = ImGui::GetWindowDrawList()->VtxBuffer.Size;
            ImGui::End();
        });
        return vertices;
    }

private:
    static void begin()
    {
        ImGui::SetNextWindowPos(ImVec2(0, 0));
        ImGui::SetNextWindowSize(ImVec2(400, 300));
        ImGui::Begin("live", nullptr, ImGuiWindowFlags_NoDecoration);
    }

    void draw(bool enabled, std::string& midi_in, const std::vector<std::string>& inputs)
    {
        begin();
        midi_input_picker(enabled, 240.0f, false, midi_in, inputs, 36.0f);
        box_height_ = ImGui::GetItemRectSize().y;
        ImGui::End();
    }

public:
    float box_height_ = 0.0f;

private:
    test::ImGuiHarness gui_;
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
        EXPECT_EQ(picker.box_height_, 36.0f);
        picker.click_item("input", enabled, midi_in, inputs);  // opens the list, or does nothing
        picker.frame(enabled, midi_in, inputs);
        EXPECT_EQ(picker.click_entry(1, enabled, midi_in, inputs), enabled);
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
