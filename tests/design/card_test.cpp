// Cards: their margins, their size from the content, and cards inside cards.
#include "design/card.h"

#include <gtest/gtest.h>
#include <imgui_internal.h>

#include "support/ui/imgui_harness.h"

namespace stickwise::ui {
namespace {

// Each rectangle is read right after the block that holds its card, since a card's height is known
// only once its content is in and the card then becomes ImGui's last item. The values leave the
// frame through captured variables and are compared after it.
TEST(Card, WrapsItsContentWithItsMarginsAndNests)
{
    test::ImGuiHarness gui;
    ImVec2 outer_min, outer_max, inner_min, inner_max, content_at, inner_content_at;
    float outer_avail = 0, inner_avail = 0, after_y = 0;
    gui.frame([&] {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({600, 600});
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
        const ImVec2 start = ImGui::GetCursorScreenPos();
        {
            Card outer("outer", card_frame(), 400.0f);
            content_at = ImGui::GetCursorScreenPos();
            outer_avail = ImGui::GetContentRegionAvail().x;
            ImGui::Dummy({100, 50});
            {
                CardFrame tight = card_frame();
                tight.margin = {10, 10, 10, 10};
                Card inner("inner", tight);
                inner_content_at = ImGui::GetCursorScreenPos();
                inner_avail = ImGui::GetContentRegionAvail().x;
                ImGui::Dummy({20, 30});
            }
            // The brace above has ended `inner`, so the last item is the whole card. Inside the
            // block the same call would give the 20 x 30 dummy.
            inner_min = ImGui::GetItemRectMin();
            inner_max = ImGui::GetItemRectMax();
        }
        outer_min = ImGui::GetItemRectMin();
        outer_max = ImGui::GetItemRectMax();
        after_y = ImGui::GetCursorScreenPos().y;
        EXPECT_EQ(outer_min.x, start.x);
        // The window keeps 18 px of padding on both sides, so 564 px are left. A card that kept
        // its narrower region after closing would show here as 364.
        EXPECT_EQ(ImGui::GetContentRegionAvail().x, 600.0f - 36.0f);  // the window's width is back
        ImGui::End();
    });
    EXPECT_EQ(content_at.x, outer_min.x + 18.0f);
    EXPECT_EQ(content_at.y, outer_min.y + 18.0f);
    EXPECT_EQ(outer_avail, 400.0f - 36.0f);
    EXPECT_EQ(outer_max.x - outer_min.x, 400.0f);
    // `inner` was given no width, so it takes all that the outer margins leave: 400 - 36 = 364.
    // Its own margins of 10 then leave 344 for content.
    EXPECT_EQ(inner_max.x - inner_min.x, 400.0f - 36.0f);
    EXPECT_EQ(inner_avail, 400.0f - 36.0f - 20.0f);
    EXPECT_EQ(inner_content_at.x, inner_min.x + 10.0f);
    EXPECT_EQ(inner_max.y - inner_min.y, 30.0f + 20.0f);
    // Content: 50, the gap of 8, the inner card of 50; then the bottom margin.
    EXPECT_EQ(outer_max.y - outer_min.y, 18.0f + 50.0f + 8.0f + 50.0f + 18.0f);
    // The card counts as one ordinary item, so the next one follows after the vertical item
    // spacing of 8.
    EXPECT_EQ(after_y, outer_max.y + 8.0f);
}

}  // namespace
}  // namespace stickwise::ui
