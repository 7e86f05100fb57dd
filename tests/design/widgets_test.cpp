// The widgets as laid out and as they react: sizes, clicks and keys, disabled looks, animations.
#include "design/widgets.h"

#include <algorithm>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "design/controls.h"
#include "design/setting_rows.h"
#include "design/style.h"
#include "design/text.h"
#include "support/ui/imgui_harness.h"

namespace stickwise::ui {
namespace {

// Starts inside out and counts as empty until a vertex is added. The tests use `empty()` to say
// that a colour was not drawn at all.
struct Box {
    ImVec2 min{1e9f, 1e9f}, max{-1e9f, -1e9f};
    bool empty() const { return min.x > max.x; }
};

// The box around the vertices of one colour added to the window's draw list by `draw`.
class Ink {
public:
    // Must be built inside a window, between its begin and end. The new vertices are copied, so
    // `of` can be asked several times, even after more drawing has moved the list's buffer. Only
    // what `draw` puts into this window's own list is seen.
    explicit Ink(const std::function<void()>& draw)
    {
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const int from = dl->VtxBuffer.Size;
        draw();
        vertices_.assign(dl->VtxBuffer.Data + from, dl->VtxBuffer.Data + dl->VtxBuffer.Size);
    }
    // Matches the whole colour, alpha included, so the transparent fringe of anti-aliased shapes
    // does not widen the box. `where` can narrow the search to a region; left out, every position
    // counts.
    Box of(ImU32 color, const std::function<bool(ImVec2)>& where = nullptr) const
    {
        Box b;
        for (const ImDrawVert& v : vertices_) {
            if (v.col != color || (where && !where(v.pos))) continue;
            b.min = {std::min(b.min.x, v.pos.x), std::min(b.min.y, v.pos.y)};
            b.max = {std::max(b.max.x, v.pos.x), std::max(b.max.y, v.pos.y)};
        }
        return b;
    }

private:
    std::vector<ImDrawVert> vertices_;
};

class Widgets : public ::testing::Test {
protected:
    // A frame with a window over the whole display; `body` draws inside it.
    void frame(const std::function<void()>& body) { gui.frame(in_window(body)); }
    static std::function<void()> in_window(std::function<void()> body) { return test::in_window(std::move(body)); }
    // Tests measure texts with the same function and font and add fixed margins to that, so they
    // do not depend on the width of a given font.
    static float width_of(FontSpec f, std::string_view text) { return text_size(f, text).x; }
    static ImVec2 size_of(const Response& r) { return {r.max.x - r.min.x, r.max.y - r.min.y}; }
    static ImVec2 last_item_size() { return ImGui::GetItemRectSize(); }

    // Gives the first widget keyboard focus, as the Down arrow does on a fresh window.
    void focus_first(const std::function<void()>& body)
    {
        // The first frame creates the window and its widgets, since the arrow key needs something
        // to move to. The release gets its own frame, so the key is no longer down when the test
        // goes on.
        gui.frame(body);
        gui.key_down(ImGuiKey_DownArrow);
        gui.frame(body);
        gui.key_up(ImGuiKey_DownArrow);
        gui.frame(body);
    }
    // Runs one frame with the key down and one with it up, so an action on either edge is caught.
    void press(ImGuiKey key, const std::function<void()>& body)
    {
        gui.key_down(key);
        gui.frame(body);
        gui.key_up(key);
        gui.frame(body);
    }

    test::ImGuiHarness gui;
};

TEST_F(Widgets, IconButtonLaysOutIconAndLabel)
{
    const Palette& p = apply_palette(false);
    Response labelled, bare;
    Box icon, label, centred;
    frame([&] {
        // This kind draws its icon in `bad` and its label in `text`, so colour alone tells the two
        // apart.
        const Ink ink([&] { labelled = icon_button(IconKind::Cross, "Open recording", ButtonKind::DangerIcon); });
        icon = ink.of(p.bad);
        label = ink.of(p.text);
        const Ink bare_ink([&] { bare = icon_button(IconKind::Cross, "", ButtonKind::DangerIcon); });
        centred = bare_ink.of(p.bad);
    });
    const float w = width_of(semibold_font(14.0f), "Open recording");
    EXPECT_GT(w, 50.0f);
    // The label starts 36 px in and 15 px follow it: 36 + 15 = 51 around the text.
    EXPECT_FLOAT_EQ(size_of(labelled).x, w + 51.0f);
    EXPECT_FLOAT_EQ(size_of(labelled).y, 36.0f);
    EXPECT_NEAR((icon.min.x + icon.max.x) * 0.5f, labelled.min.x + 21.0f, 0.01);
    EXPECT_NEAR((icon.min.y + icon.max.y) * 0.5f, labelled.min.y + 18.0f, 0.01);
    EXPECT_GE(label.min.x, labelled.min.x + 36.0f);
    // The first letter's ink may begin a little right of where the text starts, hence a range of 2
    // px and not one value.
    EXPECT_LT(label.min.x, labelled.min.x + 38.0f);
    EXPECT_FLOAT_EQ(size_of(bare).x, 36.0f);
    EXPECT_FLOAT_EQ(size_of(bare).y, 36.0f);
    // Without a label the button is a square of 36 and the icon moves from 21 px to the middle at
    // 18.
    EXPECT_NEAR((centred.min.x + centred.max.x) * 0.5f, bare.min.x + 18.0f, 0.01);
    const auto rect = gui.item_rect("Open recording");
    ASSERT_TRUE(rect);
    EXPECT_FLOAT_EQ(rect->size().x, w + 51.0f);
}

TEST_F(Widgets, SizesOfCheckboxChipSegmentsAndSettingLabel)
{
    bool on = false;
    ImVec2 box, bare_box, chip, dot_chip, label;
    float avail = 0.0f;
    frame([&] {
        checkbox(on, "Pro drums");
        box = last_item_size();
        checkbox(on, "##bare");
        bare_box = last_item_size();
        status_chip("Connected", apply_palette(false).good);
        chip = last_item_size();
        status_chip("", apply_palette(false).good);
        dot_chip = last_item_size();
        bool dark = false;
        segmented_control(dark, {Segment{IconKind::Sun, "Light"}, Segment{IconKind::Moon, "Dark"}}, 206.0f);
        // Read before the label is laid out, because the label's width is worked out from the room
        // left at that point.
        avail = ImGui::GetContentRegionAvail().x;
        setting_label("Drum module", "Fixes are worded for it");
        label = last_item_size();
    });
    // The box takes 20 px, as the bare one shows, and a visible label adds 7 px of gap and its own
    // width. A label that starts with `##` adds neither.
    EXPECT_FLOAT_EQ(box.x, width_of(regular_font(14.0f), "Pro drums") + 27.0f);
    EXPECT_FLOAT_EQ(box.y, 26.0f);
    EXPECT_FLOAT_EQ(bare_box.x, 20.0f);
    EXPECT_FLOAT_EQ(bare_box.y, 26.0f);
    EXPECT_FLOAT_EQ(chip.x, width_of(semibold_font(12.5f), "Connected") + 32.0f);
    EXPECT_FLOAT_EQ(chip.y, 26.0f);
    EXPECT_FLOAT_EQ(dot_chip.x, 32.0f);
    EXPECT_FLOAT_EQ(dot_chip.y, 26.0f);
    const auto light = gui.item_rect("Light"), dark = gui.item_rect("Dark");
    ASSERT_TRUE(light && dark);
    // 206 px less 6 for the edges leaves 200, shared equally by two segments that touch each
    // other.
    EXPECT_FLOAT_EQ(light->size().x, 100.0f);
    EXPECT_FLOAT_EQ(dark->min.x, light->max.x);
    EXPECT_FLOAT_EQ(light->size().y, 32.0f);
    EXPECT_FLOAT_EQ(label.x, avail - 273.0f);
    EXPECT_FLOAT_EQ(label.y, 43.0f);
}

TEST_F(Widgets, StatTileSeparatorsStopSeventeenPixelsShortOfTheEdges)
{
    const Palette& p = apply_palette(false);
    Box separator;
    ImVec2 min, max;
    frame([&] {
        const Ink ink([&] {
            stat_tiles({StatTile{"128", "Hits", p.text}, StatTile{"3", "Doubles", p.bad}, StatTile{"9", "Clean", p.good},
                        StatTile{"2", "Warnings", p.warning}});
        });
        min = ImGui::GetItemRectMin();
        max = ImGui::GetItemRectMax();
        const float x1 = min.x + (max.x - min.x) / 4.0f;
        separator = ink.of(p.border, [&](ImVec2 v) { return v.x == x1 || v.x == x1 + 1.0f; });
    });
    EXPECT_FLOAT_EQ(max.y - min.y, 90.0f);
    ASSERT_FALSE(separator.empty());
    // With a height of 90 and 17 px free at both ends, the line is 56 px long.
    EXPECT_FLOAT_EQ(separator.min.y, min.y + 17.0f);
    EXPECT_FLOAT_EQ(separator.max.y, max.y - 17.0f);
    EXPECT_FLOAT_EQ(separator.max.x - separator.min.x, 1.0f);
}

TEST_F(Widgets, ClickSpaceAndEnterActivate)
{
    // `ImGuiKey_COUNT` is no real key and stands for the mouse click here.
    for (ImGuiKey key : {ImGuiKey_COUNT, ImGuiKey_Space, ImGuiKey_Enter, ImGuiKey_KeyPadEnter}) {
        SCOPED_TRACE(key);
        // A new harness for each round, so that focus, clicks and key states of one do not carry
        // over into the next.
        test::ImGuiHarness fresh;
        int clicks = 0;
        const auto body = in_window([&] {
            if (icon_button(IconKind::Check, "Apply", ButtonKind::Primary).clicked) ++clicks;
        });
        if (key == ImGuiKey_COUNT) {
            ASSERT_TRUE(fresh.click_item("Apply", body));
        } else {
            fresh.frame(body);
            fresh.key_down(ImGuiKey_DownArrow);
            fresh.frame(body);
            fresh.key_up(ImGuiKey_DownArrow);
            fresh.frame(body);
            // Reaching the button with the arrow key must not press it.
            EXPECT_EQ(clicks, 0);
            fresh.key_down(key);
            fresh.frame(body);
            fresh.key_up(key);
            fresh.frame(body);
        }
        // Exactly one click for a whole press and release, so a widget that reacted to both edges
        // would fail.
        EXPECT_EQ(clicks, 1);
    }
}

TEST_F(Widgets, KeyboardFocusShowsAsHover)
{
    Response r;
    const auto body = in_window([&] { r = icon_button(IconKind::Check, "Apply", ButtonKind::Secondary); });
    gui.frame(body);
    EXPECT_FALSE(r.focused);
    focus_first(body);
    EXPECT_TRUE(r.focused);
    // Keyboard focus is reported apart from the pointer, which is not on the button here. Code
    // that wants to highlight for either has to look at both.
    EXPECT_FALSE(r.hovered);
    // A click elsewhere hides the keyboard highlight again.
    gui.click({900, 700}, body);
    EXPECT_FALSE(r.focused);
}

TEST_F(Widgets, ADisabledButtonShowsHoverButNeverReacts)
{
    int clicks = 0;
    Response r;
    const auto body = in_window([&] {
        // The part after `##` is not in the name under which the harness finds the item, so it is
        // looked up as `Refresh` below.
        r = icon_button(IconKind::Reset, "Refresh##off", ButtonKind::Primary, false);
        if (r.clicked) ++clicks;
    });
    ASSERT_TRUE(gui.click_item("Refresh", body));
    const auto rect = gui.item_rect("Refresh");
    ASSERT_TRUE(rect);
    EXPECT_FALSE(rect->enabled);
    gui.mouse_move(rect->center());
    gui.frame(body);
    // Hover is still reported while disabled, because the hover text that explains why needs it.
    // The button is neither held nor does it change the cursor.
    EXPECT_TRUE(r.hovered);
    EXPECT_FALSE(r.held);
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Arrow);
    press(ImGuiKey_Space, body);
    press(ImGuiKey_Enter, body);
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(gui.animations().size(), 0u);  // no hover animation either
    EXPECT_FALSE(r.focused);

    // Enabled, the same button shows the hand.
    bool enabled = true;
    const auto live = in_window([&] { icon_button(IconKind::Reset, "Refresh", ButtonKind::Primary, enabled); });
    // The pointer still rests where the disabled button was, and the enabled one is drawn in the
    // same place.
    gui.frame(live);
    gui.frame(live);
    EXPECT_EQ(ImGui::GetMouseCursor(), ImGuiMouseCursor_Hand);
}

TEST_F(Widgets, ACheckboxSetFromOutsideAnimatesItsMark)
{
    const Palette& p = apply_palette(false);
    bool on = false;
    Box mark;
    Box fill;
    const auto body = in_window([&] {
        const Ink ink([&] { checkbox(on, "Pro drums"); });
        mark = ink.of(kWhite);
        fill = ink.of(p.accent_fill);
    });
    gui.frame(body);
    EXPECT_TRUE(mark.empty());
    // Changed by the test and not by a click, so the checkbox has to notice the new value by
    // itself and start its animation.
    on = true;
    gui.set_delta_time(0.001f);  // t = 0.007: not yet a mark
    gui.frame(body);
    EXPECT_TRUE(mark.empty());
    EXPECT_TRUE(fill.empty());
    gui.set_delta_time(1.0f / 60.0f);
    // Now 0.001 + 0.0167 s of 0.14 s have passed, about 0.13 of the way: the mark has begun but is
    // still small.
    gui.frame(body);
    EXPECT_FALSE(mark.empty());
    EXPECT_LT(mark.max.x - mark.min.x, 8.0f);
    // Ten frames of 1/60 s make 0.167 s, longer than the 0.14 s that the animation takes.
    for (int i = 0; i < 10; ++i) gui.frame(body);
    EXPECT_FALSE(fill.empty());  // at the end the box is filled
    EXPECT_GT(mark.max.x - mark.min.x, 11.0f);
    // A finished animation must stop asking for frames, or an idle window would go on repainting.
    EXPECT_FALSE(gui.last_frame().repaint_after_ms.has_value());

    // With reduced motion it jumps in the same frame.
    gui.set_theme(false, true);
    on = false;
    gui.frame(body);
    EXPECT_TRUE(mark.empty());
}

TEST_F(Widgets, PercentRowShowsWholePercentAndWritesOnlyWhenMoved)
{
    // The number is the count of decimals and the text is put right behind the value: 12.34 with
    // one decimal becomes 12.3.
    EXPECT_EQ(slider_text(0.45 * 100.0, 0, "%"), "45%");
    EXPECT_EQ(slider_text(35.0, 0, " ms"), "35 ms");
    EXPECT_EQ(slider_text(12.34, 1, " px/s"), "12.3 px/s");
    // Not a whole percent on purpose. It is shown as 45%, and drawing it must not round the stored
    // value to 0.45.
    double ratio = 0.4512;
    bool changed = false;
    // The row is called before `changed` is looked at, so it is still drawn after the first
    // change.
    const auto body = in_window([&] { changed = percent_row("Crosstalk ratio", "Softer hits count", ratio) || changed; });
    gui.frame(body);
    const auto track = gui.item_rect("Crosstalk ratio");
    ASSERT_TRUE(track);
    EXPECT_FLOAT_EQ(track->size().x, 163.0f);
    gui.mouse_move({track->max.x + 40.0f, track->center().y});  // over the shown value, not the track
    gui.click({track->max.x + 40.0f, track->center().y}, body);
    EXPECT_FALSE(changed);
    // Exact equality is right here, since an untouched value has been through no arithmetic.
    EXPECT_EQ(ratio, 0.4512);
    // A click at the start of the track sets the lowest step.
    gui.click({track->min.x + 1.0f, track->center().y}, body);
    EXPECT_TRUE(changed);
    // The row works in percent and stores a ratio, so its lowest step of 10% is written as 0.10.
    EXPECT_DOUBLE_EQ(ratio, 0.10);
}

TEST_F(Widgets, ListEntriesAndDragValuesTakeTheLookOfTheirState)
{
    const Palette& p = apply_palette(false);
    Box entry_outline, entry_fill, number;
    uint8_t threshold = 40;
    const auto body = in_window([&] {
        // The entry and the drag value get an `Ink` each. Both can use the accent, and in one list
        // their vertices could not be told apart.
        const Ink entry([&] { selectable_entry("Port", false); });
        entry_outline = entry.of(p.accent);
        entry_fill = entry.of(tint(p, p.accent));
        const Ink drag([&] { drag_u8("threshold", threshold, 0, 127); });
        // Read straight after the drawing, while the drag value is still the last item.
        const ImVec2 min = ImGui::GetItemRectMin(), max = ImGui::GetItemRectMax();
        // The number, not the outline along the edges.
        number = drag.of(p.accent, [&](ImVec2 v) { return v.x > min.x + 4 && v.x < max.x - 4 && v.y > min.y + 4 && v.y < max.y - 4; });
    });
    gui.frame(body);
    EXPECT_TRUE(entry_outline.empty());
    EXPECT_TRUE(entry_fill.empty());
    gui.mouse_move(gui.item_rect("Port")->center());
    gui.frame(body);
    EXPECT_FALSE(entry_outline.empty());  // hovered: the tint, outlined in accent
    EXPECT_FALSE(entry_fill.empty());
    EXPECT_TRUE(number.empty());
    gui.mouse_move(gui.item_rect("threshold")->center());
    gui.mouse_down();
    gui.frame(body);
    gui.frame(body);
    // The button is held without any movement, so the accent comes from the press alone and not
    // from a changed value.
    EXPECT_FALSE(number.empty());  // pressed: the number in accent
    gui.mouse_up();
    gui.frame(body);
    gui.frame(body);
    // The pointer has not left the control, so hovering alone does not colour the number.
    EXPECT_TRUE(number.empty());
}

TEST_F(Widgets, ASectionHeaderIsSemiboldAtItsSize)
{
    const Palette& p = apply_palette(false);
    const std::string_view question = "Why does my snare double trigger?";
    float default_w = 0.0f, large_w = 0.0f;
    frame([&] {
        const auto title_width = [&](float text_px) {
            const float left = ImGui::GetCursorScreenPos().x + 30.0f;  // past the chevron
            const Ink ink([&] { collapsing_section(question, false, text_px); });
            // The chevron has the colour of the title, so the vertices left of the text are
            // dropped by position.
            const Box b = ink.of(p.text, [&](ImVec2 v) { return v.x > left; });
            return b.max.x - b.min.x;
        };
        default_w = title_width(14.0f);
        // The page's font does not change it.
        const ScopedFont font(regular_font(12.0f));
        // A font of 12 px is in force here, yet the title must come out at the 15 px it was asked
        // for.
        large_w = title_width(15.0f);
    });
    // Ink is a little narrower than the text's laid-out width, as letters have some space at their
    // sides. The 2 px allow for that.
    EXPECT_NEAR(default_w, width_of(semibold_font(14.0f), question), 2.0f);
    EXPECT_NEAR(large_w, width_of(semibold_font(15.0f), question), 2.0f);
}

TEST_F(Widgets, SegmentedControlSetsItsValueByClick)
{
    bool value = false;
    const auto body = in_window(
        [&] { segmented_control(value, {Segment{IconKind::Grid, "Notes"}, Segment{IconKind::Lines, "Messages"}}, 204.0f); });
    // Starts with the second segment because the value is false, which is the first. Clicking back
    // then shows that both directions write.
    ASSERT_TRUE(gui.click_item("Messages", body));
    EXPECT_TRUE(value);
    ASSERT_TRUE(gui.click_item("Notes", body));
    EXPECT_FALSE(value);
}

}  // namespace
}  // namespace stickwise::ui
