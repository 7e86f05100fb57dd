// A card is a group drawn on its own channel, its frame painted behind once the group is closed.
#include "design/card.h"

#include <algorithm>

#include <imgui_internal.h>

namespace stickwise::ui {

CardFrame card_frame()
{
    const Palette& p = ui_palette();
    // The empty braces keep the default margin of 18 on each side.
    return {p.card, p.border, 1.0f, 15.0f, {}};
}

Card::Card(std::string_view id, const CardFrame& frame, float width, float min_height)
    : frame_(frame), min_height_(min_height)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    // Ids made inside the card are scoped by its id until the destructor pops it.
    ImGui::PushID(id.data(), id.data() + id.size());
    start_ = window->DC.CursorPos;
    width_ = width > 0.0f ? width : ImGui::GetContentRegionAvail().x;
    // The content's available width ends at the card's inner right edge.
    saved_work_max_x_ = window->WorkRect.Max.x;
    saved_content_max_x_ = window->ContentRegionRect.Max.x;
    // A card at x 100 that is 300 wide ends its content at 382 with a right margin of 18. Both
    // rectangles are changed on the window itself, so the destructor has to put the saved values
    // back.
    const float inner_right = start_.x + width_ - frame_.margin.right;
    window->WorkRect.Max.x = inner_right;
    window->ContentRegionRect.Max.x = inner_right;
    // Channel 0 waits for the frame while the content goes to channel 1, because the height is
    // known only at the end.
    splitter_.Split(window->DrawList, 2);
    splitter_.SetCurrentChannel(window->DrawList, 1);
    ImGui::SetCursorScreenPos({start_.x + frame_.margin.left, start_.y + frame_.margin.top});
    ImGui::BeginGroup();
}

Card::~Card()
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    ImGui::EndGroup();
    // The closed group is now the last item, so this must be read before another item is
    // submitted.
    const float content_bottom = ImGui::GetItemRectMax().y;
    const float height = std::max(content_bottom + frame_.margin.bottom - start_.y, min_height_);
    window->WorkRect.Max.x = saved_work_max_x_;
    window->ContentRegionRect.Max.x = saved_content_max_x_;
    const ImVec2 end{start_.x + width_, start_.y + height};
    splitter_.SetCurrentChannel(window->DrawList, 0);
    window->DrawList->AddRectFilled(start_, end, frame_.fill, frame_.radius);
    if (frame_.outline_px > 0.0f) {
        window->DrawList->AddRect(start_, end, frame_.outline, frame_.radius, ImDrawFlags_None, frame_.outline_px);
    }
    // Merging puts channel 0 first, so the fill lies under the content.
    splitter_.Merge(window->DrawList);
    // Goes back to the corner and submits the whole card as one item, so that layout continues
    // below the frame, margins and minimum height included.
    ImGui::SetCursorScreenPos(start_);
    ImGui::ItemSize({width_, height});
    ImGui::ItemAdd({start_, end}, 0);
    ImGui::PopID();
}

}  // namespace stickwise::ui
