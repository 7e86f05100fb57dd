// Every widget in its states, the 32 icons at 24 and 12 px and every baked font, in a real window in
// the light and then the dark theme; each is saved to build/screenshots/look-gallery-<theme>.png
// and probed where the fills are known.
#include <array>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <GLFW/glfw3.h>
#include <imgui.h>

#include "design/card.h"
#include "design/combo.h"
#include "design/controls.h"
#include "design/icons.h"
#include "design/setting_rows.h"
#include "design/style.h"
#include "design/text.h"
#include "design/widgets.h"
#include "platform/fonts.h"
#include "platform/window_shell.h"
#include "support/ui/png.h"

namespace {

using namespace stickwise;
using namespace stickwise::ui;

// Where the probes look, from the frame before the screenshot.
struct Probes {
    // A point on the bare fill of the card. The responses below give whole rectangles, from which
    // a point is worked out later.
    ImVec2 card;
    Response primary;
    Response danger;
    Response hover_target;
};

// Plays a fixed script by frame number: six frames in the light theme, six in the dark one, then
// it closes the window. `draw` shows everything and notes in `probes_` where to look, and `check`
// compares the saved picture with those places.
class Gallery : public platform::Application {
public:
    // Both references point to locals of `main`, which reads them after the window shell has
    // returned. They must outlive this object.
    Gallery(std::vector<std::string>& failures, int& shots) : failures_(failures), shots_(shots) {}

    void update(platform::Frame& frame) override
    {
        frame.animation_s = 0.0;  // every look at its end state
        // Splits the frame number into a theme and a step within it: frame 8 is step 8 % 6 = 2 of
        // the dark theme.
        const int step = static_cast<int>(frame.number % kFramesPerTheme);
        const bool dark = frame.number >= kFramesPerTheme;
        // The theme changes before anything is drawn, so no frame mixes two palettes. The last
        // argument asks for reduced motion, in keeping with the zero time above.
        if (step == 0) apply_theme(*ImGui::GetCurrentContext(), dark, true);
        // The pointer rests on a disabled button: its hover text shows, its look stays.
        if (step == 2) {
            // The rectangle comes from an earlier frame, as `draw` has not run yet in this one.
            // That is why the pointer is not moved at step 0.
            const ImVec2 c{(probes_.hover_target.min.x + probes_.hover_target.max.x) * 0.5f,
                           (probes_.hover_target.min.y + probes_.hover_target.max.y) * 0.5f};
            glfwSetCursorPos(glfwGetCurrentContext(), c.x, c.y);
        }
        draw();
        if (step == kFramesPerTheme - 1) {
            // The callback gets its own copy, because `probes_` is written again by each later
            // `draw` and the picture may arrive after that.
            const Probes probes = probes_;
            frame.request_screenshot([this, dark, probes](const platform::Screenshot& shot) { check(shot, dark, probes); });
        }
        // One frame after the last screenshot was asked for: frame 11 asks, frame 12 closes.
        if (frame.number == 2 * kFramesPerTheme) {
            frame.close_command = true;
        }
        // The script moves on by frames and not by input, so each frame has to ask for the next.
        // Without this the window could sit idle before the pictures are taken.
        frame.request_repaint();
    }

private:
    // The steps in use are 0 for the theme, 2 for the pointer and 5 for the picture, which leaves
    // the hover text a few frames to appear. A smaller number must still keep these three in
    // order.
    static constexpr uint64_t kFramesPerTheme = 6;

    void draw()
    {
        const ImGuiViewport* vp = ImGui::GetMainViewport();
        ImGui::SetNextWindowPos(vp->Pos);
        ImGui::SetNextWindowSize(vp->Size);
        // The colour is needed only while `Begin` draws the window background, so it is popped at
        // once and does not reach windows opened later.
        ImGui::PushStyleColor(ImGuiCol_WindowBg, ui_palette().background.vec4());
        ImGui::Begin("Gallery", nullptr, ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBringToFrontOnFocus);
        ImGui::PopStyleColor();
        // Three columns of this width with gaps of 12 start at 0, 398 and 796 px from the origin.
        const float col_w = 386.0f;
        const ImVec2 origin = ImGui::GetCursorScreenPos();
        ImGui::SetCursorScreenPos(origin);
        // The group holds the column's left edge. After a plain cursor move only the first item
        // would stand there, and the next line would fall back to the window's margin.
        ImGui::BeginGroup();
        buttons_card(col_w);
        ImGui::EndGroup();
        ImGui::SetCursorScreenPos({origin.x + col_w + 12.0f, origin.y});
        ImGui::BeginGroup();
        choices_card(col_w);
        ImGui::EndGroup();
        ImGui::SetCursorScreenPos({origin.x + 2.0f * (col_w + 12.0f), origin.y});
        ImGui::BeginGroup();
        icons_card(col_w);
        fonts_card(col_w);
        ImGui::EndGroup();
        ImGui::End();
    }

    void buttons_card(float width)
    {
        const Palette& p = ui_palette();
        // Taken before the card moves the cursor to its content. 6 px from the left lies inside
        // the card's margin of 18, so the probe meets only fill, no text or widget.
        probes_.card = {ImGui::GetCursorScreenPos().x + 6.0f, ImGui::GetCursorScreenPos().y + 40.0f};
        Card card("buttons", card_frame(), width);
        section_heading(IconKind::Pulse, "Buttons");
        ImGui::SameLine();
        status_chip("Connected", p.good);
        ImGui::SameLine();
        // With an empty text the chip is only its dot.
        status_chip("", p.warning);
        probes_.primary = icon_button(IconKind::Plug, "Connect", ButtonKind::Primary);
        ImGui::SameLine();
        icon_button(IconKind::Folder, "Open", ButtonKind::Secondary);
        ImGui::SameLine();
        icon_button(IconKind::Sliders, "Thru · On", ButtonKind::Tinted);
        probes_.danger = icon_button(IconKind::Trash, "Discard", ButtonKind::Danger);
        ImGui::SameLine();
        icon_button(IconKind::RecordDot, "Record", ButtonKind::DangerIcon);
        ImGui::SameLine();
        icon_button(IconKind::Reset, "", ButtonKind::Secondary);
        // ImGui hides what follows `##` but counts it in the ID, so this button shows the same
        // label as the enabled one and stays a separate item.
        icon_button(IconKind::Plug, "Connect##off", ButtonKind::Primary, false);
        ImGui::SameLine();
        icon_button(IconKind::RecordDot, "Record##off", ButtonKind::DangerIcon, false);
        ImGui::SameLine();
        // The pointer is sent to this button at step 2. The hover text has to follow directly,
        // since it goes with the last item.
        probes_.hover_target = icon_button(IconKind::Reset, "", ButtonKind::Secondary, false);
        hover_text("Refresh MIDI ports");

        semibold_text("IDLE, HOVERED AND PRESSED");
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const ImVec2 at = ImGui::GetCursorScreenPos();
        float x = at.x;
        // There is one pointer, so real buttons could not show all their states in one picture.
        // These are painted straight into the draw list with the state given by hand.
        for (ButtonKind kind : {ButtonKind::Primary, ButtonKind::Secondary, ButtonKind::Tinted, ButtonKind::DangerIcon}) {
            const ButtonColors c = button_colors(p, kind, true);
            for (int state = 0; state < 3; ++state) {
                // State 0 is idle, 1 is fully hovered and 2 is pressed. Pressed also has full
                // hover, since a button is pressed with the pointer on it.
                const ButtonPaint paint = button_paint(p, c, state == 2, state == 0 ? 0.0f : 1.0f);
                paint_icon_button(dl, {x, at.y}, {x + 36.0f, at.y + 36.0f}, c, paint, IconKind::Check, "");
                x += 40.0f;
            }
            x += 8.0f;
        }
        // Painting does not move the cursor. The dummy takes up the room of the row, so the next
        // widgets do not land on it and the card grows around it.
        ImGui::Dummy({x - at.x, 36.0f});

        plain_button("Restore defaults");
        ImGui::SameLine();
        plain_button("Cancel", false);
        ImGui::SameLine();
        small_button("×");
        ImGui::SameLine();
        small_button("Clear");
        text_link("View results");
        ImGui::SameLine();
        weak_label("A weak label: captions and help texts.");
        colored_label("Kick · a label in its lane colour", lane_color(Lane::Kick, p.dark));
        divider();
        section_heading(IconKind::BarChart, "Stat tiles");
        stat_tiles({StatTile{"128", "Hits", p.text}, StatTile{"3", "Doubles", p.bad},
                    StatTile{"92%", "Clean", p.good}, StatTile{"2", "Warnings", p.warning}});
        {
            // Without a width it fills what the outer margins leave, 386 - 36 = 350 px. It closes
            // at the end of this block, before the outer card does.
            Card inner("inner", card_frame());
            semibold_text("A card inside a card");
            weak_label("Cards nest: each frame is drawn behind its own content.");
        }
    }

    void choices_card(float width)
    {
        const Palette& p = ui_palette();
        Card card("choices", card_frame(), width);
        section_heading(IconKind::List, "Choices");
        // The values are members, so a click in the window would last into the next frame. `on_`
        // serves two checkboxes, which therefore always agree.
        checkbox(off_, "Off");
        ImGui::SameLine();
        checkbox(on_, "On");
        ImGui::SameLine();
        checkbox(on_, "##bare");
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const ImVec2 at = ImGui::GetCursorScreenPos();
        for (int i = 0; i < 5; ++i) {
            const float x = at.x + static_cast<float>(i) * 44.0f;
            // Paints the mark at 0, 0.25, 0.5, 0.75 and 1, the stages of an animation that is
            // otherwise held at its end here. Five steps of 44 px make the 220 px reserved below.
            paint_checkbox(dl, {x, at.y}, {x + 20.0f, at.y + 26.0f}, static_cast<float>(i) / 4.0f, i == 4, "");
        }
        ImGui::Dummy({220.0f, 26.0f});
        // Locals, set anew on each frame, so the two controls always show one choice each: false
        // picks the first segment and true the second.
        bool light = false, dark = true;
        segmented_control(light, {Segment{IconKind::Sun, "Light"}, Segment{IconKind::Moon, "Dark"}}, 206.0f);
        segmented_control(dark, {Segment{IconKind::Grid, "Notes"}, Segment{IconKind::Lines, "Messages"}}, 240.0f);
        // The object tests true only while its list is open, so the entries are drawn only then.
        // It lives until the end of the `if`, which keeps the list open around its entries.
        if (ComboBox combo = combo_box("game", 124.0f, "Clone Hero")) {
            selectable_entry("Custom", false);
        }
        ImGui::SameLine();
        if (ComboBox combo = combo_box_by_id(38, 150.0f, "Red", lane_color(Lane::Red, p.dark))) {
            selectable_entry("Red", true);
        }
        selectable_entry("Selected entry", true);
        selectable_entry("Entry", false);
        selectable_entry("Entry in a lane colour", false, lane_color(Lane::BlueCym, p.dark));
        text_field("search", search_, "Find a pad or MIDI note", 185.0f);
        ImGui::SameLine();
        text_field("label", label_, "Label", 154.0f);
        drag_u8("threshold", threshold_, 0, 127);
        ImGui::SameLine();
        drag_double("speed", speed_, 1.0, 10.0, 400.0, "%.0f%%");
        // This slider and the Retrigger row further down edit the same member with the same range,
        // so moving one moves the other.
        slider("retrigger", retrigger_, 10.0, 80.0, " ms");
        if (collapsing_section("Collapsing section", true, 15.0f)) weak_label("Its content.");  // as on Help
        collapsing_section("Closed section");
        divider();
        section_heading(IconKind::Gear, "Setting rows");
        brand_row("Drum module", "Fixes are worded for it", brand_);
        percent_row("Crosstalk ratio", "Softer hits count", ratio_);
        ms_row("Retrigger", "Two hits closer are one", retrigger_, 10.0, 80.0);
        velocity_row("Threshold", "The game ignores softer hits", velocity_);
    }

    void icons_card(float width)
    {
        const Palette& p = ui_palette();
        Card card("icons", card_frame(), width);
        section_heading(IconKind::Grid, "Icons at 24 and 12 px");
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const ImVec2 at = ImGui::GetCursorScreenPos();
        for (int i = 0; i < kIconKindCount; ++i) {
            const float x = at.x + 20.0f + static_cast<float>(i % 8) * 42.0f;
            // Eight icons to a row. Icon 13 is in column 5 of row 1: x is 20 + 5 * 42 = 230 and y
            // is 16 + 52 = 68 from the corner, with its small copy 24 px lower.
            const float y = at.y + 16.0f + static_cast<float>(i / 8) * 52.0f;
            paint_icon(dl, static_cast<IconKind>(i), {x, y}, 24.0f, p.text);
            paint_icon(dl, static_cast<IconKind>(i), {x, y + 24.0f}, 12.0f, p.accent);
        }
        // Reserves four rows, enough for 32 icons. A longer list needs a larger factor, or the
        // next card would cover its last row. The 36 px are the card's two side margins.
        ImGui::Dummy({width - 36.0f, 4.0f * 52.0f});
    }

    void fonts_card(float width)
    {
        const Palette& p = ui_palette();
        Card card("fonts", card_frame(), width);
        ImDrawList* dl = ImGui::GetWindowDrawList();
        const FontSpec caps = semibold_font(11.0f);
        const ImVec2 at = ImGui::GetCursorScreenPos();
        draw_spaced_text(dl, caps, at, p.text_muted, "WORKSPACE", 1.45f);
        // Measured with the same font and spacing as the drawing above. If the two differed, the
        // reserved room would not fit the text.
        ImGui::Dummy({spaced_text_width(caps, "WORKSPACE", 1.45f), caps.size_px});
        for (const platform::BakedFont& b : platform::baked_fonts()) {
            // A family that matches none of the three names is shown in the regular font.
            const FontSpec f = b.family == platform::kSemiboldFamily ? semibold_font(b.size_px)
                               : b.family == platform::kBoldFamily   ? bold_font(b.size_px)
                               : b.family == platform::kMonospaceFamily ? monospace_font(b.size_px)
                                                                         : regular_font(b.size_px);
            // The signs after the size lie outside ASCII, so a font baked without one of them
            // gives itself away in the picture.
            const std::string text = fmt::format("{} {} · × – — ’ • …", b.family, b.size_px);
            const ImVec2 pos = ImGui::GetCursorScreenPos();
            draw_text(dl, f, pos, p.text, text);
            // Four pixels less than the font size, as the item spacing adds 8: a 14 px font
            // reserves 10 and its row advances by 18.
            ImGui::Dummy({text_size(f, text).x, b.size_px - 4.0f});
        }
    }

    // Runs once for each theme when the picture is ready. Problems are collected and not thrown,
    // so one run reports them all and the second theme is still checked.
    void check(const platform::Screenshot& shot, bool dark, const Probes& probes)
    {
        const std::string name = dark ? "dark" : "light";
        const auto path = test::screenshot_dir() / ("look-gallery-" + name + ".png");
        if (!test::write_png(path, shot)) failures_.push_back("couldn't write " + path.string());
        // 5 px from the left edge at half height is inside the button's fill and still left of its
        // icon, whose centre is 21 px in.
        const auto fill_point = [](const Response& r) {
            return ImVec2(r.min.x + 5.0f, (r.min.y + r.max.y) * 0.5f);
        };
        const ImVec2 primary = fill_point(probes.primary);
        const ImVec2 danger = fill_point(probes.danger);
        // Each probe gives an empty string when the colour fits and a message when it does not.
        // All three run before the loop looks at them.
        for (std::string failure : {
                 test::probe(shot, name + " card", static_cast<int>(probes.card.x), static_cast<int>(probes.card.y),
                             dark ? rgb(0x1A1C25) : rgb(0xFFFFFF)),
                 test::probe(shot, name + " Primary", static_cast<int>(primary.x), static_cast<int>(primary.y),
                             dark ? rgb(0x7954EA) : rgb(0x6941D9)),
                 test::probe(shot, name + " Danger", static_cast<int>(danger.x), static_cast<int>(danger.y), rgb(0xC83151)),
             }) {
            if (!failure.empty()) failures_.push_back(failure);
        }
        // Counts pictures that arrived, whether or not their colours were right. `main` uses it to
        // notice a callback that never ran.
        ++shots_;
    }

    std::vector<std::string>& failures_;
    int& shots_;
    Probes probes_;
    bool off_ = false, on_ = true;
    std::string search_, label_ = "Snare rim";
    uint8_t threshold_ = 40, velocity_ = 30;
    double speed_ = 100.0, retrigger_ = 35.0, ratio_ = 0.45;
    Brand brand_ = Brand::Roland;
};

}  // namespace

// Returns 0 only if the shell ran, both pictures arrived and no check failed, so it can serve as a
// pass or fail step in a build.
int main()
{
    std::vector<std::string> failures;
    int shots = 0;
    platform::WindowOptions options;
    options.title = "Stickwise look gallery";
    options.height = 1000;
    // The shell calls this with its ImGui context in place. Fonts and theme are set before the
    // gallery exists, so its first frame already measures text with them.
    const auto result = platform::run_window_shell(options, [&](ImGuiContext& gui) -> Result<std::unique_ptr<platform::Application>> {
        platform::install_fonts(platform::load_system_fonts());
        apply_theme(gui, false, true);
        // Turned into a pointer to the base class by hand, because `Result` is declared for
        // exactly that type.
        return std::unique_ptr<platform::Application>(std::make_unique<Gallery>(failures, shots));
    });
    if (!result.ok()) {
        std::fprintf(stderr, "window shell failed: %s\n", result.error().c_str());
        return 1;
    }
    // Without this a run that took no picture would end with an empty list and count as passed.
    if (shots != 2) failures.push_back("both screenshots were taken, got " + std::to_string(shots));
    for (const std::string& f : failures) std::fprintf(stderr, "FAILED: %s\n", f.c_str());
    if (failures.empty()) std::printf("look gallery check passed\n");
    return failures.empty() ? 0 : 1;
}
