// The Export menu's actions: the report to the clipboard or a file, the hits as CSV.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "analysis/analysis.h"
#include "app/app_state.h"
#include "platform/file_dialog.h"

namespace stickwise {

enum class ExportAction : uint8_t { CopyReport, SaveReport, SaveCsv };

// Puts the text on the system clipboard through the GUI toolkit; needs a current GUI context.
void copy_to_toolkit_clipboard(const std::string& text);

// What the export needs from the desktop.
struct ExportDesktop {
    platform::SaveDialog save_dialog = platform::save_file_dialog;
    std::function<void(const std::string&)> set_clipboard = copy_to_toolkit_clipboard;
};

// Runs one action on the state's take; `analysis` is the state's, which is the song check's own when
// the song check succeeded. The toast tells the outcome; a cancelled dialog changes nothing.
void export_report(AppState& state, const AnalysisResult& analysis, ExportAction action,
                   const ExportDesktop& desktop = {});

}  // namespace stickwise
