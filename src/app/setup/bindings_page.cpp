// The Bindings page: every note the kit sent, its lane, label and threshold.
#include "app/setup/bindings_page.h"

#include <algorithm>
#include <array>
#include <optional>

#include <fmt/format.h>
#include <imgui.h>
#include <imgui_internal.h>

#include "app/setup/bindings_rows.h"
#include "app/shell/empty_state.h"
#include "design/card.h"
#include "design/combo.h"
#include "design/controls.h"
#include "design/text.h"
#include "design/widgets.h"
#include "model/drum.h"

namespace stickwise {

namespace {

// Draws the page anew each frame from a snapshot: table_card asks bindings_view for the rows,
// bindings_grid measures and lays them out, and grid_row draws one note's cells. Edits go straight
// into the settings, either through a reference to the note's setup or through the functions of
// bindings_rows. The snapshot is not updated meanwhile, so a new lane shows in the following
// frame. A click on "×" changes nothing at once: the note is handed back through grid_row,
// bindings_grid and table_card, and bindings_page erases it when the table is done.
constexpr float kTableMargin = 14.0f;
// Floor for the measured columns: one that needs only 18 px still gets 22.
constexpr float kMinColumn = 22.0f;
// Split into half above and half below each row by the cell padding. Rows therefore repeat every
// 32 + 9 = 41 px, the figure that both the table height and the clipper use.
constexpr float kRowGap = 9.0f;
constexpr float kRowHeight = 32.0f;  // the label field, the tallest cell
// Used for the column's measured width and for the drag control itself, so the two agree.
constexpr float kThresholdDrag = 64.0f;

// The order is the display order, and the values index the headers and the measured widths. The
// loops in grid_layout run over ranges of it, so Hits and Median stay last before ForgetCol.
enum Column : int { NoteCol, NameCol, LaneCol, LabelCol, ThresholdCol, HitsCol, MedianCol, ForgetCol };

// Indexed by Column. ForgetCol has no entry and would read past the end, so code that walks the
// headers must leave it out.
constexpr std::array<const char*, 7> kHeaders = {"Note", "Pad / zone", "Game lane", "Your label", "Threshold",
                                                 "Hits", "Median"};

// The same fonts measure the texts in grid_layout and draw them in the cells; a size changed in
// only one place would make texts overrun their columns.
ui::FontSpec note_font() { return ui::monospace_font(14.0f); }
ui::FontSpec body_font() { return ui::regular_font(14.0f); }
ui::FontSpec caption_font() { return ui::semibold_font(13.0f); }

// The columns in use, packed to the front: only the first `count` entries count. In the narrow
// layout count is 6 and columns[5] holds ForgetCol, whose own value is 7, so a table index must
// not be used as a Column.
struct GridLayout {
    std::array<float, 8> widths{};
    std::array<int, 8> columns{};  // which column each table column shows
    int count = 0;
    float gap = 0.0f;
    // Column widths plus the gaps between them, compared with the available width to tell whether
    // the table scrolls sideways.
    float total = 0.0f;
};

// Column widths from every row's texts, not only the visible ones, so that nothing moves while scrolling.
GridLayout grid_layout(const BindingsView& view)
{
    GridLayout g;
    g.gap = view.wide ? 15.0f : 8.0f;
    const auto header = [](int col) { return ui::text_size(caption_font(), kHeaders[static_cast<size_t>(col)]).x; };
    // Indexed by Column, unlike the packed arrays in `g`; the last loop copies from one to the
    // other.
    std::array<float, 8> w{};
    for (int col = NoteCol; col <= MedianCol; ++col) w[static_cast<size_t>(col)] = header(col);
    const float check = ui::checkbox_size(0.0f, false).x;
    const float spacing = ImGui::GetStyle().ItemSpacing.x;
    // These widths repeat the ones given to the lane picker and the label field in the rows, so
    // each pair has to change together.
    w[LaneCol] = std::max(w[LaneCol], view.wide ? 165.0f : 146.0f);
    w[LabelCol] = std::max(w[LabelCol], view.wide ? 154.0f : 108.0f);
    // The cell shows a checkbox followed by either the drag control or the "Auto" caption, so the
    // column fits the wider of the two.
    w[ThresholdCol] = std::max({w[ThresholdCol], check + spacing + kThresholdDrag,
                                check + spacing + ui::text_size(caption_font(), view.auto_caption).x});
    // A small button: its text and 5 px each side, at least as wide as it is tall.
    w[ForgetCol] = std::max(ui::text_size(ui::regular_font(14.5f), "×").x + 10.0f, 24.0f);
    // One buffer for all numbers saves a string per row. Formatting appends to it, so it is
    // cleared before each number.
    fmt::memory_buffer digits;
    for (const BindingRow& row : view.rows) {
        digits.clear();
        fmt::format_to(std::back_inserter(digits), "{}", row.note);
        w[NoteCol] = std::max(w[NoteCol], ui::text_size(note_font(), {digits.data(), digits.size()}).x);
        w[NameCol] = std::max(w[NameCol], ui::text_size(body_font(), row.full_name).x);
        if (view.wide) {
            digits.clear();
            fmt::format_to(std::back_inserter(digits), "{}", row.hits);
            w[HitsCol] = std::max(w[HitsCol], ui::text_size(body_font(), {digits.data(), digits.size()}).x);
            w[MedianCol] = std::max(w[MedianCol], ui::text_size(body_font(), row.median_text).x);
        }
    }
    for (int col = NoteCol; col <= ForgetCol; ++col) {
        if (!view.wide && (col == HitsCol || col == MedianCol)) continue;
        g.columns[static_cast<size_t>(g.count)] = col;
        g.widths[static_cast<size_t>(g.count)] = std::max(w[static_cast<size_t>(col)], kMinColumn);
        g.total += g.widths[static_cast<size_t>(g.count)];
        ++g.count;
    }
    // One gap fewer than columns: 7 × 15 = 105 px in the wide layout, 5 × 8 = 40 px in the narrow
    // one.
    g.total += g.gap * static_cast<float>(g.count - 1);  // no padding outside the first and last
    return g;
}

// Starts the cell's line at the row's full height, so that the widgets after it centre on it.
void begin_cell_line()
{
    ImGui::Dummy({0.0f, kRowHeight});
    ImGui::SameLine(0.0f, 0.0f);
}

// A text centred on the row's height.
void cell_text(ui::FontSpec font, std::string_view text)
{
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    const ImVec2 pos = window->DC.CursorPos;
    const ImRect bb(pos, {pos.x + ui::text_size(font, text).x, pos.y + kRowHeight});
    // The space is reserved before the visibility test, so a clipped text still takes its place in
    // the layout. Registering it as an item also lets the caller ask whether it is hovered.
    ImGui::ItemSize(bb.GetSize());
    if (!ImGui::ItemAdd(bb, 0)) return;
    ui::draw_text_centered_y(window->DrawList, font, pos.x, bb.GetCenter().y, ui::ui_palette().text, text);
}

// Picking the lane a note already has changes nothing, because set_note_lane compares first, so
// the confirmation survives it.
void lane_picker(Settings& s, const BindingRow& row, bool wide)
{
    const ui::Palette& p = ui::ui_palette();
    const std::string_view shown = row.lane ? lane_display(*row.lane) : std::string_view("Unbound");
    const ui::Color color = row.lane ? ui::lane_color(*row.lane, p.dark) : p.text_muted;
    if (ui::ComboBox combo = ui::combo_box("lane", wide ? 165.0f : 146.0f, shown, color)) {
        if (ui::selectable_entry("Unbound", !row.lane)) set_note_lane(s, row.note, std::nullopt);
        for (int i = 0; i < kLaneCount; ++i) {
            const Lane lane = static_cast<Lane>(i);
            if (ui::selectable_entry(lane_display(lane), row.lane == lane, ui::lane_color(lane, p.dark)))
                set_note_lane(s, row.note, lane);
        }
    }
}

void threshold_cell(Settings& s, NoteSetup& setup, const BindingRow& row, const BindingsView& view)
{
    // The checkbox works on a copy, and set_own_threshold then changes the same setup that `setup`
    // refers to. The test below thus sees the new state at once: with a game threshold of 40,
    // ticking the box shows the drag control at 40 in the same frame.
    bool own = setup.vel_threshold.has_value();
    if (ui::checkbox(own, "##own").changed) set_own_threshold(s, row.note, own);
    ui::hover_text("Use a separate velocity threshold for this note");
    ImGui::SameLine();
    if (setup.vel_threshold)
        ui::drag_u8("threshold", *setup.vel_threshold, 0, 127, kThresholdDrag);
    else
        ui::semibold_text(view.auto_caption);
}

// One note's cells; returns the note when its "×" was clicked.
std::optional<uint8_t> grid_row(Settings& s, const BindingsView& view, const GridLayout& g, const BindingRow& row)
{
    std::optional<uint8_t> forget;
    // A reference into the settings, so the label and threshold controls edit the stored values
    // directly. The note must still be listed, as `at` throws otherwise; nothing may erase notes
    // while the rows are drawn.
    NoteSetup& setup = s.notes.at(row.note);
    fmt::memory_buffer digits;
    ImGui::TableNextRow(ImGuiTableRowFlags_None, kRowHeight);
    for (int i = 0; i < g.count; ++i) {
        ImGui::TableSetColumnIndex(i);
        begin_cell_line();
        switch (g.columns[static_cast<size_t>(i)]) {
        case NoteCol:
            // No clear is needed here, since the note is the row's first cell and the buffer is
            // still empty.
            fmt::format_to(std::back_inserter(digits), "{}", row.note);
            cell_text(note_font(), {digits.data(), digits.size()});
            break;
        case NameCol:
            cell_text(body_font(), row.full_name);
            // Tells the hits and the median also in the narrow layout, which has no columns for
            // them.
            if (ImGui::IsItemHovered()) ui::hover_text(pad_hover_text(row));
            break;
        case LaneCol: lane_picker(s, row, view.wide); break;
        case LabelCol: ui::text_field("label", setup.label, "Label", view.wide ? 154.0f : 108.0f, kRowHeight); break;
        case ThresholdCol: threshold_cell(s, setup, row, view); break;
        case HitsCol:
            digits.clear();
            fmt::format_to(std::back_inserter(digits), "{}", row.hits);
            cell_text(body_font(), {digits.data(), digits.size()});
            break;
        case MedianCol: cell_text(body_font(), row.median_text); break;
        case ForgetCol:
            // A note with hits in the current analysis gets an empty cell instead of the button.
            if (row.forgettable) {
                if (ui::small_button("×").clicked) forget = row.note;
                ui::hover_text("Forget this note");
            }
            break;
        default: break;
        }
    }
    return forget;
}

// Returns the note to forget, if any. Its height is worked out beforehand because a table that
// scrolls sideways is a child window, which without a given height would fill the rest of the
// region and push the divider and reset controls down.
std::optional<uint8_t> bindings_grid(Settings& s, const BindingsView& view)
{
    std::optional<uint8_t> forget;
    const GridLayout g = grid_layout(view);
    const float avail = ImGui::GetContentRegionAvail().x;
    const ImGuiStyle& style = ImGui::GetStyle();
    const float header_h = caption_font().size_px + kRowGap;
    // Ten rows take 10 × 41 = 410 px, below the header and above a possible scrollbar.
    const float rows_h = static_cast<float>(view.rows.size()) * (kRowHeight + kRowGap);
    const float scrollbar = g.total > avail ? style.ScrollbarSize : 0.0f;
    // Half the gap on each side of a cell makes a whole gap between neighbours. The outer padding
    // is switched off by the table flags, which matches the gaps counted in the layout's total.
    ImGui::PushStyleVar(ImGuiStyleVar_CellPadding, {g.gap * 0.5f, kRowGap * 0.5f});
    constexpr ImGuiTableFlags kFlags = ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_ScrollX |
                                       ImGuiTableFlags_NoSavedSettings | ImGuiTableFlags_NoPadOuterX;
    if (ImGui::BeginTable("##bindings_grid", g.count, kFlags, {0.0f, header_h + rows_h + scrollbar})) {
        for (int i = 0; i < g.count; ++i)
            ImGui::TableSetupColumn(nullptr, ImGuiTableColumnFlags_WidthFixed, g.widths[static_cast<size_t>(i)]);
        ImGui::TableNextRow();
        for (int i = 0; i < g.count; ++i) {
            const int col = g.columns[static_cast<size_t>(i)];
            if (col == ForgetCol) continue;
            ImGui::TableSetColumnIndex(i);
            ui::semibold_text(kHeaders[static_cast<size_t>(col)]);
        }
        // Only rows in view are submitted, which relies on all rows having the same height. This
        // is also why the widths can't be left to the table: it would know only the submitted
        // cells.
        ImGuiListClipper clipper;
        clipper.Begin(static_cast<int>(view.rows.size()), kRowHeight + kRowGap);
        while (clipper.Step()) {
            for (int r = clipper.DisplayStart; r < clipper.DisplayEnd; ++r) {
                const BindingRow& row = view.rows[static_cast<size_t>(r)];
                // Every row uses the same widget names, such as "lane" and "label". The note
                // number keeps their IDs apart and stays the same when a search moves the row.
                ImGui::PushID(row.note);
                if (auto f = grid_row(s, view, g, row)) forget = f;
                ImGui::PopID();
            }
        }
        ImGui::EndTable();
    }
    // Outside the `if`, since the style was pushed whether or not the table was begun.
    ImGui::PopStyleVar();
    return forget;
}

// Asks in two steps, with the flag in the application state carrying the question from frame to
// frame. The first click only raises the flag; the question replaces the button in the next frame.
void reset_lanes(AppState& state)
{
    if (!state.confirm_reset_lanes) {
        if (ui::plain_button("Reset lanes to defaults…").clicked) state.confirm_reset_lanes = true;
        return;
    }
    // The question centred on the line of the buttons after it.
    ImGui::Dummy({0.0f, ui::kIconButtonHeight});
    ImGui::SameLine(0.0f, 0.0f);
    // Lowers the text by half the height difference: with a 36 px button and 16 px text it would
    // be 10 px.
    ImGui::GetCurrentWindow()->DC.CurrLineTextBaseOffset = (ui::kIconButtonHeight - ImGui::GetFontSize()) * 0.5f;
    ImGui::TextUnformatted("Replace all lanes with standard guesses?");
    ImGui::SameLine();
    if (ui::icon_button(ui::IconKind::Reset, "Reset lanes", ui::ButtonKind::Danger).clicked) {
        // Covers every note in the settings, including those the current search hides.
        reset_lanes_to_defaults(state.settings);
        state.confirm_reset_lanes = false;
    }
    ImGui::SameLine();
    if (ui::plain_button("Cancel").clicked) state.confirm_reset_lanes = false;
}

// Runs before the table, so a search edited here filters the rows of the same frame. The chip is
// drawn before the checkbox and the lane pickers, so it follows their changes one frame later.
void header_card(AppState& state)
{
    Settings& s = state.settings;
    const ui::Palette& p = ui::ui_palette();
    const ui::Card card("bindings_header");
    ui::section_heading(ui::IconKind::List, "Game lanes");
    ImGui::SameLine();
    if (s.bindings_confirmed)
        ui::status_chip("Confirmed", p.good);
    else
        ui::status_chip("Review needed", p.warning);
    ui::weak_label(
        "Match each note to its lane in your game. Choose Unbound for unused zones. These changes only affect "
        "Stickwise.");
    ui::text_field("search", state.bindings_search, "Find a pad or MIDI note", 185.0f);
    if (!state.bindings_search.empty()) {
        ImGui::SameLine();
        if (ui::small_button("Clear").clicked) state.bindings_search.clear();
    }
    ImGui::SameLine();
    ui::checkbox(s.bindings_confirmed, "These lanes match my game");
    if (state.analysis) {
        ImGui::SameLine();
        if (ui::text_link("View results").clicked) state.page = kResultsPage;
    }
}

// Returns the note whose "×" was clicked.
std::optional<uint8_t> table_card(AppState& state)
{
    ui::CardFrame frame = ui::card_frame();
    frame.margin = {kTableMargin, kTableMargin, kTableMargin, kTableMargin};
    const ui::Card card("bindings_table", frame);
    // Asked for only after the card is open, when the available width is the one inside its
    // margins; that width decides between the wide and the narrow layout.
    const BindingsView view = bindings_view(state.settings, state.analysis.get(), state.bindings_search,
                                            ImGui::GetContentRegionAvail().x);
    // Only a search can lead here, because bindings_page handles an empty note list itself. The
    // reset controls are left out too.
    if (view.rows.empty()) {
        ui::weak_label("No matching notes. Try a different name or number.");
        return std::nullopt;
    }
    const std::optional<uint8_t> forget = bindings_grid(state.settings, view);
    ui::divider();
    ui::weak_label("Check a threshold to override the game setting for that note. Auto uses the value in Settings.");
    reset_lanes(state);
    return forget;
}

}  // namespace

void bindings_page(AppState& state, const PageEnv& env)
{
    if (state.settings.notes.empty()) {
        page_empty_state(state, env, ui::IconKind::List, "Map your drum pads",
                         "Connect your kit and hit each pad and rim, or open a recording. Each MIDI note will "
                         "appear here.");
        return;
    }
    header_card(state);
    // Erasing waits until the table is finished: grid_row holds a reference into the note's setup,
    // which would dangle if the note went while its cells are drawn.
    if (const std::optional<uint8_t> note = table_card(state)) forget_note(state.settings, state.live, *note);
}

}  // namespace stickwise
