// One page drawn alone, for page tests.
#include "support/ui/page_window.h"

#include <imgui_internal.h>

namespace stickwise::test {

std::function<void()> page_window(ImVec2 size, std::function<void()> page, std::string* log)
{
    return [size, page = std::move(page), log] {
        ImGui::SetNextWindowPos({0.0f, 0.0f});
        ImGui::SetNextWindowSize(size);
        ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
        ImGui::PopStyleVar();
        // Ending the window would end the log and drop its text: read it before.
        if (log) ImGui::LogToBuffer();
        page();
        if (log) {
            *log = GImGui->LogBuffer.c_str();
            ImGui::LogFinish();
        }
        ImGui::End();
    };
}

std::vector<ItemRect> items_labelled(const ImGuiHarness& gui, std::string_view label)
{
    std::vector<ItemRect> found;
    for (const platform::RecordedItem& item : gui.items())
        if (item.label == label) found.push_back({{item.min_x, item.min_y}, {item.max_x, item.max_y}, item.enabled});
    return found;
}

}  // namespace stickwise::test
