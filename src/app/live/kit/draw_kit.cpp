// The kit card and the velocity card: geometry, light and colours come from the pure kit functions.
#include "app/live/kit/draw_kit.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/live/kit/kit_colors.h"
#include "app/live/kit/kit_layout.h"
#include "app/live/kit/kit_light.h"
#include "design/controls.h"
#include "design/interaction.h"
#include "design/icons.h"
#include "design/text.h"
#include "model/bindings.h"
#include "platform/animation.h"
#include "platform/frame.h"

namespace stickwise {

namespace {

// Draws the drum pads and their velocity meters on two cards, painting from back to front: cards,
// dot grid, stands, pads, then meters. draw_kit works out what each pad shows once per call, and
// both cards use that same array, so they agree within a frame. Pointer handling comes after the
// pads are painted, so a click's preview hit needs another frame to show. Motion lives in the
// platform's animated values and in the age of the hits, which is why the code asks for repaints
// while a pad fades.
constexpr float kHeaderY = 28.0f;
constexpr double kMeterGlideSeconds = 0.085;

// What one pad shows in this frame: its hit, how strongly that hit still lights it, and the lane
// of the shown note. Without a lane the list falls back to the muted text colour.
struct PadFrame {
    PadHit hit;
    float strength = 0.0f;
    std::optional<Lane> lane;
};

void card_background(ImDrawList* dl, const ui::Palette& p, const ImRect& r)
{
    dl->AddRectFilled(r.Min, r.Max, p.card, 15.0f);
    dl->AddRect(r.Min, r.Max, p.border, 15.0f, ImDrawFlags_None, 1.0f);
}

void card_header(ImDrawList* dl, const ui::Palette& p, const ImRect& r, ui::IconKind icon, std::string_view title,
                 std::string_view right_text)
{
    const float cy = r.Min.y + kHeaderY;
    ui::paint_icon(dl, icon, {r.Min.x + 28.0f, cy}, 20.0f, p.accent);
    ui::draw_text_centered_y(dl, ui::semibold_font(17.0f), r.Min.x + 47.0f, cy, p.text, title);
    const ui::FontSpec small = ui::semibold_font(13.0f);
    // Measured first so that the text ends 18 px inside the card's right edge whatever its length.
    ui::draw_text_centered_y(dl, small, r.Max.x - 18.0f - ui::text_size(small, right_text).x, cy, p.text_muted,
                             right_text);
}

void centred_text(ImDrawList* dl, ui::FontSpec font, ImVec2 centre, ui::Color color, std::string_view text)
{
    const ImVec2 size = ui::text_size(font, text);
    ui::draw_text(dl, font, {centre.x - size.x * 0.5f, centre.y - size.y * 0.5f}, color, text);
}

void dot_grid(ImDrawList* dl, const ui::Palette& p, const KitArea& area)
{
    const DotGrid grid = kit_dot_grid(area);
    const ui::Color color = kit_dot_color(p);
    for (int j = 0; j < grid.rows; ++j) {
        for (int i = 0; i < grid.columns; ++i) {
            // Dots sit in the middle of 18 px cells, at 9, 27 and 45 px from the corner and so on.
            // Only the counts come from kit_dot_grid, so a change of pitch here has to go with
            // them.
            dl->AddCircleFilled({area.rect.Min.x + 18.0f * static_cast<float>(i) + 9.0f,
                                 area.rect.Min.y + 18.0f * static_cast<float>(j) + 9.0f},
                                0.85f, color, 6);
        }
    }
}

void stands(ImDrawList* dl, const ui::Palette& p, const KitArea& area)
{
    // Each stand is finished, outline and core, before the next one goes over it.
    for (const std::span<const ImVec2> stand : kKitStands) {
        // A stand may have at most 8 points, the size of this buffer; only the first stand.size()
        // of them are drawn.
        std::array<ImVec2, 8> points{};
        for (std::size_t i = 0; i < stand.size(); ++i) points[i] = kit_point(area, stand[i]);
        // The wide pass comes first and the narrow one covers its middle, leaving an outline of
        // 3.5 units on each side before scaling. The test against 5 below only tells the two
        // passes apart.
        for (const float width : {11.0f, 4.0f}) {
            if (width * area.scale <= 0.0f) continue;
            const ui::Color color = width > 5.0f ? p.border : p.border_strong;
            dl->AddPolyline(points.data(), static_cast<int>(stand.size()), color, ImDrawFlags_None, width * area.scale);
        }
    }
}

// Paints back to front, so the order of the calls matters, and the name comes last to stay
// readable. The centre and radius are already in screen pixels; `scale` is only for the text and
// the lugs. `fill` widens the halo and thickens the rim, from 2.6 px at 0 to 4.1 px at 1.
void paint_pad(ImDrawList* dl, const ui::Palette& p, const DrawnPad& pad, ImVec2 c, float r, float scale,
               float fill, const PadColors& col)
{
    if (fill > 0.001f) dl->AddCircleFilled(c, r + 6.0f * fill, col.halo);
    // A disc 1 px larger and 3 px lower acts as a shadow: it shows 4 px below the pad and is
    // hidden at the top, where it ends 2 px inside the edge.
    dl->AddCircleFilled({c.x, c.y + 3.0f}, r + 1.0f, p.border);
    dl->AddCircleFilled(c, r, p.control);
    dl->AddCircle(c, r, col.body_stroke, 0, 1.4f);
    dl->AddCircleFilled(c, 0.9f * r, col.face);
    dl->AddCircle(c, 0.9f * r, col.rim, 0, 2.6f + 1.5f * fill);
    if (pad.cymbal) {
        for (const float k : {0.44f, 0.52f, 0.60f, 0.68f, 0.76f}) dl->AddCircle(c, k * r, col.ring, 0, 0.8f);
        const ImVec2 bell{c.x, c.y - 0.22f * r};
        dl->AddCircleFilled(bell, 0.19f * r, col.face);
        dl->AddCircle(bell, 0.19f * r, col.bell_stroke, 0, 1.3f);
        dl->AddCircleFilled(bell, 0.075f * r, col.rim);
        std::array<ImVec2, 37> edge{};
        for (std::size_t i = 0; i < edge.size(); ++i) {
            // The 37 points run from 0.69 to about 2.45 radians, roughly 40 to 141 degrees. With y
            // pointing down, that is an arc centred on the bottom of the cymbal.
            const float a = 0.69f + 0.049f * static_cast<float>(i);
            edge[i] = {c.x + 0.89f * r * std::cos(a), c.y + 0.89f * r * std::sin(a)};
        }
        dl->AddPolyline(edge.data(), static_cast<int>(edge.size()), col.rim, ImDrawFlags_None, 4.4f);
        // The font follows the kit's scale within readable limits: scale 1 gives 13.5, scale 0.5
        // is raised to 11 and scale 1.5 is held at 16.
        centred_text(dl, ui::semibold_font(std::clamp(13.5f * scale, 11.0f, 16.0f)), {c.x, c.y + 0.26f * r}, p.text,
                     pad.name);
    } else {
        for (int k = 0; k < 8; ++k) {
            // Eight lugs 45 degrees apart, starting half a step in at 22.5, so none sits exactly
            // at the top, bottom or sides.
            const float a = (22.5f + 45.0f * static_cast<float>(k)) * std::numbers::pi_v<float> / 180.0f;
            dl->AddCircleFilled({c.x + 0.95f * r * std::cos(a), c.y + 0.95f * r * std::sin(a)}, 1.7f * scale, col.lug);
        }
        dl->AddCircle(c, 0.77f * r, col.ring, 0, 1.0f);
        centred_text(dl, ui::semibold_font(std::clamp(14.0f * scale, 11.0f, 17.0f)), c, p.text, pad.name);
    }
}

std::string pad_label(const DrawnPad& pad)
{
    // ImGui does not display what follows "##". Hovered and other pads share this label, so a pad
    // is found by the same name in either case.
    return std::string(pad.name) + "##pad";
}

// The pad under the pointer senses it; a click there previews a hit when no kit is connected.
void pad_interaction(AppState& state, const PageEnv& env, const KitArea& area, std::size_t index, ImGuiID id,
                     bool preview_mode)
{
    const DrawnPad& pad = kDrawnPads[index];
    ImRect square = pad_hit_square(area, pad);
    // Parts of a pad outside the window's clip rectangle must not react to the pointer.
    square.ClipWith(ImGui::GetCurrentWindow()->ClipRect);
    // The cards' item already took the space; a pad only adds its sensing square over it.
    if (!ImGui::ItemAdd(square, id)) return;
    if (ui::detail::interact(square, id, pad_label(pad), preview_mode).clicked) {
        const std::optional<ImVec2> pointer =
            ImGui::IsMousePosValid() ? std::optional<ImVec2>(ImGui::GetIO().MousePos) : std::nullopt;
        // Measured against the pad's resting radius, not the one enlarged by hover or a hit, so
        // the same spot gives the same velocity while the pad is animated.
        const uint8_t velocity = preview_velocity(pointer, kit_point(area, pad.at), pad.radius * area.scale);
        state.live.preview = PadPreview{env.now, pad.note, velocity};
        // The pads of this frame are already painted, so the new hit needs another frame.
        platform::request_repaint();
    }
    // Read again instead of taken from the painted frame, since the click above may just have
    // stored a preview.
    const PadHit hit = pad_hit(state.live, pad);
    ui::hover_text(pad_hover_text(state.settings, shown_note(hit, pad), preview_mode));
}

void velocity_list(ImDrawList* dl, const ui::Palette& p, const ImRect& card, const std::array<PadFrame, kDrawnPadCount>& pads,
                   bool reduce_motion)
{
    const float left = card.Min.x + 22.0f;
    const float x0 = left + 89.0f;
    const float x1 = card.Max.x - 58.0f;
    // The meter gets what is left between the name column and the room kept for the number on the
    // right.
    const Meter meter = meter_layout(x0, x1);
    const ui::FontSpec name_font = ui::regular_font(14.0f);
    const ui::FontSpec value_font = ui::semibold_font(14.0f);
    const ui::Color unlit = meter_unlit_color(p);
    for (std::size_t i = 0; i < kDrawnPadCount; ++i) {
        const DrawnPad& pad = kDrawnPads[i];
        const PadFrame& f = pads[i];
        const float y = velocity_row_y(card, i);
        const ui::Color lane = f.lane ? ui::lane_color(*f.lane, p.dark) : p.text_muted;
        dl->AddCircleFilled({left, y}, 4.0f, lane);
        ui::draw_text_centered_y(dl, name_font, left + 13.0f, y, p.text, pad.list_name);

        const float velocity = static_cast<float>(f.hit.velocity);
        // Both ends of the name are passed because a string_view need not end in a null character.
        const ImGuiID id = ImGui::GetID(pad.list_name.data(), pad.list_name.data() + pad.list_name.size());
        // The bar glides towards the velocity, while the number at the end of the row shows the
        // real value at once. Reduced motion passes a glide time of zero.
        const float shown = platform::animate_value(id, "vel", velocity, reduce_motion ? 0.0 : kMeterGlideSeconds);
        const int lit = lit_segments(shown, meter.segments);
        const ui::Color on = meter_lit_color(p, lane, f.strength);
        for (int k = 0; k < meter.segments; ++k) {
            const float cx = x0 + (static_cast<float>(k) + 0.5f) * meter.pitch;
            // Leaves a 1.8 px gap between segments: with a pitch of 10, segment 0 is centred 5 px
            // after x0 and reaches 4.1 px to each side.
            const float half_w = (meter.pitch - 1.8f) * 0.5f;
            dl->AddRectFilled({cx - half_w, y - 6.5f}, {cx + half_w, y + 6.5f}, k < lit ? on : unlit, 2.0f);
        }
        // The note decides, not the velocity, so a pad without a hit shows a dash and not a 0.
        const bool is_lit = f.hit.note.has_value();
        const std::string value = is_lit ? std::to_string(f.hit.velocity) : "—";
        const float value_w = ui::text_size(value_font, value).x;
        ui::draw_text_centered_y(dl, value_font, card.Max.x - 18.0f - value_w, y,
                                 meter_value_color(p, is_lit, f.hit.velocity), value);
    }
}

}  // namespace

void draw_kit(AppState& state, const PageEnv& env)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    if (window->SkipItems) return;
    const ui::Palette& p = ui::ui_palette();
    const bool reduce_motion = state.settings.reduce_motion;
    // Clicks on pads make preview hits only when neither a real input nor the demo replay supplies
    // them.
    const bool preview_mode = !state.midi && !state.replay;

    const ImVec2 origin = ImGui::GetCursorScreenPos();
    const ImVec2 avail = ImGui::GetContentRegionAvail();
    const KitCards cards = kit_cards(origin, avail.x, avail.y);
    const ImRect region(cards.kit.Min, cards.velocity.Max);
    // The space is claimed before the visibility test, so the layout stays the same when the cards
    // are scrolled out of view and nothing is drawn.
    ImGui::ItemSize(region.GetSize());
    if (!ImGui::ItemAdd(region, 0)) return;

    // Pushed after the early returns, so that each push meets its PopID at the end.
    ImGui::PushID("kit");
    ImDrawList* dl = window->DrawList;
    card_background(dl, p, cards.kit);
    card_background(dl, p, cards.velocity);
    card_header(dl, p, cards.kit, ui::IconKind::Drum, "Drum kit", kit_header_text(state.live, preview_mode));
    card_header(dl, p, cards.velocity, ui::IconKind::Waveform, "Velocity", "0 – 127");

    const KitArea area = kit_area(cards.kit);
    dot_grid(dl, p, area);
    stands(dl, p, area);

    // The flag keeps the pad hovered while the mouse button is held down on it, when an active
    // item would otherwise block the hover.
    const bool pointer_here = ImGui::IsWindowHovered(ImGuiHoveredFlags_AllowWhenBlockedByActiveItem) && ImGui::IsMouseHoveringRect(cards.kit.Min, cards.kit.Max);
    // kDrawnPadCount when no pad is under the pointer.
    const std::size_t picked =
        pointer_here ? pick_pad(area, ImGui::GetIO().MousePos).value_or(kDrawnPadCount) : kDrawnPadCount;

    std::array<PadFrame, kDrawnPadCount> frames{};
    bool fading = false;
    for (std::size_t i = 0; i < kDrawnPadCount; ++i) {
        const DrawnPad& pad = kDrawnPads[i];
        PadFrame& f = frames[i];
        f.hit = pad_hit(state.live, pad);
        f.lane = lane_for_note(state.settings, shown_note(f.hit, pad));
        f.strength = pad_strength(f.hit.note ? std::optional(seconds_since(f.hit, env.now)) : std::nullopt,
                                  reduce_motion);
        fading = fading || pad_fading(f.hit, env.now);

        const ImGuiID id = ImGui::GetID(pad.name.data(), pad.name.data() + pad.name.size());
        // Called for every pad, not just the picked one, so that the glow of a pad the pointer has
        // left can run back down.
        const float hover = platform::animate_bool(id, "hot", picked == i);
        const float fill = pad_fill(hover, f.strength);
        const float r = pad_radius(pad.radius * area.scale, hover, f.strength, reduce_motion);
        paint_pad(dl, p, pad, kit_point(area, pad.at), r, area.scale, fill, pad_colors(p, f.lane, fill, pad.cymbal));
    }
    // Tests find the cards and the pads by these labels.
    ui::detail::record_item("Drum kit##card", cards.kit, false);
    ui::detail::record_item("Velocity##card", cards.velocity, false);
    for (std::size_t i = 0; i < kDrawnPadCount; ++i) {
        const DrawnPad& pad = kDrawnPads[i];
        // Only the picked pad becomes an item that senses the pointer, so where sensing squares
        // overlap a click reaches one pad.
        if (picked == i) {
            pad_interaction(state, env, area, i, ImGui::GetID(pad.name.data(), pad.name.data() + pad.name.size()),
                            preview_mode);
        } else {
            ui::detail::record_item(pad_label(pad), pad_hit_square(area, pad), preview_mode);
        }
    }
    velocity_list(dl, p, cards.velocity, frames, reduce_motion);
    ImGui::PopID();

    // A fading light changes with time alone, so about 60 frames a second are requested until no
    // pad fades; after that this code asks for none.
    if (fading) platform::request_repaint_after(16.0);
}

}  // namespace stickwise
