// The Live monitor page: the MIDI input and thru card, the drawn kit and the MIDI activity.
#include "app/live/live_page.h"

#include <algorithm>
#include <string>

#include <imgui.h>
#include <imgui_internal.h>

#include "app/live/kit/draw_kit.h"
#include "app/live/live_actions.h"
#include "app/live/live_texts.h"
#include "app/live/midi_input_picker.h"
#include "app/live/row_layout.h"
#include "app/shell/menus.h"
#include "design/card.h"
#include "design/controls.h"
#include "design/text.h"
#include "design/widgets.h"
#include "platform/frame.h"

namespace stickwise {

namespace {

using ui::ButtonKind;
using ui::IconKind;

// Builds the page from top to bottom in each frame: the input card or the demo's replay card, then
// the kit, then the activity. Rows run from left to right through RowLayout, and their last
// control is pushed to the right edge by its measured width. Clicks change AppState at once, so
// whatever is drawn later in the same frame already reads the new state.
constexpr float kRowHeight = 36.0f;
constexpr float kNarrowCardWidth = 750.0f;
constexpr float kMessageListMaxHeight = 255.0f;
constexpr float kMinColumnWidth = 57.0f;
constexpr float kSegmentedWidth = 204.0f;
constexpr const char* kPowerOnHint =
    "Power on your module, plug it in and refresh the MIDI ports. You can also try the demo.";

ui::CardFrame card_with_margins(float top_bottom)
{
    ui::CardFrame frame = ui::card_frame();
    frame.margin = {18.0f, top_bottom, 18.0f, top_bottom};
    return frame;
}

ui::Color tone_color(const ui::Palette& p, const ToneText& t)
{
    switch (t.tone) {
    case Tone::Text: return p.text;
    case Tone::Muted: return p.text_muted;
    case Tone::Warning: return p.warning;
    case Tone::Bad: return p.bad;
    // A Lane tone may come without a lane and then looks muted.
    case Tone::Lane: return t.lane ? ui::lane_color(*t.lane, p.dark) : p.text_muted;
    }
    return p.text;
}

float button_width(std::string_view label)
{
    // Measures the visible part alone, as ImGui hides what follows `##`. A label without it is
    // kept whole, because find returns npos, and one such as "##clear" leaves nothing, which gives
    // the width of a button with just an icon.
    const std::string_view shown = label.substr(0, label.find("##"));
    return ui::icon_button_size(ui::text_size(ui::semibold_font(14.0f), shown).x, !shown.empty()).x;
}

// The ascent of the toolkit's current font at its current size.
float font_ascent()
{
    // ImFont stores its ascent for the size the font was loaded at, so it is scaled: an ascent of
    // 12 at size 16 becomes 6 at size 8.
    const ImFont* font = ImGui::GetFont();
    return font->Ascent * ImGui::GetFontSize() / font->FontSize;
}

void tone_label(const ui::Palette& p, const ToneText& t)
{
    ui::colored_label(t.text, tone_color(p, t));
}

}  // namespace

void live_page(AppState& state, const PageEnv& env)
{
    // The replay row dereferences both the replay and the recording, so both are tested before its
    // card is drawn. A replay without a recording gets no card at the top.
    if (!state.replay) {
        midi_input_card(state, env);
    } else if (state.recording) {
        demo_replay_card(state, env);
    }
    draw_kit(state, env);
    activity_card(state, env);
}

void midi_input_card(AppState& state, const PageEnv& env)
{
    ui::Card card("midi-input", card_with_margins(14.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {12.0f, 5.0f});
    midi_input_row(state, env);
    // Waits for a pending scan to end, since that scan may still find ports.
    if (!state.port_scan && state.input_ports.empty()) ui::weak_label(kPowerOnHint);
    // Balances the push above. ImGui's style stack outlives this function, so a return in between
    // would carry the spacing into later widgets.
    ImGui::PopStyleVar();
}

void midi_input_row(AppState& state, const PageEnv& env)
{
    // Read before the first item, while the whole row is still free. The picker and the thru
    // button both take their form from it; 749 px counts as narrow, 750 does not.
    const float width = ImGui::GetContentRegionAvail().x;
    const bool narrow = width < kNarrowCardWidth;
    RowLayout row(kRowHeight);
    ui::semibold_text("MIDI input");
    row.next();
    midi_input_picker(can_pick_input(state), midi_picker_width(width, narrow), state.port_scan.has_value(),
                      state.settings.midi_in, state.input_ports, kRowHeight);
    row.next();
    if (ui::icon_button(IconKind::Reset, "##refresh", ButtonKind::Secondary, can_refresh_ports(state)).clicked) {
        refresh_midi_ports(state, env);
    }
    ui::hover_text("Refresh MIDI ports");
    row.next();
    if (state.midi) {
        if (ui::icon_button(IconKind::Unplug, "Disconnect", ButtonKind::Secondary, can_disconnect(state)).clicked) {
            disconnect_input(state);
        }
        ui::hover_text("Disconnect the MIDI input after recording");
    } else {
        if (ui::icon_button(IconKind::Plug, "Connect", ButtonKind::Primary, can_connect(state)).clicked) {
            connect_selected_input(state, env);
        }
        ui::hover_text("Connect to the selected input");
    }
    row.next();
    // Drawn after the connect and disconnect buttons, so a click on either already enables or
    // disables this one in the same frame.
    thru_button(state, narrow, row.right());
    row.end();
}

void thru_button(AppState& state, bool narrow, float right)
{
    const std::string& thru = state.settings.midi_thru;
    // ImGui derives the ID from the part starting at `###`, so the button keeps its identity when
    // the visible text changes with the width or the chosen port.
    const std::string label = std::string(thru_button_label(narrow, thru)) + "###thru";
    // Aligned to the right edge, but not moved back over earlier controls: with the edge at 700
    // and a width of 120 it starts at 580, or at 610 if the row has already come that far.
    ImGui::SetCursorScreenPos({std::max(right - button_width(label), ImGui::GetCursorScreenPos().x),
                               ImGui::GetCursorScreenPos().y});
    const bool connected = state.midi.has_value();
    const ui::Response r =
        ui::icon_button(IconKind::Sliders, label, thru.empty() ? ButtonKind::Secondary : ButtonKind::Tinted, !connected);
    ui::hover_text(thru_button_hover(connected, thru));
    menu_below_last_item("thru", r.clicked, kThruMenuWidth,
                         [&] { thru_menu(state.settings, state.output_ports); });
}

void demo_replay_card(AppState& state, const PageEnv& env)
{
    ui::Card card("demo-replay", card_with_margins(18.0f));
    demo_replay_row(state, env);
}

void demo_replay_row(AppState& state, const PageEnv& env)
{
    const ui::Palette& p = ui::ui_palette();
    ReplayCursor& cursor = *state.replay;
    const Recording& take = *state.recording;
    RowLayout row(kRowHeight);

    const ReplayState playing = replay_state(cursor, take);
    const std::string label = std::string(replay_control_label(playing)) + "###play";
    const IconKind icon = playing == ReplayState::Running ? IconKind::Pause : IconKind::Play;
    if (ui::icon_button(icon, label, ButtonKind::Tinted).clicked) {
        press_replay_control(cursor, state.live, take, env.now);
        // The label and icon were chosen before the press, so another frame is needed to show the
        // new state.
        platform::request_repaint();
    }
    row.next();
    row.text(ui::semibold_font(15.0f), p.text, "TD-17 demo");

    const double position = replay_position_ms(cursor, env.now);
    const double length = replay_length_ms(take);
    // Leaves 284 px for the time and the results button, but keeps a bar of at least 60: 800 px of
    // free width gives 516, 300 px would give 16 and is raised to 60.
    const float bar_w = std::max(row.right() - row.x() - 284.0f, 60.0f);
    // Centres the 6 px bar in the row; a row height of 36 puts it 15 px down.
    const float bar_y = row.top() + (row.height() - 6.0f) * 0.5f;
    ImDrawList* dl = ImGui::GetWindowDrawList();
    const ImVec2 bar_min{row.x(), bar_y};
    dl->AddRectFilled(bar_min, {bar_min.x + bar_w, bar_y + 6.0f}, p.border_strong, 3.0f);
    const float done_w = bar_w * replay_progress(position, length);
    if (done_w > 0.0f) dl->AddRectFilled(bar_min, {bar_min.x + done_w, bar_y + 6.0f}, p.accent, 3.0f);
    // Shapes on the draw list do not move ImGui's cursor, so the row has to be told where the bar
    // ends.
    row.at(bar_min.x + bar_w + ImGui::GetStyle().ItemSpacing.x);

    ui::semibold_text_sized(replay_time_text(position, length));
    row.next();
    view_results_button(state, row.right());
    row.end();
}

void view_results_button(AppState& state, float right)
{
    constexpr std::string_view kLabel = "View results";
    ImGui::SetCursorScreenPos({std::max(right - button_width(kLabel), ImGui::GetCursorScreenPos().x),
                               ImGui::GetCursorScreenPos().y});
    // The click changes the page and nothing else; the replay stays in the state.
    if (ui::icon_button(IconKind::BarChart, kLabel, ButtonKind::Primary).clicked) state.page = kResultsPage;
}

void activity_card(AppState& state, const PageEnv& env)
{
    ui::Card card("activity", card_with_margins(14.0f));
    activity_header(state);
    ui::divider();
    const LiveMonitor& live = state.live;
    // Messages chosen with none kept falls through to the notes. Input made up of Cc messages
    // alone leaves `notes` empty, so the Notes view then shows the hint although messages are
    // kept.
    if (live.show_messages && !live.recent_messages.empty()) {
        message_list(state, env);
    } else if (!live.notes.empty()) {
        notes_table_area(state);
    } else {
        activity_empty_hint(state);
    }
}

void activity_header(AppState& state)
{
    RowLayout row(38.0f);
    ui::section_heading(IconKind::Lines, "MIDI activity");
    row.next();
    activity_header_controls(state.live, row.right());
    row.end();
}

void activity_header_controls(LiveMonitor& live, float right)
{
    const float gap = ImGui::GetStyle().ItemSpacing.x;
    // The empty label stands for "##clear", which has no visible text either.
    const float clear_w = button_width("");
    // With the edge at 1000, a 36 px clear button and a 12 px gap, the pair starts at 1000 - 36 -
    // 12 - 204 = 748. In a tight row it starts at the cursor and runs past the edge instead of
    // covering the heading.
    const float left = std::max(right - clear_w - gap - kSegmentedWidth, ImGui::GetCursorScreenPos().x);
    const float top = ImGui::GetCursorScreenPos().y;
    ImGui::SetCursorScreenPos({left, top});
    ui::segmented_control(live.show_messages, {{{IconKind::Grid, "Notes"}, {IconKind::Lines, "Messages"}}},
                          kSegmentedWidth);
    ImGui::SameLine();
    // Uses the same gap as the sum for `left`, so the clear button ends exactly at the right edge
    // when there is room.
    ImGui::SetCursorScreenPos({left + kSegmentedWidth + gap, top});
    // Testing the messages is enough: note_live_hit adds a message for a Note On it counts, and
    // its trimming does not empty the list.
    if (ui::icon_button(IconKind::Trash, "##clear", ButtonKind::Secondary, !live.recent_messages.empty()).clicked) {
        clear_live(live);
    }
    ui::hover_text("Clear live counts and messages. Recordings are kept.");
}

void notes_table_area(const AppState& state)
{
    notes_table(state);
}

void notes_table(const AppState& state)
{
    const ui::Palette& p = ui::ui_palette();
    const LiveMonitor& live = state.live;
    const Settings& settings = state.settings;
    constexpr ImGuiTableFlags kFlags = ImGuiTableFlags_SizingFixedFit | ImGuiTableFlags_NoHostExtendX;
    // EndTable may be called only after BeginTable has returned true, hence the plain return.
    if (!ImGui::BeginTable("notes", 6, kFlags)) return;
    constexpr const char* kCaptions[] = {"Note", "Pad / zone", "Lane in game", "Velocity", "Hits", "Previous gap"};
    ImGui::TableNextRow();
    // The internal window gives access to CursorMaxPos, from which ImGui's tables take the content
    // width of a cell.
    ImGuiWindow* window = ImGui::GetCurrentWindow();
    for (const char* caption : kCaptions) {
        ImGui::TableNextColumn();
        const float left = ImGui::GetCursorScreenPos().x;
        ui::semibold_text(caption);
        // Columns fit their content, but never narrower than this.
        window->DC.CursorMaxPos.x = std::max(window->DC.CursorMaxPos.x, left + kMinColumnWidth);
    }

    ImGuiListClipper clipper;
    // Submits just the rows in view. With no height given, the clipper measures the first row, so
    // rows should be equally tall.
    clipper.Begin(static_cast<int>(live.piece_order.size()));
    while (clipper.Step()) {
        for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
            const uint8_t note = live.piece_order[static_cast<std::size_t>(i)];
            ImGui::TableNextRow();
            const auto found = live.notes.find(note);
            // The row has already begun, so a note without counts leaves it blank and the
            // clipper's row count still holds.
            if (found == live.notes.end()) continue;
            const NoteLiveStats& stats = found->second;
            ImGui::TableNextColumn();
            {
                // Taken before the monospace font is pushed, because font_ascent reads the current
                // font. Ascents of 13 and 11 would move the number down by 2 px.
                const float body_ascent = font_ascent();
                ui::ScopedFont mono(ui::monospace_font(13.0f));
                // On the row's baseline, not its top: the smaller face would sit higher.
                ImGui::SetCursorPosY(ImGui::GetCursorPosY() + std::max(0.0f, body_ascent - font_ascent()));
                const std::string number = std::to_string(note);
                ImGui::TextUnformatted(number.c_str());
            }
            ImGui::TableNextColumn();
            const std::string name = note_display_name(settings, note);
            ImGui::TextUnformatted(name.data(), name.data() + name.size());
            ImGui::TableNextColumn();
            tone_label(p, lane_cell(settings, note));
            ImGui::TableNextColumn();
            tone_label(p, velocity_cell(settings, note, stats.velocity));
            ImGui::TableNextColumn();
            const std::string hits = std::to_string(stats.hits);
            ImGui::TextUnformatted(hits.data(), hits.data() + hits.size());
            ImGui::TableNextColumn();
            tone_label(p, gap_cell(stats.previous_gap_ms, settings.retrigger_ms));
        }
    }
    ImGui::EndTable();
}

void message_list(const AppState& state, const PageEnv& env)
{
    const ui::Palette& p = ui::ui_palette();
    const LiveMonitor& live = state.live;
    ui::ScopedFont mono(ui::monospace_font(13.0f));
    ImGui::PushStyleVar(ImGuiStyleVar_ItemSpacing, {ImGui::GetStyle().ItemSpacing.x, 4.0f});
    // Read after the font and spacing are pushed, so it is the monospace line height plus 4. The
    // list height and the clipper both depend on it.
    const float pitch = ImGui::GetTextLineHeightWithSpacing();
    // Shrinks to fit a short list: at a pitch of 17, five messages take 85 px, while a hundred
    // would take 1700 and are held to 255 with scrolling.
    const float height = std::min(kMessageListMaxHeight, static_cast<float>(live.recent_messages.size()) * pitch);
    if (ImGui::BeginChild("messages", {0.0f, height}, false, ImGuiWindowFlags_NoBackground)) {
        ImGuiListClipper clipper;
        // The fixed pitch spares the clipper a measurement but requires each message to stay on
        // one line.
        clipper.Begin(static_cast<int>(live.recent_messages.size()), pitch);
        while (clipper.Step()) {
            for (int i = clipper.DisplayStart; i < clipper.DisplayEnd; ++i) {
                const LiveMessage& message = live.recent_messages[static_cast<std::size_t>(i)];
                tone_label(p, activity_line(live, message, state.settings, env.now));
            }
        }
    }
    // Unlike EndTable, EndChild is due even when BeginChild returned false, so it stands outside
    // the condition.
    ImGui::EndChild();
    ImGui::PopStyleVar();
}

void activity_empty_hint(const AppState& state)
{
    // 4 px beyond the item gap below the divider; a spacer item would add a second gap.
    ImGui::SetCursorPosY(ImGui::GetCursorPosY() + 4.0f);
    ui::weak_label(activity_empty_text(state.midi.has_value() || state.replay.has_value()));
    // Moving the cursor alone reserves no space in ImGui; an item of 6 px does, and so leaves room
    // below the text.
    ImGui::Dummy({0.0f, 6.0f});
}

}  // namespace stickwise
