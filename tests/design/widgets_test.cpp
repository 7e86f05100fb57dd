// The widgets as laid out and as they react: sizes, clicks, keys, disabled looks, animation.
#include "design/widgets.h"

#include <gtest/gtest.h>

#include "design/controls.h"
#include "design/setting_rows.h"
#include "design/text.h"
#include "support/ui/imgui_harness.h"

namespace stickwise::ui {
namespace {

class Widgets : public ::testing::Test {
protected:
    // One frame with a window filling the display; `body` draws inside it.
    void frame(const std::function<void()>& body) { gui.frame([&] { window(body); }); }
    std::function<void()> in_window(std::function<void()> body)
    {
        return [this, body] { window(body); };
    }
    static void window(const std::function<void()>& body)
    {
        ImGui::SetNextWindowPos({0, 0});
        ImGui::SetNextWindowSize({1220, 800});
        ImGui::Begin("page", nullptr, ImGuiWindowFlags_NoDecoration);
        body();
        ImGui::End();
    }
    static float width_of(FontSpec f, std::string_view text) { return text_size(f, text).x; }

    test::ImGuiHarness gui;
};

TEST_F(Widgets, SizesFollowTheLabel)
{
    Response labelled, bare;
    frame([&] {
        labelled = icon_button(IconKind::Folder, "Open recording", ButtonKind::Secondary);
        bare = icon_button(IconKind::Trash, "", ButtonKind::Secondary);
    });
    const float w = width_of(semibold_font(14.0f), "Open recording");
    EXPECT_GT(w, 50.0f);
    EXPECT_FLOAT_EQ(labelled.max.x - labelled.min.x, w + 51.0f);
    EXPECT_FLOAT_EQ(labelled.max.y - labelled.min.y, 36.0f);
    EXPECT_FLOAT_EQ(bare.max.x - bare.min.x, 36.0f);
    EXPECT_FLOAT_EQ(bare.max.y - bare.min.y, 36.0f);
    const auto rect = gui.item_rect("Open recording");
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->size().x, w + 51.0f);
}

TEST_F(Widgets, AClickFlipsACheckbox)
{
    bool on = false;
    const auto body = in_window([&] { checkbox(on, "These lanes match my game"); });
    ASSERT_TRUE(gui.click_item("These lanes match my game", body));
    EXPECT_TRUE(on);
}

}  // namespace
}  // namespace stickwise::ui
