// Drawing the timeline: only the marks inside the visible window are walked, once, and close marks
// of a row are painted as one.
#include "app/review/timeline/timeline.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "app/review/review_colors.h"
#include "app/review/row_layout.h"
#include "app/review/timeline/timeline_geometry.h"
#include "app/review/timeline/timeline_marks.h"
#include "design/controls.h"
#include "design/style.h"
#include "design/text.h"
#include "design/widgets.h"

namespace stickwise {
namespace {

// Draws one frame of the timeline and finds the mark under the pointer. draw_timeline settles the
// view, lets the controls, wheel and drag change it, and clamps it again before painting, so that
// grid, marks and hover text share one zoom and start. A Plot made by plot_of carries the geometry
// to the painters. Both painting and hovering find their first mark by binary search, so chart
// notes, hits and missing hits must be sorted by time. The two apply matching row and visibility
// tests separately, so a change to one belongs in the other too.
constexpr float kWheelPointsPerNotch = 50.0f;
constexpr float kRowLabelSize = 12.0f;
constexpr float kGridLabelSize = 10.0f;
constexpr float kLegendDot = 9.0f;
constexpr float kCaptionSize = 13.0f;

// Everything a frame's painting needs, worked out once.
struct Plot {
    ImRect area;
    // Screen x where the label column ends; the time view.start_s falls exactly here.
    float plot_left = 0.0f;
    // At least 1 px, so the time the plot spans is positive even in a very narrow window.
    float plot_width = 1.0f;
    // Zero without a song check. Note row i is drawn at row chart_rows + i.
    size_t chart_rows = 0;
};

float row_y(const Plot& plot, size_t row) { return timeline_row_y(plot.area.Min.y, row); }

// The margin keeps a mark whose centre has just left the plot while its shape still reaches in: a
// chart square extends 4.5 px to each side of its centre.
bool near_plot(const Plot& plot, double x) { return x >= plot.plot_left - 5.0 && x <= plot.area.Max.x + 5.0; }
bool inside_plot(const Plot& plot, double x) { return x >= plot.plot_left && x <= plot.area.Max.x; }

// Needs items in ascending t_ms. Gives end() when all of them are earlier, which the callers'
// loops test before reading.
template <typename T>
auto first_at_or_after(const std::vector<T>& items, double t_ms)
{
    return std::lower_bound(items.begin(), items.end(), t_ms, [](const T& item, double t) { return item.t_ms < t; });
}

void edit_controls(TimelineView& view, const TimeAxis& axis, float plot_width)
{
    CentredRow row(ui::kMinInteractive);
    auto caption = [&](std::string_view text) {
        row.next(kCaptionSize);
        ui::semibold_text(text);
        row.after_item();
    };
    caption("Zoom");
    row.next(ui::kMinInteractive);
    // The slider works on a copy, so a raw typed value is settled before it reaches the view.
    double zoom = view.px_per_s;
    const ui::Response zoomed = ui::slider("zoom", zoom, kMinZoom, kMaxZoom, " px/s", ui::SliderOptions{0, true});
    if (zoomed.changed) view.px_per_s = settle_zoom(zoom, view.px_per_s);
    row.after(zoomed.max.x);

    caption("Position");
    row.next(ui::kMinInteractive);
    double start = view.start_s;
    // The upper end uses the zoom as settled just above, so both sliders agree within one frame.
    // With an axis of 0 to 100.35 s and a 1000 px plot at 100 px/s, 10 s are visible and the last
    // start is 90.35 s.
    const ui::Response moved = ui::slider("position", start, axis.start_s, last_start(axis, plot_width, view.px_per_s),
                                          " s", ui::SliderOptions{2, false});
    if (moved.changed)
        view.start_s = clamp_start(std::isfinite(start) ? start : view.start_s, axis, plot_width, view.px_per_s);
    row.after(moved.max.x);

    row.next(ui::kMinInteractive);
    // Comes after both sliders, so a reset overrides what they set in the same frame.
    if (ui::plain_button("Reset").clicked) reset_timeline(view, axis);
    row.end();
}

void legend(const TimelineInputs& in)
{
    CentredRow row(20.0f);
    for (const LegendEntry& entry : kTimelineLegend) {
        row.next(kLegendDot);
        const ImVec2 at = ImGui::GetCursorScreenPos();
        // Drawing through the draw list does not move the layout cursor, so the dummy item
        // reserves the dot's space and gives the item rectangle read below.
        ImGui::Dummy(ImVec2(kLegendDot, kLegendDot));
        ImGui::GetWindowDrawList()->AddCircleFilled(ImVec2(at.x + kLegendDot / 2, at.y + kLegendDot / 2), 4.0f,
                                                    tone_color(entry.tone, *in.palette, in.crosstalk));
        row.after(ImGui::GetItemRectMax().x - 3.0f);
        row.next(kCaptionSize);
        ui::semibold_text(entry.caption);
        row.after(ImGui::GetItemRectMax().x + 9.0f);
    }
    row.end();
}

void paint_grid(ImDrawList* dl, const Plot& plot, const TimelineView& view, const ui::Palette& p)
{
    const GridLines grid = grid_lines(view, plot.plot_left, plot.area.Max.x);
    const ui::FontSpec mono = ui::monospace_font(kGridLabelSize);
    char label[48];
    for (int i = 0; i < grid.count; ++i) {
        // Multiplying by the index rather than adding the step repeatedly keeps rounding errors
        // from piling up along the grid.
        const double t = grid.first_s + i * grid.step_s;
        const auto x = static_cast<float>(time_to_x(t, view, plot.plot_left));
        // The first line is rounded down to a multiple of the step, so it can fall in the label
        // column.
        if (x < plot.plot_left) continue;
        // The half pixel centres the thin line on a pixel column. It ends 14 px above the bottom,
        // and the label starts 12 px above it, so the two don't touch.
        dl->AddLine(ImVec2(x + 0.5f, plot.area.Min.y), ImVec2(x + 0.5f, plot.area.Max.y - 14.0f), p.border);
        // format_to_n stops at the buffer's size and writes no terminating zero, so the text is
        // taken up to the returned end pointer.
        const auto out = fmt::format_to_n(label, sizeof label, "{:.2f}s", t);
        ui::draw_text(dl, mono, ImVec2(x + 2.0f, plot.area.Max.y - 2.0f - kGridLabelSize), p.text_muted,
                      std::string_view(label, out.out));
    }
}

void paint_rows(ImDrawList* dl, const Plot& plot, const ReviewSummary& summary, const ui::Palette& p)
{
    const ui::FontSpec font = ui::regular_font(kRowLabelSize);
    // Long labels stop short of the plot.
    const ImVec4 label_clip(plot.area.Min.x, plot.area.Min.y, plot.plot_left - 4.0f, plot.area.Max.y);
    char chart_label[32];
    auto paint = [&](size_t row, std::string_view text, ui::Color color) {
        const float y = row_y(plot, row);
        // Half the font size is taken off to centre the text on the row line. The 0.0f turns
        // wrapping off.
        dl->AddText(font.font, font.size_px, ImVec2(plot.area.Min.x + 6.0f, y - kRowLabelSize / 2.0f), color, text.data(),
                    text.data() + text.size(), 0.0f, &label_clip);
        dl->AddLine(ImVec2(plot.plot_left, y), ImVec2(plot.area.Max.x, y), p.border);
    };
    for (size_t i = 0; i < summary.chart_families.size(); ++i) {
        const LaneColorFamily family = summary.chart_families[i];
        const auto out = fmt::format_to_n(chart_label, sizeof chart_label, "Chart {}", lane_color_family_name(family));
        // AddText turns the characters into vertices at once, so one buffer can be reused for each
        // label.
        paint(i, std::string_view(chart_label, out.out), ui::family_color(family, p.dark));
    }
    for (size_t i = 0; i < summary.note_rows.size(); ++i) {
        const NoteRow& row = summary.note_rows[i];
        // A note row without a lane gets the muted text colour.
        paint(plot.chart_rows + i, row.label, row.lane ? ui::lane_color(*row.lane, p.dark) : p.text_muted);
    }
}

ui::Color chart_color(ChartRule rule)
{
    switch (rule) {
        case ChartRule::Missed: return kMissedNoteColor;
        case ChartRule::Matched: return kMatchedNoteColor;
        case ChartRule::Outside: return kOutsideNoteColor;
    }
    // Reached only by a value outside the enumerators; it gives such a value a colour and the
    // function a return on each path.
    return kOutsideNoteColor;
}

void paint_chart_mark(ImDrawList* dl, const ChartMark& m, float y)
{
    const ui::Color c = chart_color(m.rule);
    if (m.circle)
        dl->AddCircle(ImVec2(m.x, y), 5.0f, c, 12, 2.0f);
    else
        dl->AddRect(ImVec2(m.x - 4.5f, y - 4.5f), ImVec2(m.x + 4.5f, y + 4.5f), c, 1.0f, 0, 2.0f);
}

void paint_hit_mark(ImDrawList* dl, const HitMark& m, float y, const TimelineInputs& in)
{
    const ui::Color c = tone_color(hit_rule_tone(m.rule), *in.palette, in.crosstalk);
    dl->AddLine(ImVec2(m.x, y - m.half_height), ImVec2(m.x, y + m.half_height), c, 2.5f);
    // Drawn after the stroke, so the ring lies on top of it.
    if (m.ring) dl->AddCircle(ImVec2(m.x, y), 7.0f, in.palette->accent, 16, 1.5f);
}

void paint_marks(ImDrawList* dl, const Plot& plot, const TimelineView& view, const TimelineInputs& in)
{
    const ReviewSummary& summary = *in.summary;
    const AnalysisResult& a = *in.analysis;
    // This window is slightly wider than the plot and only limits the walk; near_plot and
    // inside_plot make the exact cut in pixels.
    const MsWindow window = visible_ms(view, plot.plot_width);
    auto x_of = [&](double t_ms) { return time_to_x(t_ms / 1000.0, view, plot.plot_left); };

    if (in.result) {
        // One merge per chart row. The row from family_row indexes this array unchecked, so it
        // must be kNoRow or less than 6.
        std::array<ChartMerge, 6> merges;
        auto paint = [&](const std::optional<ChartMark>& m, size_t row) {
            if (m) paint_chart_mark(dl, *m, row_y(plot, row));
        };
        const auto& notes = in.result->aligned_notes;
        for (auto n = first_at_or_after(notes, window.lo_ms); n != notes.end() && n->t_ms <= window.hi_ms; ++n) {
            const double x = x_of(n->t_ms);
            const uint16_t row = summary.family_row[static_cast<size_t>(lane_color_family(n->lane))];
            if (row == kNoRow || !near_plot(plot, x)) continue;
            const ChartRule rule = chart_rule(*n, in.result->range_start_ms, in.result->range_end_ms);
            // add returns the group that this mark closes, not the mark itself, so painting lags
            // one group behind the walk.
            paint(merges[row].add(ChartMark{static_cast<float>(x), chart_mark_is_circle(n->lane), rule}), row);
        }
        // The last group of each shape is still open here; without this pass the rightmost chart
        // marks of each row would be missing.
        for (size_t row = 0; row < merges.size(); ++row)
            for (const auto& m : merges[row].finish()) paint(m, row);
    }

    // One merge per note row, so hits of different notes never fuse however close in time.
    std::vector<HitMerge> merges(summary.note_rows.size());
    const auto first = first_at_or_after(a.hits, window.lo_ms);
    const std::vector<PossibleMistake>* mistakes = in.result ? &in.result->mistakes : nullptr;
    const size_t first_index = static_cast<size_t>(first - a.hits.begin());
    // Mistakes are sorted by hit index, so one search finds the first that matters and the cursor
    // then moves along with k. The default iterator stands in when there is no song check and is
    // never read.
    auto next_mistake = mistakes ? std::lower_bound(mistakes->begin(), mistakes->end(), first_index,
                                                    [](const PossibleMistake& m, size_t h) { return m.hit < h; })
                                 : std::vector<PossibleMistake>::const_iterator{};
    // The index k is kept rather than an iterator because a.flags and the mistakes refer to hits
    // by index.
    for (size_t k = first_index; k < a.hits.size() && a.hits[k].t_ms <= window.hi_ms; ++k) {
        bool mistake = false;
        if (mistakes) {
            while (next_mistake != mistakes->end() && next_mistake->hit < k) ++next_mistake;
            // With mistakes at hits 12, 45 and 60 and a walk from hit 40, the cursor starts at 45,
            // rings that hit, and moves on to 60 when k reaches 46.
            mistake = next_mistake != mistakes->end() && next_mistake->hit == k;
        }
        const Hit& hit = a.hits[k];
        const uint16_t row = summary.note_row[hit.note];
        const double x = x_of(hit.t_ms);
        if (row == kNoRow || !near_plot(plot, x)) continue;
        // A mistake sets both the rule and the ring. Both survive merging, so a possible mistake
        // stays visible inside a group.
        const HitMark mark{static_cast<float>(x), hit_half_height(hit.velocity), hit_rule(a.flags[k], mistake), mistake};
        if (const auto closed = merges[row].add(mark)) paint_hit_mark(dl, *closed, row_y(plot, plot.chart_rows + row), in);
    }
    // Paints the group still open in each row, as for the chart marks.
    for (size_t row = 0; row < merges.size(); ++row)
        if (const auto closed = merges[row].finish()) paint_hit_mark(dl, *closed, row_y(plot, plot.chart_rows + row), in);

    // Rings of a group look the same, so the first is drawn at once and no finishing pass is
    // needed.
    std::vector<RingMerge> rings(summary.note_rows.size());
    for (auto m = first_at_or_after(a.missing, window.lo_ms); m != a.missing.end() && m->t_ms <= window.hi_ms; ++m) {
        const uint16_t row = summary.note_row[m->note];
        const double x = x_of(m->t_ms);
        // add must come last: it remembers the position, so a ring outside the plot would
        // otherwise start a group and could swallow a visible one next to it.
        if (row == kNoRow || !inside_plot(plot, x) || !rings[row].add(static_cast<float>(x))) continue;
        dl->AddCircle(ImVec2(static_cast<float>(x), row_y(plot, plot.chart_rows + row)), 4.0f, kMissingHitColor, 12, 1.5f);
    }
}

// The mark under the pointer: candidates in the order they are met (rows top to bottom; chart notes,
// hits, missing hits, each in time order), the nearest within 8 px winning.
std::optional<std::string> hover_text(const Plot& plot, const TimelineView& view, const TimelineInputs& in,
                                      ImVec2 pointer)
{
    enum class Kind : uint8_t { Chart, Hit, Missing };
    struct Candidate {
        Kind kind;
        size_t index;
    };
    // centres and found grow together in consider, so an index picked from one is valid in the
    // other.
    std::vector<MarkCentre> centres;
    std::vector<Candidate> found;
    const ReviewSummary& summary = *in.summary;
    const AnalysisResult& a = *in.analysis;
    // The inverse of time_to_x for 8 px either side of the pointer. At 100 px/s with a start of 10
    // s and the pointer 500 px into the plot, only marks from 14920 to 15080 ms are looked at.
    const double lo_ms = ((pointer.x - kPickRadius - plot.plot_left) / view.px_per_s + view.start_s) * 1000.0;
    const double hi_ms = ((pointer.x + kPickRadius - plot.plot_left) / view.px_per_s + view.start_s) * 1000.0;
    auto x_of = [&](double t_ms) { return time_to_x(t_ms / 1000.0, view, plot.plot_left); };
    auto consider = [&](Kind kind, size_t index, double x, float y) {
        centres.push_back(MarkCentre{static_cast<float>(x), y});
        found.push_back(Candidate{kind, index});
    };

    for (size_t row = 0; row < summary.row_count(); ++row) {
        const float y = row_y(plot, row);
        // Rows are 24 px apart and the radius is 8 px, so at most one row passes this test.
        if (std::fabs(y - pointer.y) >= kPickRadius) continue;
        if (row < plot.chart_rows) {
            if (!in.result) continue;
            const auto& notes = in.result->aligned_notes;
            for (auto n = first_at_or_after(notes, lo_ms); n != notes.end() && n->t_ms <= hi_ms; ++n) {
                const double x = x_of(n->t_ms);
                if (summary.family_row[static_cast<size_t>(lane_color_family(n->lane))] == row && near_plot(plot, x))
                    consider(Kind::Chart, static_cast<size_t>(n - notes.begin()), x, y);
            }
            // Chart rows hold no hits, and the subtraction below would wrap around for them.
            continue;
        }
        const uint8_t note = summary.note_rows[row - plot.chart_rows].note;
        for (auto h = first_at_or_after(a.hits, lo_ms); h != a.hits.end() && h->t_ms <= hi_ms; ++h) {
            const double x = x_of(h->t_ms);
            // Hits are offered one by one, not as merged groups, so the text describes a single
            // hit even where several are painted as one.
            if (h->note == note && near_plot(plot, x)) consider(Kind::Hit, static_cast<size_t>(h - a.hits.begin()), x, y);
        }
        for (auto m = first_at_or_after(a.missing, lo_ms); m != a.missing.end() && m->t_ms <= hi_ms; ++m) {
            const double x = x_of(m->t_ms);
            if (m->note == note && inside_plot(plot, x))
                consider(Kind::Missing, static_cast<size_t>(m - a.missing.begin()), x, y);
        }
    }
    // Equal distances go to the earlier candidate, so the order of the loops above decides ties.
    const std::optional<size_t> picked = pick_mark(centres, MarkCentre{pointer.x, pointer.y});
    if (!picked) return std::nullopt;
    const Candidate& c = found[*picked];
    switch (c.kind) {
        case Kind::Chart: {
            const AlignedNote& n = in.result->aligned_notes[c.index];
            // Only chart candidates get here, and they are collected only with a song check, so
            // in.result is not null.
            return chart_hover_text(n, chart_rule(n, in.result->range_start_ms, in.result->range_end_ms));
        }
        case Kind::Hit: return hit_hover_text(c.index, a, in.result, *in.settings);
        case Kind::Missing: return missing_hover_text(a.missing[c.index]);
    }
    return std::nullopt;
}

Plot plot_of(const TimelineInputs& in, ImVec2 min, ImVec2 max)
{
    Plot plot;
    // Follows the song check, so without one the note rows move up to the top.
    plot.chart_rows = in.result ? in.summary->chart_families.size() : 0;
    plot.area = ImRect(min, max);
    plot.plot_left = min.x + kTimelineLabelWidth;
    plot.plot_width = timeline_plot_width(max.x - min.x);
    return plot;
}

}  // namespace

// Repeats the pick for a plot that is already drawn. `where` should be what draw_timeline
// returned, with `view` as that call left it; otherwise times map to other pixels than those
// painted.
std::optional<std::string> timeline_hover_text(const TimelineInputs& in, const TimelineView& view,
                                               const TimelinePlot& where, ImVec2 pointer)
{
    return hover_text(plot_of(in, where.min, where.max), view, in, pointer);
}

TimelinePlot draw_timeline(const TimelineInputs& in, TimelineView& view)
{
    const TimeAxis axis = time_axis(in.result, *in.analysis);
    const float plot_width = timeline_plot_width(ImGui::GetContentRegionAvail().x);
    // The zoom comes first because clamp_start divides by it.
    view.px_per_s = settle_zoom(view.px_per_s, kDefaultZoom);
    view.start_s = clamp_start(view.start_s, axis, plot_width, view.px_per_s);

    edit_controls(view, axis, plot_width);
    legend(in);
    const bool mistakes = in.result && !in.result->mistakes.empty();
    if (mistakes) ui::semibold_text("Purple rings mark possible mistakes. Hover over a stroke to check its timing.");

    const size_t chart_rows = in.result ? in.summary->chart_families.size() : 0;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // InvisibleButton asserts on a zero size, hence the minimum of 1 px.
    const ImVec2 size(std::max(ImGui::GetContentRegionAvail().x, 1.0f),
                      timeline_area_height(chart_rows + in.summary->note_rows.size()));
    const Plot plot = plot_of(in, at, ImVec2(at.x + size.x, at.y + size.y));
    // Reserves the area and takes the mouse, so a drag here pans instead of moving the window. The
    // painting goes over it through the draw list.
    ImGui::InvisibleButton("##timeline", size);
    // Without this the page scrolls under the wheel instead of the timeline zooming.
    ImGui::SetItemUsingMouseWheel();
    // Refers to the last item, so it has to be read before another one is submitted.
    const bool hovered = ImGui::IsItemHovered();
    const ImGuiIO& io = ImGui::GetIO();
    // One notch is 50 points, a factor of exp(0.15) or about 1.16: from 100 to roughly 116 px/s.
    if (hovered && io.MouseWheel != 0.0f)
        wheel_zoom(view, kWheelPointsPerNotch * io.MouseWheel, io.MousePos.x, plot.area.Min.x);
    // The item stays active while the button is held, so a drag goes on after the pointer leaves
    // the area.
    if (ImGui::IsItemActive()) drag_pan(view, io.MouseDelta.x);
    // The sliders, wheel and drag can each leave the start outside the range for the new zoom;
    // this brings it back before painting.
    view.start_s = clamp_start(view.start_s, axis, plot.plot_width, view.px_per_s);

    const ui::Palette& p = *in.palette;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    // Intersected with the window's own clip, so marks can't spill outside the area or the visible
    // part of the page.
    dl->PushClipRect(plot.area.Min, plot.area.Max, true);
    dl->AddRectFilled(plot.area.Min, plot.area.Max, p.background, 8.0f);
    paint_grid(dl, plot, view, p);
    paint_rows(dl, plot, *in.summary, p);
    paint_marks(dl, plot, view, in);
    // Painted after the marks, so the divider stays unbroken where a mark overhangs the plot's
    // left edge.
    dl->AddLine(ImVec2(plot.plot_left, plot.area.Min.y), ImVec2(plot.plot_left, plot.area.Max.y), p.border_strong);
    dl->PopClipRect();

    // The plot is still the last item, so the hover text is the area's.
    if (hovered) {
        if (const auto text = hover_text(plot, view, in, io.MousePos)) ui::hover_text(*text);
    }

    ui::semibold_text("Drag to pan or scroll to zoom. Hover for hit details. Taller marks mean stronger hits. "
                      "Yellow rings mark possible gaps.");
    if (in.result) {
        if (mistakes)
            ui::semibold_text("Purple rings mark possible mistakes. Hover to see the expected lane or timing difference.");
        ui::semibold_text("Chart rows show cymbals as circles and drums as squares. Green marks were matched, red "
                          "marks were missed.");
    }
    return {plot.area.Min, plot.area.Max};
}

}  // namespace stickwise
