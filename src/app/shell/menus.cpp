// The thru and export menus and the helper that opens a pop-up below its button.
#include "app/shell/menus.h"

#include <algorithm>

#include <imgui.h>

#include "app/review/export_report.h"
#include "design/controls.h"
#include "design/icons.h"
#include "design/text.h"
#include "design/widgets.h"

namespace stickwise {

// Opens a pop-up under the item drawn just before it, so the call must directly follow its button,
// whose rectangle gives the position. The two menu bodies run on each frame the pop-up is open and
// write choices straight into the settings or the state. Thru entries are rebuilt on each call in
// the order of the ports, which lets an entry's index lead back to its port.
void menu_below_last_item(const char* id, bool open, float content_width, const std::function<void()>& body)
{
    const ImVec2 below = {ImGui::GetItemRectMin().x, ImGui::GetItemRectMax().y + 4.0f};
    if (open) ImGui::OpenPopup(id);
    // The padding counts on both sides: contents of 252 make a window of 268. On a display 1000
    // wide, x is then at most 1000 - 268 - 8 = 724.
    const float width = content_width + 2.0f * kMenuPadding;
    // Kept inside the window when the button sits near its right edge.
    const float x = std::max(std::min(below.x, ImGui::GetIO().DisplaySize.x - width - kMenuPadding), 0.0f);
    ImGui::SetNextWindowPos({x, below.y});
    ImGui::SetNextWindowSize({width, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {kMenuPadding, kMenuPadding});
    const bool shown = ImGui::BeginPopup(id);
    // Popped before the early return, so the style stack stays balanced when the pop-up is closed
    // too. EndPopup, in contrast, may run only after BeginPopup returned true.
    ImGui::PopStyleVar();
    if (!shown) return;
    body();
    ImGui::EndPopup();
}

std::vector<ThruEntry> thru_entries(std::string_view midi_thru, const std::vector<std::string>& output_ports)
{
    std::vector<ThruEntry> entries;
    entries.reserve(output_ports.size() + 1);
    entries.push_back({"Off", midi_thru.empty()});
    // The labels are views into `output_ports`, which must outlive the entries. The empty test
    // keeps a port with an empty name from being selected together with "Off".
    for (const std::string& port : output_ports) entries.push_back({port, !midi_thru.empty() && port == midi_thru});
    return entries;
}

void thru_menu(Settings& settings, const std::vector<std::string>& output_ports)
{
    {
        ui::ScopedFont font(ui::semibold_font(16.0f));
        ImGui::TextUnformatted("MIDI thru");
    }
    ui::weak_label("Forward hits to a virtual port while you play. Choose that port as your game’s input.");
    ui::divider();
    const std::vector<ThruEntry> entries = thru_entries(settings.midi_thru, output_ports);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The index as ID keeps two ports of the same name apart.
        ImGui::PushID(static_cast<int>(i));
        const bool chosen = ui::selectable_entry(entries[i].label, entries[i].selected);
        ImGui::PopID();
        // Entry 0 is "Off", so entry i stands for port i - 1.
        if (chosen) settings.midi_thru = i == 0 ? std::string() : output_ports[i - 1];
    }
}

void export_menu(AppState& state, const PageEnv& env)
{
    ui::semibold_text("Text report");
    ui::checkbox(state.include_raw_hits, "Include raw hits");
    ui::divider();
    struct Entry {
        ui::IconKind icon;
        std::string_view label;
        ExportAction action;
    };
    constexpr Entry kEntries[] = {
        {ui::IconKind::Copy, "Copy report", ExportAction::CopyReport},
        {ui::IconKind::Download, "Save report (.txt)", ExportAction::SaveReport},
        {ui::IconKind::Export, "Export hits (.csv)", ExportAction::SaveCsv},
    };
    for (const Entry& e : kEntries) {
        if (!ui::icon_button(e.icon, e.label, ui::ButtonKind::Secondary).clicked) continue;
        // Without an analysis the click still closes the menu, and nothing is exported.
        ImGui::CloseCurrentPopup();
        // The analysis is held while the export runs, whatever the dialog lets happen meanwhile.
        if (const std::shared_ptr<const AnalysisResult> analysis = state.analysis) {
            export_report(state, *analysis, e.action, env.services->export_desktop);
        }
    }
}

}  // namespace stickwise
