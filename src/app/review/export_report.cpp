// The export actions: the texts are built fresh for each action and never kept.
#include "app/review/export_report.h"

#include <imgui.h>

#include "base/file_io.h"
#include "report/hits_csv.h"
#include "report/text_report.h"

namespace stickwise {
namespace {

// Carries out one export action: it builds the text from the state and the analysis and hands it
// to the desktop's clipboard or, by way of the save dialog, to a file. Both file exports go
// through save_text, which takes the text as a callback, and the two report actions share
// report_of, so clipboard and file get the same words. The song check is passed on only when it
// succeeded, otherwise as a null pointer.
const SongCheckResult* song_check_of(const AppState& state)
{
    return state.song_check && state.song_check->ok() ? &state.song_check->value() : nullptr;
}

std::string report_of(const AppState& state, const AnalysisResult& analysis)
{
    const SongCheckResult* check = song_check_of(state);
    std::optional<std::string_view> chart_name;
    // A loaded chart alone is not enough: its name goes into the report only together with a
    // successful song check.
    if (check && state.chart) chart_name = state.chart->name;
    const std::string_view device = state.recording ? std::string_view(state.recording->device) : std::string_view();
    return build_text_report(device, analysis, state.settings, chart_name, check, state.include_raw_hits);
}

void save_text(AppState& state, const ExportDesktop& desktop, const platform::FileFilter& filter,
               std::string_view proposed_name, const std::function<std::string()>& build)
{
    const auto chosen = desktop.save_dialog(filter, proposed_name);
    if (!chosen.ok()) {
        set_toast(state, "Export failed. " + chosen.error(), ToastKind::Error);
        return;
    }
    // An ok result without a path is a dialog closed without a choice. Returning here leaves the
    // last toast alone, and as `build` has not run yet, no text was made for nothing.
    if (!chosen.value()) return;
    const std::filesystem::path& path = *chosen.value();
    const auto written = write_file_atomic(path, build());
    if (!written.ok()) {
        set_toast(state, "Export failed. " + written.error(), ToastKind::Error);
        return;
    }
    set_toast(state, "Saved " + path.string(), ToastKind::Success);
}

}  // namespace

void copy_to_toolkit_clipboard(const std::string& text) { ImGui::SetClipboardText(text.c_str()); }

void export_report(AppState& state, const AnalysisResult& analysis, ExportAction action, const ExportDesktop& desktop)
{
    switch (action) {
        case ExportAction::SaveCsv:
            save_text(state, desktop, {"Report", {"csv"}}, "stickwise-hits.csv",
                      [&] { return export_csv(analysis, song_check_of(state)); });
            break;
        case ExportAction::CopyReport:
            desktop.set_clipboard(report_of(state, analysis));
            set_toast(state, "Report copied to clipboard.", ToastKind::Success);
            break;
        case ExportAction::SaveReport:
            save_text(state, desktop, {"Report", {"txt"}}, "stickwise-report.txt",
                      [&] { return report_of(state, analysis); });
            break;
    }
}

}  // namespace stickwise
