// The Song check page: the chart, the song range and how the take matched it.
#include "app/review/song/song_check_page.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "app/results.h"
#include "app/review/range/range_editor.h"
#include "app/review/review_colors.h"
#include "app/review/row_layout.h"
#include "app/review/song/song_check_figures.h"
#include "app/shell/empty_state.h"
#include "design/card.h"
#include "design/combo.h"
#include "design/controls.h"
#include "design/style.h"
#include "design/text.h"
#include "design/widgets.h"
#include "model/bindings.h"

namespace stickwise {
namespace {

// Used to centre captions, so it has to agree with the size semibold_text draws at, or they sit
// off the row's middle.
constexpr float kCaptionSize = 13.0f;
// Rows must be exactly this tall: time_list gives it to the clipper and one_line reserves it.
constexpr float kListRow = 32.0f;
// Room for about six and a half rows; a longer list scrolls.
constexpr float kMistakeListMax = 213.0f;
constexpr float kMissListMax = 300.0f;
// time_column_width adds this twice to a measured text, so it has to match the padding
// plain_button really uses.
constexpr float kButtonPadding = 11.0f;  // a plain button's, left and right

void caption(CentredRow& row, std::string_view text)
{
    row.next(kCaptionSize);
    ui::semibold_text(text);
    // Reads the right edge of the last item, so it must come before another item is drawn.
    row.after_item();
}

void chart_row(AppState& state, const PageEnv& env)
{
    // A running demo without a chart shows only this heading. With a chart it shows the name, but
    // no buttons to load or remove one.
    if (env.demo_running && !state.chart) {
        ui::section_heading(ui::IconKind::Notes, "Demo groove");
        return;
    }
    CentredRow row(ui::kIconButtonHeight);
    if (!env.demo_running) {
        row.next(ui::kIconButtonHeight);
        if (ui::icon_button(ui::IconKind::Folder, state.chart ? "Change chart" : "Load chart", ui::ButtonKind::Primary)
                .clicked)
            load_chart_from_dialog(state, env.services->open_dialog);
        row.after_item();
    }
    if (!state.chart) {
        row.next(ImGui::GetFontSize());
        ImGui::TextUnformatted("Choose notes.chart or notes.mid from the song folder.");
        row.end();
        return;
    }
    const ui::FontSpec name_font = ui::semibold_font(17.0f);
    row.next(name_font.size_px);
    {
        ui::ScopedFont font(name_font);
        ImGui::TextUnformatted(state.chart->name.c_str());
    }
    // A chart without a path is taken to be the demo's.
    ui::hover_text(state.chart_path ? state.chart_path->string() : std::string("Demo chart"));
    row.after_item();
    if (!env.demo_running) {
        row.next(ui::kMinInteractive);
        // remove_chart resets state.chart, so nothing later in this row may read it.
        if (ui::plain_button("Remove").clicked) remove_chart(state);
    }
    row.end();
}

void chart_options_row(AppState& state, const PageEnv& env)
{
    Settings& s = state.settings;
    CentredRow row(ui::kMinInteractive);
    caption(row, "Difficulty");
    row.next(ui::kMinInteractive);
    // The same default that change_difficulty compares with. If the two differed, picking the
    // entry already shown could reload the chart.
    const Difficulty shown = state.difficulty.value_or(Difficulty::Expert);
    if (ui::ComboBox combo = ui::combo_box("difficulty", 106.0f, difficulty_display(shown))) {
        // The cast needs the difficulties to be numbered from 0 without gaps.
        for (int d = 0; d < kDifficultyCount; ++d) {
            const auto value = static_cast<Difficulty>(d);
            if (ui::selectable_entry(difficulty_display(value), value == shown))
                change_difficulty(state, value, env.demo_running);
        }
    }
    row.after_item();
    caption(row, "Speed");
    row.next(ui::kMinInteractive);
    // The widget edits a copy, so a non-finite value never reaches the settings and a typed 500 is
    // stored as 400.
    double speed = s.song_speed_pct;
    if (ui::drag_double("##speed", speed, 1.0, 10.0, 400.0, "%.0f%%", 80.0f).changed && std::isfinite(speed))
        s.song_speed_pct = std::clamp(speed, 10.0, 400.0);
    row.after_item();
    row.next(26.0f);
    ui::checkbox(s.pro_drums, "Pro drums");
    ui::hover_text("Distinguish cymbals from toms");
    row.after_item();
    row.next(26.0f);
    ui::checkbox(s.double_kick, "Expert+ kick");
    ui::hover_text("Include double kick notes");
    // The last item needs no after_item, because end works from the row's own start and width.
    row.end();
}

void timing_row(Settings& s)
{
    CentredRow row(ui::kMinInteractive);
    caption(row, "Game");
    row.next(ui::kMinInteractive);
    if (ui::ComboBox combo = ui::combo_box("game", 124.0f, game_display(s.game))) {
        for (int g = 0; g < kGameCount; ++g) {
            const auto value = static_cast<Game>(g);
            if (ui::selectable_entry(game_display(value), value == s.game)) s.game = value;
        }
    }
    row.after_item();
    // Read after the combo, so that a game picked in this frame already shows its own limits.
    const HitWindow window = effective_window(s);
    double early = window.early;
    double late = window.late;
    caption(row, "Early");
    row.next(ui::kMinInteractive);
    // Each result is kept in its own variable. Joining the two calls with || would skip drawing
    // the second field whenever the first one changed.
    const bool early_changed = ui::drag_double("##early", early, 1.0, 10.0, 250.0, "%.0f ms", 80.0f).changed;
    row.after_item();
    caption(row, "Late");
    row.next(ui::kMinInteractive);
    const bool late_changed = ui::drag_double("##late", late, 1.0, 10.0, 250.0, "%.0f ms", 80.0f).changed;
    row.after_item();
    // Early and late are stored as one window, so both are passed even when only one moved.
    if (early_changed || late_changed) set_game_timing(s, early, late);
    // Looked up after the edit, so the button appears in the same frame as the game's first own
    // window. A game without an entry has nothing to reset.
    if (s.windows.count(s.game) != 0) {
        row.next(ui::kMinInteractive);
        if (ui::plain_button("Reset timing").clicked) reset_game_timing(s);
    }
    row.end();
}

void controls_card(AppState& state, const PageEnv& env, const ui::Palette& p)
{
    ui::Card card("controls");
    // Closer rows for this card only. The matching pop is at the end of the function, so an early
    // return in between would leave the style pushed.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 8.0f));
    chart_row(state, env);
    chart_options_row(state, env);
    timing_row(state.settings);
    // Drawn after timing_row, so the note matches a game picked in this frame.
    ui::semibold_text(game_note(state.settings.game));
    if (state.chart_error) {
        // A wrap position of 0 wraps at the right edge of the window's content.
        ImGui::PushTextWrapPos(0.0f);
        ui::colored_label(fmt::format("{} Check the difficulty or try a different chart.", *state.chart_error), p.bad);
        ImGui::PopTextWrapPos();
    }
    ImGui::PopStyleVar();
}

void cause_rows(std::string_view title, std::span<const std::string_view> labels, std::span<const size_t> counts,
                const ui::Palette& p)
{
    // Rows 44 px apart, as the cards' shared height counts them, whatever the page's spacing.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 8.0f));
    {
        ui::ScopedFont font(ui::semibold_font(16.0f));
        ImGui::TextUnformatted(title.data(), title.data() + title.size());
    }
    bool any = false;
    const ui::FontSpec count_font = ui::semibold_font(15.0f);
    // The two spans run in parallel: counts needs at least as many entries as labels.
    for (size_t i = 0; i < labels.size(); ++i) {
        // Causes that did not occur get no row. cause_entries counts by the same rule, which is
        // what makes the shared card height fit.
        if (counts[i] == 0) continue;
        any = true;
        CentredRow row(36.0f);
        row.next(ImGui::GetFontSize());
        ImGui::PushStyleColor(ImGuiCol_Text, p.text_muted.vec4());
        ImGui::TextUnformatted(labels[i].data(), labels[i].data() + labels[i].size());
        ImGui::PopStyleColor();
        const std::string count = fmt::format("{}", counts[i]);
        // Right-aligned by its measured width: with the row ending at 300, a 20 px wide count
        // starts at 280. The font measured here must be the one pushed below.
        row.at(row.right() - ui::text_size(count_font, count).x, count_font.size_px);
        ui::ScopedFont font(count_font);
        ImGui::TextUnformatted(count.c_str());
        row.end();
    }
    if (!any) ui::colored_label("None detected", p.good);
    ImGui::PopStyleVar();
}

// Returns the card's height.
float cause_card(std::string_view id, std::string_view title, std::span<const std::string_view> labels,
                 std::span<const size_t> counts, float width, float height, const ui::Palette& p)
{
    {
        // The card closes at the end of this inner scope, so that the size read afterwards is the
        // card's and not that of its last row.
        ui::Card card(id, ui::card_frame(), width, height);
        cause_rows(title, labels, counts, p);
    }
    return ImGui::GetItemRectSize().y;
}

// A row's text on one line, cut with an ellipsis when it does not fit; the whole text on hover.
void one_line(std::string_view text, ui::Color color)
{
    const ImVec2 at = ImGui::GetCursorScreenPos();
    const float right = at.x + ImGui::GetContentRegionAvail().x;
    const float h = ImGui::GetFontSize();
    const ImVec2 size(std::max(right - at.x, 1.0f), kListRow);
    // Claims the whole row as one item, at least 1 px wide. RenderTextEllipsis only draws and adds
    // no item, so both the layout and the hover area come from this one.
    ImGui::Dummy(size);
    // A 14 px font starts 9 px below the top of the 32 px row.
    const ImVec2 text_min(at.x, at.y + (kListRow - h) / 2.0f);
    const ImVec2 text_max(right, text_min.y + h);
    ImGui::PushStyleColor(ImGuiCol_Text, color.vec4());
    // The text is passed with its end pointer, as a string_view need not be null-terminated.
    ImGui::RenderTextEllipsis(ImGui::GetWindowDrawList(), text_min, text_max, right, right, text.data(),
                              text.data() + text.size(), nullptr);
    ImGui::PopStyleColor();
    ui::hover_text(text);
}

// Rows of 32 px in a list that builds only the visible ones; `row` draws one and returns a time to
// jump to when its button was clicked.
template <typename Row>
void time_list(const char* id, size_t count, float max_height, Row row, AppState& state)
{
    // Three rows take 96 px. Ten would need 320, so the mistakes list stays at its 213 px limit
    // and scrolls.
    const float height = std::min(static_cast<float>(count) * kListRow, max_height);
    // A click is only remembered while the rows are drawn. The jump changes the page and the
    // timeline, so it waits until the child window has ended.
    std::optional<double> jump;
    if (ImGui::BeginChild(id, ImVec2(0.0f, height), false)) {
        // Without vertical spacing the distance between rows is exactly the kListRow given to the
        // clipper. A gap would put its scroll positions out of step with the rows.
        ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 0.0f));
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(count), kListRow);
        while (clipper.Step()) {
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                // Two rows can show the same time and so have the same button text; the index
                // keeps their widget IDs apart.
                ImGui::PushID(i);
                if (const auto t = row(static_cast<size_t>(i))) jump = t;
                ImGui::PopID();
            }
        }
        ImGui::PopStyleVar();
    }
    // ImGui requires EndChild even when BeginChild returned false.
    ImGui::EndChild();
    if (jump) jump_to_timeline(state, *jump);
}

// The width of a list's time buttons: the wider of its first and last times, as both lists run in
// time order, so that what follows the buttons starts at one x on every row.
float time_column_width(double first_s, double last_s)
{
    // Has to match the font plain_button draws with, since the text is only measured here.
    const ui::FontSpec font = ui::semibold_font(14.0f);
    // For times from 9.5 s to 123.25 s the last text is the wider one and sets the column.
    const float text = std::max(ui::text_size(font, time_button_text(first_s)).x,
                                ui::text_size(font, time_button_text(last_s)).x);
    return text + 2.0f * kButtonPadding;
}

// The time button of a list row, leaving the cursor after the time column; true when clicked.
bool time_button(double t_s, float column_width)
{
    const std::string text = time_button_text(t_s);
    const bool clicked = ui::plain_button(text).clicked;
    const float column_end = ImGui::GetItemRectMin().x + column_width + ImGui::GetStyle().ItemSpacing.x;
    ImGui::SameLine();
    const ImVec2 at = ImGui::GetCursorScreenPos();
    // The column end is counted from the button's left edge. Taking the larger x keeps the
    // following text clear of a button that is wider than the column.
    ImGui::SetCursorScreenPos(ImVec2(std::max(at.x, column_end), at.y));
    return clicked;
}

void mistakes_list(AppState& state, const SongCheckResult& result)
{
    ui::Card card("mistakes");
    ui::section_heading(ui::IconKind::Pennant, fmt::format("Possible mistakes ({})", result.mistakes.size()));
    ImGui::PushTextWrapPos(0.0f);
    ImGui::TextUnformatted(
        "These strokes are included in the counts above. Check your lane bindings if the same pad keeps appearing.");
    ImGui::PopTextWrapPos();
    const ui::Palette& p = ui::ui_palette();
    // A hit index past the end gives time 0, as mistake_row_text gives an empty name for it.
    auto time_of = [&](const PossibleMistake& m) {
        return m.hit < result.analysis.hits.size() ? result.analysis.hits[m.hit].t_ms / 1000.0 : 0.0;
    };
    const float column = time_column_width(time_of(result.mistakes.front()), time_of(result.mistakes.back()));
    time_list(
        "mistake list", result.mistakes.size(), kMistakeListMax,
        [&](size_t i) -> std::optional<double> {
            const PossibleMistake& m = result.mistakes[i];
            const double t_s = time_of(m);
            const bool clicked = time_button(t_s, column);
            one_line(mistake_row_text(m, result.analysis, state.settings), p.text);
            // The click is returned last, so that the row's text is still drawn in the frame of
            // the click.
            return clicked ? std::optional(t_s) : std::nullopt;
        },
        state);
}

void misses_list(AppState& state, const SongCheckResult& result)
{
    ui::Card card("misses");
    ui::section_heading(ui::IconKind::Clock, "Review missed notes");
    ui::semibold_text("Select a timestamp to inspect the hit on the timeline.");
    const ui::Palette& p = ui::ui_palette();
    // Misses are stored in chart time, so the column is measured with the same offset that the
    // rows add.
    const float column = time_column_width(miss_take_time_s(result.misses.front(), result.offset_ms),
                                           miss_take_time_s(result.misses.back(), result.offset_ms));
    // The causes line up after the widest lane name.
    float lane_column = 0.0f;
    // Measures the names of all lanes, not just those in the list, so the causes keep their place
    // while scrolling and from one result to the next.
    for (int l = 0; l < kLaneCount; ++l) {
        const std::string_view name = lane_display(static_cast<Lane>(l));
        lane_column = std::max(lane_column, ImGui::CalcTextSize(name.data(), name.data() + name.size()).x);
    }
    time_list(
        "miss list", result.misses.size(), kMissListMax,
        [&](size_t i) -> std::optional<double> {
            const MissRecord& m = result.misses[i];
            const double t_s = miss_take_time_s(m, result.offset_ms);
            const bool clicked = time_button(t_s, column);
            const std::string_view lane = lane_display(m.note.lane);
            const float h = ImGui::GetFontSize();
            const ImVec2 at = ImGui::GetCursorScreenPos();
            // The lane name is a plain label one font line high, so it is lowered to the row's
            // middle by hand.
            ImGui::SetCursorScreenPos(ImVec2(at.x, at.y + (kListRow - h) / 2.0f));
            ui::colored_label(lane, ui::lane_color(m.note.lane, p.dark));
            ImGui::SameLine();
            const float cause_x = at.x + lane_column + ImGui::GetStyle().ItemSpacing.x;
            // Goes back to the row's top, because one_line centres its own text within kListRow;
            // starting from the lowered position would put the cause too low.
            ImGui::SetCursorScreenPos(ImVec2(std::max(ImGui::GetCursorScreenPos().x, cause_x), at.y));
            one_line(miss_cause_text(m, state.settings), p.text);
            return clicked ? std::optional(t_s) : std::nullopt;
        },
        state);
}

void result_sections(AppState& state, const ReviewSummary* summary, const SongCheckResult& result,
                     const ui::Palette& p)
{
    ui::stat_tiles(stat_tiles_of(song_check_tiles(result), p));

    {
        CentredRow row(ui::kMinInteractive);
        row.next(kCaptionSize);
        ui::semibold_text_sized(aligned_caption(result));
        row.after_item();
        row.next(ui::kMinInteractive);
        // Unlike jump_to_timeline, this keeps the timeline's current start and zoom.
        if (ui::plain_button("View timeline").clicked) {
            state.timeline.results_view = ResultsView::Timeline;
            state.page = kResultsPage;
        }
        row.end();
    }
    for (std::string_view warning : song_check_warnings(result, state.chart && state.chart->five_lane))
        ui::colored_label(warning, p.warning);

    // Without a summary the counts stay zero, and both cards then read "None detected".
    std::array<size_t, kMissCauseLabels.size()> misses{};
    std::array<size_t, kExtraCauseLabels.size()> extras{};
    if (summary) {
        misses = summary->miss_causes;
        extras = summary->extra_causes;
    }
    cause_cards(misses, extras, p);

    // Both lists read front() and back() to size their time column, so they must not be called
    // with an empty vector.
    if (!result.mistakes.empty()) mistakes_list(state, result);
    if (!result.misses.empty()) misses_list(state, result);
}

}  // namespace

std::array<float, 2> cause_cards(const std::array<size_t, kMissCauseLabels.size()>& misses,
                                 const std::array<size_t, kExtraCauseLabels.size()>& extras, const ui::Palette& p)
{
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // Rounded down to whole pixels: 1001 px with a gap of 8 gives two cards of 496.
    const float width = std::floor((ImGui::GetContentRegionAvail().x - gap) / 2.0f);
    const ui::Margin margin = ui::card_frame().margin;
    const float content = cause_card_height(cause_entries(misses), cause_entries(extras));
    // cause_card_height covers the content alone, so the frame's margins are added to get the
    // outer height.
    const float card_height = content + margin.top + margin.bottom;
    const ImVec2 at = ImGui::GetCursorScreenPos();
    std::array<float, 2> heights{};
    heights[0] = cause_card("missed causes", "Missed notes", kMissCauseLabels, misses, width, card_height, p);
    // Remembers where the first card ended before the cursor goes back up for the second. The
    // larger of the two ends then places whatever follows below both cards.
    const float below = ImGui::GetCursorScreenPos().y;
    ImGui::SetCursorScreenPos(ImVec2(at.x + width + gap, at.y));
    heights[1] = cause_card("extra causes", "Extra hits", kExtraCauseLabels, extras, width, card_height, p);
    ImGui::SetCursorScreenPos(ImVec2(at.x, std::max(below, ImGui::GetCursorScreenPos().y)));
    return heights;
}

void song_check_page(AppState& state, const PageEnv& env)
{
    const ui::Palette& p = ui::ui_palette();
    // Drawn before any of the early returns, as it holds the controls that load a chart. Its edits
    // already count for the rest of this frame, so removing the chart here leads to the hint
    // below.
    controls_card(state, env, p);
    if (!state.recording) {
        page_empty_state(state, env, ui::IconKind::RecordDot, "Add your performance",
                         "Start recording before the song begins, or open a saved recording of the same song.");
        return;
    }
    if (!state.chart) {
        // A chart that failed to load has its message in the controls card, so the hint is left
        // out then.
        if (!state.chart_error)
            ImGui::TextUnformatted("Load the matching chart to align your recording and review missed notes.");
        return;
    }

    // Declared at this level because summary may point into it for the rest of the page.
    std::optional<ReviewSummary> scratch;
    const ReviewSummary* summary = review_summary(state, scratch);
    // Without a summary the length is worked out from the recording's hits on the spot.
    const double take_length =
        summary ? summary->take_length_ms : take_length_ms(*state.recording, hits_of_recording(*state.recording));
    const SongCheckResult* result = computed_song_check(state);
    if (take_length > 0.0) {
        ui::CardFrame frame = ui::card_frame();
        frame.margin = ui::Margin{16.0f, 11.0f, 16.0f, 11.0f};
        // The editor only records what was asked for. The outcome is applied after the card has
        // closed and the editor has finished reading the result.
        RangeOutcome outcome;
        {
            ui::Card card("song range", frame);
            draw_range_editor(state, p, shown_range(result, state.song_range, take_length), result, take_length,
                              outcome);
        }
        apply_range_outcome(state, outcome);
    }

    // Two layers again: empty means there is no check to show, while an error is a check that
    // failed and is shown as text. The state is read afresh here instead of using the pointer
    // taken before the range was applied.
    if (!state.song_check) return;
    if (!state.song_check->ok()) {
        ImGui::PushTextWrapPos(0.0f);
        ui::colored_label(state.song_check->error(), p.warning);
        ImGui::PopTextWrapPos();
        return;
    }
    result_sections(state, summary, state.song_check->value(), p);
}

}  // namespace stickwise
