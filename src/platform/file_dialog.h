// Native open and save dialogs, run as a helper program (zenity, else kdialog); they block the caller.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/result.h"

namespace stickwise::platform {

// One named filter: "Stickwise recording" with {"json"}.
struct FileFilter {
    std::string name;
    std::vector<std::string> extensions;  // without the dot
};

enum class DialogTool { Zenity, Kdialog };

// The argument vectors handed to the tool (argv[0] included).
std::vector<std::string> open_dialog_args(DialogTool tool, const FileFilter& filter, const std::filesystem::path& start_dir);
std::vector<std::string> save_dialog_args(DialogTool tool, const FileFilter& filter, const std::filesystem::path& start_dir,
                                          std::string_view proposed_name);

// The chosen path, or none when the user cancelled. The error is a text for the user: no dialog
// tool is installed, or the tool failed.
using DialogResult = Result<std::optional<std::filesystem::path>>;
DialogResult open_file_dialog(const FileFilter& filter);
DialogResult save_file_dialog(const FileFilter& filter, std::string_view proposed_name);

// The dialogs as the callers take them, so that tests can stand in for the desktop.
using OpenDialog = std::function<DialogResult(const FileFilter& filter)>;
using SaveDialog = std::function<DialogResult(const FileFilter& filter, std::string_view proposed_name)>;

inline constexpr std::string_view kNoDialogToolMessage = "No file dialog is available. Install zenity or kdialog.";

}  // namespace stickwise::platform
