// Rows of vertically centred items.
#include "app/review/row_layout.h"

#include <algorithm>

namespace stickwise {

CentredRow::CentredRow(float height) : height_(height)
{
    const ImVec2 at = ImGui::GetCursorScreenPos();
    left_ = at.x;
    top_ = at.y;
    x_ = at.x;
    right_ = at.x + ImGui::GetContentRegionAvail().x;
}

void CentredRow::next(float item_height) { at(x_, item_height); }

void CentredRow::at(float x, float item_height)
{
    // A 20 px item in a 32 px row starts 6 px below the top. An item taller than the row starts at
    // the top, not above it.
    ImGui::SetCursorScreenPos(ImVec2(x, top_ + std::max((height_ - item_height) / 2.0f, 0.0f)));
}

void CentredRow::after_item() { after(ImGui::GetItemRectMax().x); }

void CentredRow::after(float right_x) { x_ = right_x + ImGui::GetStyle().ItemSpacing.x; }

void CentredRow::end()
{
    ImGui::SetCursorScreenPos(ImVec2(left_, top_));
    // One item of the row's full size, so the next widget starts below it.
    ImGui::Dummy(ImVec2(std::max(right_ - left_, 1.0f), height_));
}

}  // namespace stickwise
