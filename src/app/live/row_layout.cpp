// One row of a card whose items are centred on a common height.
#include "app/live/row_layout.h"

#include <imgui.h>

namespace stickwise {

RowLayout::RowLayout(float height) : height_(height)
{
    const ImVec2 pos = ImGui::GetCursorScreenPos();
    top_ = pos.y;
    right_ = pos.x + ImGui::GetContentRegionAvail().x;
    // A line this tall makes the widgets that join it centre on it.
    ImGui::Dummy({0.0f, height});
    ImGui::SameLine(0.0f, 0.0f);
}

void RowLayout::at(float x)
{
    ImGui::SetCursorScreenPos({x, top_});
}

void RowLayout::next()
{
    ImGui::SameLine();
    at(ImGui::GetCursorScreenPos().x);
}

void RowLayout::text(ui::FontSpec font, ui::Color color, std::string_view text)
{
    const float left = x();
    const ImVec2 size = ui::text_size(font, text);
    ui::draw_text(ImGui::GetWindowDrawList(), font, {left, top_ + (height_ - size.y) * 0.5f}, color, text);
    at(left + size.x + ImGui::GetStyle().ItemSpacing.x);
}

void RowLayout::end()
{
    // Back on the row's line, so that the new line is as tall as the row.
    next();
    ImGui::NewLine();
}

float RowLayout::x() const
{
    return ImGui::GetCursorScreenPos().x;
}

}  // namespace stickwise
