// Drawing the song range editor.
#include "app/review/range/range_editor.h"

#include <algorithm>
#include <vector>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/review/row_layout.h"
#include "design/controls.h"
#include "design/style.h"
#include "design/text.h"
#include "design/widgets.h"

namespace stickwise {
namespace {

// Draws the song range editor anew each frame: a header row and, while `pending_range` is set, the
// hit strip with its two handles, the two time fields and the Apply and Cancel buttons. Handles
// and fields write straight into `pending_range`, whereas `song_range` is only read here; Apply,
// Cancel and the reset leave as flags in the outcome. The limits of each edge are computed from
// the other edge right before its control runs, so a change made earlier in the same frame already
// counts.
constexpr float kStripHeight = 49.0f;
constexpr float kCaptionSize = 13.0f;

void header(AppState& state, const ui::Palette& p, SongRange shown, const SongCheckResult* result,
            RangeOutcome& outcome)
{
    CentredRow row(ui::kMinInteractive);
    row.next(ui::kStatusChipHeight);
    ui::status_chip(state.song_range ? "Manual" : "Auto", p.accent);
    row.after_item();
    const ui::FontSpec label_font = ui::semibold_font(14.0f);
    row.next(label_font.size_px);
    {
        ui::ScopedFont font(label_font);
        const std::string text = range_header_text(shown);
        ImGui::TextUnformatted(text.c_str());
    }
    row.after_item();
    if (result) {
        row.next(13.0f);
        ui::semibold_text_sized(hits_excluded_text(result->hits_excluded));
        row.after_item();
    }
    // An edit starts from the range on show, so the handles begin where the header's numbers are.
    // draw_range_editor tests `pending_range` after the header, so the strip appears in the same
    // frame as the click.
    if (!state.pending_range) {
        row.next(ui::kMinInteractive);
        if (ui::plain_button("Edit range").clicked) state.pending_range = shown;
        row.after_item();
    }
    // Depends on the manual range in use and not on an open edit, so the reset can also be clicked
    // in the middle of an edit; apply_range_outcome then drops both.
    if (state.song_range) {
        row.next(ui::kMinInteractive);
        if (ui::plain_button("Reset to auto").clicked) outcome.reset_to_auto = true;
        row.after_item();
    }
    row.end();
}

void paint_strip(ImDrawList* dl, const ImRect& strip, const RangeTrack& track, const Recording& take,
                 double take_length_ms, const SongRange& range, const ui::Palette& p)
{
    dl->AddRectFilled(strip.Min, strip.Max, p.background, 7.0f);
    const float x0 = range_x(range.start_ms, track, take_length_ms);
    const float x1 = range_x(range.end_ms, track, take_length_ms);
    // Painted before the hit marks, which would otherwise disappear under the fill.
    dl->AddRectFilled(ImVec2(x0, strip.Min.y), ImVec2(x1, strip.Max.y), ui::tint(p, p.accent), 3.0f);
    const float mid = (strip.Min.y + strip.Max.y) / 2.0f;
    const std::vector<uint8_t> density = hit_density(take, take_length_ms, track);
    for (size_t c = 0; c < density.size(); ++c) {
        // Needed because the height below never falls under 2 px: without the skip, a column with
        // no hits would still get a mark.
        if (density[c] == 0) continue;
        const float x = track.left + static_cast<float>(c);
        // Half the mark's height, so the mark grows both ways from the middle: velocity 100 gives
        // 100 * 0.14 + 2 = 16 px, and the MIDI maximum of 127 gives 19.78 px, which still fits the
        // 24.5 px on either side of the middle.
        const float half = density[c] * 0.14f + 2.0f;
        const ui::Color color = x >= x0 && x <= x1 ? p.accent : p.text_muted;
        dl->AddLine(ImVec2(x, mid - half), ImVec2(x, mid + half), color, 1.5f);
    }
}

// The seconds shown in a field, written back as milliseconds within the limits.
void time_field(CentredRow& row, std::string_view caption, std::string_view id, double& value_ms, Limits limits)
{
    row.next(kCaptionSize);
    ui::semibold_text(caption);
    row.after_item();
    row.next(ui::kMinInteractive);
    double seconds = value_ms / 1000.0;
    // The field works in seconds, the range in milliseconds. Writing back only on a change keeps a
    // field that is merely drawn from rounding or clamping the stored value.
    if (ui::drag_double(id, seconds, 0.01, limits.lo / 1000.0, limits.hi / 1000.0, "%.3f s").changed)
        value_ms = settle_value(seconds * 1000.0, value_ms, limits);
    row.after_item();
}

}  // namespace

// Takes the mouse through an invisible button over the span and paints the grip separately. The
// span decides where a press lands; the 12 px grip is centred on the value itself, so it can reach
// beyond its span when the two edges are close together.
void range_handle(const RangeStrip& strip, std::string_view id, double& value_ms, Limits limits, double take_length_ms,
                  ui::Color fill, float span_lo, float span_hi)
{
    // The handle lies on top of a strip that is already laid out. The cursor is put back
    // afterwards, so that the rows below do not shift with the handle.
    const ImVec2 resume = ImGui::GetCursorScreenPos();
    ImGui::SetCursorScreenPos(ImVec2(span_lo, strip.top));
    // Both handles use the label "handle"; the pushed id tells them apart, without which ImGui
    // would take them for one item.
    ImGui::PushID(id.data(), id.data() + id.size());
    // InvisibleButton needs a size other than zero, so a span that has collapsed still gets 1 px.
    ImGui::InvisibleButton("handle", ImVec2(std::max(span_hi - span_lo, 1.0f), strip.bottom - strip.top));
    ImGui::PopID();
    if (ImGui::IsItemHovered() || ImGui::IsItemActive()) ImGui::SetMouseCursor(ImGuiMouseCursor_ResizeEW);
    // The item stays active while the button is held, even with the mouse outside the span, so a
    // drag carries on across the strip. MouseDelta is the movement of this frame alone, hence it
    // is added to the current value.
    if (ImGui::IsItemActive())
        value_ms = dragged_value(value_ms, ImGui::GetIO().MouseDelta.x, strip.track, take_length_ms, limits);
    ImGui::SetCursorScreenPos(resume);

    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Computed after the drag, so the grip is painted at the new value and does not trail by a
    // frame.
    const float x = range_x(value_ms, strip.track, take_length_ms);
    const float cy = (strip.top + strip.bottom) / 2.0f;
    dl->AddRectFilled(ImVec2(x - 6.0f, strip.top + 2.0f), ImVec2(x + 6.0f, strip.bottom - 2.0f), fill, 4.0f);
    dl->AddLine(ImVec2(x, cy - 6.0f), ImVec2(x, cy + 6.0f), ui::kWhite, 1.8f);
}

void draw_range_editor(AppState& state, const ui::Palette& p, SongRange shown, const SongCheckResult* result,
                       double take_length_ms, RangeOutcome& outcome)
{
    header(state, p, shown, result, outcome);
    if (!state.pending_range || !state.recording) return;
    // A reference into the optional: nothing below may reset `pending_range` while it is in use.
    // That is why Apply and Cancel only raise flags for the caller to act on after drawing.
    SongRange& edit = *state.pending_range;

    ui::semibold_text("Drag either edge or enter times in seconds. The saved recording stays intact.");

    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float width = std::max(ImGui::GetContentRegionAvail().x, 1.0f);
    const ImRect strip_rect(at, ImVec2(at.x + width, at.y + kStripHeight));
    // Reserves the strip's area in the layout, which moves the cursor below it; painting through
    // the draw list alone would take up no room.
    ImGui::Dummy(strip_rect.GetSize());
    const RangeStrip strip{strip_rect.Min.y, strip_rect.Max.y, range_track(at.x, width)};

    ImDrawList* dl = ImGui::GetWindowDrawList();
    dl->PushClipRect(strip_rect.Min, strip_rect.Max, true);
    paint_strip(dl, strip_rect, strip.track, *state.recording, take_length_ms, edit, p);
    HandleSpans spans = handle_spans(range_x(edit.start_ms, strip.track, take_length_ms),
                                     range_x(edit.end_ms, strip.track, take_length_ms));
    range_handle(strip, "start", edit.start_ms, start_limits(edit.end_ms, take_length_ms), take_length_ms,
                 p.accent_fill, std::max(spans.start_lo, strip_rect.Min.x), spans.start_hi);
    // The start edge may just have been dragged, so the spans are computed again before the end
    // handle uses them. The start span is cut at the strip's left border and the end span at its
    // right one.
    spans = handle_spans(range_x(edit.start_ms, strip.track, take_length_ms),
                         range_x(edit.end_ms, strip.track, take_length_ms));
    range_handle(strip, "end", edit.end_ms, end_limits(edit.start_ms, take_length_ms), take_length_ms, p.accent_fill,
                 spans.end_lo, std::min(spans.end_hi, strip_rect.Max.x));
    dl->PopClipRect();

    CentredRow row(ui::kIconButtonHeight);
    time_field(row, "Start", "start", edit.start_ms, start_limits(edit.end_ms, take_length_ms));
    time_field(row, "End", "end", edit.end_ms, end_limits(edit.start_ms, take_length_ms));
    row.next(ui::kIconButtonHeight);
    // With a take length of 0 the gap is 0 as well, so both edges can meet at 0. can_apply is
    // false for such an empty range.
    if (ui::icon_button(ui::IconKind::Check, "Apply", ui::ButtonKind::Primary, can_apply(edit)).clicked)
        outcome.apply = true;
    row.after_item();
    row.next(ui::kMinInteractive);
    if (ui::plain_button("Cancel").clicked) outcome.cancel = true;
    row.end();
}

}  // namespace stickwise
