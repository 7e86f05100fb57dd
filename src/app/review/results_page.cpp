// The Results page: stat tiles, findings with their suggested fixes, and the timeline.
#include "app/review/results_page.h"

#include <string>

#include <fmt/format.h>
#include <imgui.h>

#include "app/results.h"
#include "app/review/results_texts.h"
#include "app/review/review_colors.h"
#include "app/review/row_layout.h"
#include "app/review/timeline/timeline.h"
#include "app/shell/empty_state.h"
#include "app/shell/menus.h"
#include "design/card.h"
#include "design/controls.h"
#include "design/style.h"
#include "design/text.h"
#include "design/widgets.h"

namespace stickwise {
namespace {

// Draws the Results page each frame: the stat tiles, the tabs row, the song check line, then
// either the timeline or the findings as cards. Navigation buttons just set `state.page`. The tabs
// row runs before the view is tested, so switching tabs takes effect in the same frame. Without a
// summary only the empty state is drawn, and everything after that check relies on
// `state.analysis` being there.
constexpr float kSegmentedWidth = 221.0f;
constexpr float kSegmentedHeight = 38.0f;
constexpr float kCaptionSize = 13.0f;

float icon_button_width(std::string_view label)
{
    // Measures a button without drawing it. tabs_row needs the widths beforehand, because it
    // places its two buttons from the right edge.
    return ui::icon_button_size(ui::text_size(ui::semibold_font(14.0f), label).x, !label.empty()).x;
}

void tabs_row(AppState& state, const PageEnv& env, const ReviewSummary& summary)
{
    CentredRow row(kSegmentedHeight);
    row.next(kSegmentedHeight);
    // The segmented control edits a bool, so the view is turned into one and back; false stands
    // for the first segment, Findings.
    bool timeline = state.timeline.results_view == ResultsView::Timeline;
    ui::segmented_control(timeline, {{{ui::IconKind::Grid, "Findings"}, {ui::IconKind::Waveform, "Timeline"}}},
                          kSegmentedWidth);
    state.timeline.results_view = timeline ? ResultsView::Timeline : ResultsView::Findings;
    row.after_item();

    const float export_w = icon_button_width("Export");
    const float song_w = icon_button_width("Song check");
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // The caption is what gives way in a narrow window; both buttons are drawn regardless.
    if (shows_doubles_caption(row.room())) {
        row.next(kCaptionSize);
        ui::semibold_text_sized(doubles_caption(summary.counts.possible_doubles));
    }
    // With the right edge at 1000, an Export button of 100, a gap of 8 and a Song check button of
    // 120, this one starts at 772 and Export at 900.
    row.at(row.right() - export_w - gap - song_w, ui::kIconButtonHeight);
    if (ui::icon_button(ui::IconKind::Notes, "Song check", ui::ButtonKind::Secondary).clicked)
        state.page = kSongCheckPage;
    row.at(row.right() - export_w, ui::kIconButtonHeight);
    const bool open_export = ui::icon_button(ui::IconKind::Export, "Export", ui::ButtonKind::Primary).clicked;
    // Has to follow the Export button directly, since the menu is placed by the last item drawn.
    // It is called in each frame and not just on the click, so that an open menu goes on being
    // drawn.
    menu_below_last_item("export", open_export, kExportMenuWidth, [&] { export_menu(state, env); });
    row.end();
}

// Tells three cases apart: no check draws nothing, a failed one draws only the warning, and a
// successful one draws the range, the mistakes if there are some, and the link to its page.
void song_check_line(AppState& state, const ui::Palette& p)
{
    if (!state.song_check) return;
    if (!state.song_check->ok()) {
        ui::colored_label("Song alignment failed. Showing the full recording.", p.warning);
        return;
    }
    const SongCheckResult& result = state.song_check->value();
    CentredRow row(ui::kMinInteractive);
    row.next(kCaptionSize);
    ui::semibold_text_sized(song_range_line(result));
    row.after_item();
    if (!result.mistakes.empty()) {
        row.next(ImGui::GetFontSize());
        ui::colored_label(mistakes_label(result.mistakes.size()), p.accent);
        row.after_item();
    }
    row.next(ui::kMinInteractive);
    if (ui::plain_button("Review in Song check").clicked) state.page = kSongCheckPage;
    row.end();
}

void findings_header(AppState& state)
{
    CentredRow row(ui::kMinInteractive);
    row.next(kCaptionSize);
    const std::string_view device = state.recording ? std::string_view(state.recording->device) : std::string_view();
    // The qualifier is needed: within the unnamed namespace the plain name finds the drawing
    // function that is being defined here, which hides the text function of the same name.
    ui::semibold_text_sized(stickwise::findings_header(device, state.analysis->findings.size()));
    row.after_item();
    if (!state.settings.bindings_confirmed) {
        row.next(ui::kMinInteractive);
        if (ui::plain_button("Review bindings").clicked) state.page = kBindingsPage;
        row.after_item();
    }
    // A threshold of exactly 0 counts as not set yet, and the link goes away once another value is
    // stored.
    if (state.settings.game_vel_threshold == 0) {
        row.next(ui::kMinInteractive);
        if (ui::plain_button("Set velocity threshold").clicked) state.page = kSettingsPage;
    }
    row.end();
}

void finding_card(const Finding& finding, size_t position, const ui::Palette& p)
{
    // The cards share the id "finding", so the position is pushed to keep their items distinct.
    ImGui::PushID(static_cast<int>(position));
    ui::Card card("finding");
    // Tightens only the vertical gaps within the card; the horizontal spacing is taken over from
    // the current style.
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, ImVec2(ImGui::GetStyle().ItemSpacing.x, 8.0f));
    const SeverityLook look = severity_look(finding.severity);
    {
        const ui::FontSpec title_font = ui::semibold_font(16.0f);
        CentredRow row(ui::kStatusChipHeight);
        row.next(ui::kStatusChipHeight);
        ui::status_chip(look.chip, tone_color(look.tone, p));
        row.after_item();
        row.next(title_font.size_px);
        // Lives until the block ends, so only the title gets the larger font and the detail text
        // below returns to the font in use before.
        ui::ScopedFont font(title_font);
        ImGui::TextUnformatted(finding.title.c_str());
        row.end();
    }
    ui::weak_label(finding.detail);
    if (!finding.fixes.empty()) {
        // ImGui shows only the part before "##", while the whole string makes up the id.
        const std::string id = fmt::format("Suggested fixes##fix{}", position);
        // ImGuiCond_Once applies the starting state a single time. Setting it in each frame would
        // undo the user's click on the header.
        ImGui::SetNextItemOpen(fixes_open_at_start(position, finding.severity), ImGuiCond_Once);
        bool open = false;
        {
            ui::ScopedFont font(ui::semibold_font(14.0f));
            ImGui::PushStyleColor(ImGuiCol_Text, p.accent.vec4());
            // With NoTreePushOnOpen an open node pushes nothing, so no TreePop is owed and the
            // indent below is made by hand.
            open = ImGui::TreeNodeEx(id.c_str(), ImGuiTreeNodeFlags_NoTreePushOnOpen | ImGuiTreeNodeFlags_SpanAvailWidth);
            ImGui::PopStyleColor();
        }
        if (open) {
            ImGui::Indent();
            // A wrap position of 0 wraps at the right edge of the content region; without it
            // TextUnformatted would run long fixes past the edge.
            ImGui::PushTextWrapPos(0.0f);
            for (const std::string& fix : finding.fixes) {
                const std::string line = fix_line(fix);
                ImGui::TextUnformatted(line.c_str());
            }
            ImGui::PopTextWrapPos();
            ImGui::Unindent();
        }
    }
    ImGui::PopStyleVar();
    ImGui::PopID();
}

}  // namespace

void results_page(AppState& state, const PageEnv& env)
{
    // Declared at page level because `summary` may point into it, and the pointer is used until
    // the page is done.
    std::optional<ReviewSummary> scratch;
    const ReviewSummary* summary = review_summary(state, scratch);
    if (!summary) {
        page_empty_state(state, env, ui::IconKind::BarChart, "No recording yet",
                         "Record a few strokes or open a saved recording to see issues and suggested fixes.");
        return;
    }
    const ui::Palette& p = ui::ui_palette();
    ui::stat_tiles(stat_tiles_of(results_tiles(summary->counts), p));
    tabs_row(state, env, *summary);
    song_check_line(state, p);

    if (state.timeline.results_view == ResultsView::Timeline) {
        ui::Card card("timeline");
        // Only borrows: the pointers refer to the state, the summary and the palette, so the
        // inputs are filled anew for each draw and not kept.
        TimelineInputs in;
        in.result = computed_song_check(state);
        in.analysis = state.analysis.get();
        in.summary = summary;
        in.settings = &state.settings;
        in.palette = &p;
        in.crosstalk = crosstalk_color(p.dark);
        draw_timeline(in, state.timeline);
        return;
    }
    findings_header(state);
    const std::vector<Finding>& findings = state.analysis->findings;
    // The index serves both as the card's id and as the rank that decides whether its fixes start
    // open.
    for (size_t i = 0; i < findings.size(); ++i) finding_card(findings[i], i, p);
}

}  // namespace stickwise
