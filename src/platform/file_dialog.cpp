// The file dialogs: pick the tool on PATH, build its argument vector, read the chosen path.
#include "platform/file_dialog.h"

#include <cctype>
#include <string_view>
#include <system_error>

#include <fmt/format.h>

#include "platform/child_process.h"
#include "platform/paths.h"

namespace stickwise::platform {
namespace fs = std::filesystem;

namespace {

// zenity matches patterns case by case, while a file is opened by its extension in any letter
// case: "*.[cC][hH][aA][rR][tT]" lets it list "NOTES.CHART" too.
std::string any_case(std::string_view ext)
{
    // Example: "mp3" becomes "[mM][pP]3".
    std::string text;
    for (const char c : ext) {
        // The cast to unsigned char is needed because tolower and toupper are undefined for
        // negative values, which a plain char can hold for bytes above 127.
        const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        // A digit or other character without case stays bare.
        if (lower == upper) {
            text += c;
        } else {
            text += '[';
            text += lower;
            text += upper;
            text += ']';
        }
    }
    return text;
}

// Builds the space-separated list both tools expect: {"json", "mid"} gives "*.json *.mid", or
// "*.[jJ][sS][oO][nN] *.[mM][iI][dD]" with fold_case. No extensions give an empty text.
std::string patterns(const FileFilter& filter, bool fold_case)
{
    std::string text;
    for (const std::string& ext : filter.extensions) {
        if (!text.empty()) text += ' ';
        text += "*." + (fold_case ? any_case(ext) : ext);
    }
    return text;
}

// The result is one argument. No shell splits it, so the spaces and the bar need no quoting.
std::string zenity_filter(const FileFilter& filter)
{
    return fmt::format("--file-filter={} | {}", filter.name, patterns(filter, true));
}

std::string kdialog_filter(const FileFilter& filter)
{
    return fmt::format("{} ({})", filter.name, patterns(filter, false));
}

// Uses the error_code overload because the current folder may have been deleted or be unreadable;
// "." then stands in and no exception is thrown.
fs::path start_dir()
{
    std::error_code ec;
    fs::path dir = fs::current_path(ec);
    return ec ? fs::path(".") : dir;
}

// Maps the tool's exit status and output to a DialogResult. The args must not be empty, since
// args.front() names the tool in the error text; program is the path that is actually run.
DialogResult run_dialog(const std::vector<std::string>& args, const fs::path& program)
{
    auto run = run_program(program.string(), args);
    if (!run.ok()) return make_error(fmt::format("The file dialog failed: {}", run.error()));
    const ProcessOutput& out = run.value();
    // Both tools exit with 1 when the user cancels.
    if (out.exit_status == 1) return std::optional<fs::path>{};
    // This also catches the -1 of a tool that did not exit normally.
    if (out.exit_status != 0) {
        return make_error(fmt::format("The file dialog failed ({} exited with status {}).", args.front(), out.exit_status));
    }
    std::string path = out.out;
    // The tool ends the path with a newline that is not part of the name. Only one is removed, so
    // other trailing characters of the name survive.
    if (!path.empty() && path.back() == '\n') path.pop_back();
    // Success without a path counts as a cancel, so callers never receive an empty path.
    if (path.empty()) return std::optional<fs::path>{};
    return std::optional<fs::path>{fs::path(path)};
}

// Keeps the kind of tool, which decides the arguments, together with the path that is run.
struct FoundTool {
    DialogTool tool;
    fs::path program;
};

// With both installed, zenity wins. PATH is searched again for each dialog, so a tool installed
// meanwhile is found without a restart.
std::optional<FoundTool> find_tool()
{
    if (auto p = find_program("zenity")) return FoundTool{DialogTool::Zenity, *p};
    if (auto p = find_program("kdialog")) return FoundTool{DialogTool::Kdialog, *p};
    return std::nullopt;
}

}  // namespace

std::vector<std::string> open_dialog_args(DialogTool tool, const FileFilter& filter, const fs::path& dir)
{
    if (tool == DialogTool::Zenity) {
        return {"zenity", "--file-selection", zenity_filter(filter)};
    }
    return {"kdialog", "--getopenfilename", dir.string(), kdialog_filter(filter)};
}

std::vector<std::string> save_dialog_args(DialogTool tool, const FileFilter& filter, const fs::path& dir,
                                          std::string_view proposed_name)
{
    // Joins folder and name into one path, because both tools take the proposal as a single
    // argument.
    const std::string proposed = (dir / proposed_name).string();
    if (tool == DialogTool::Zenity) {
        return {"zenity", "--file-selection", "--save", "--confirm-overwrite", fmt::format("--filename={}", proposed),
                zenity_filter(filter)};
    }
    return {"kdialog", "--getsavefilename", proposed, kdialog_filter(filter)};
}

DialogResult open_file_dialog(const FileFilter& filter)
{
    const auto found = find_tool();
    if (!found) return make_error(std::string(kNoDialogToolMessage));
    return run_dialog(open_dialog_args(found->tool, filter, start_dir()), found->program);
}

DialogResult save_file_dialog(const FileFilter& filter, std::string_view proposed_name)
{
    const auto found = find_tool();
    if (!found) return make_error(std::string(kNoDialogToolMessage));
    return run_dialog(save_dialog_args(found->tool, filter, start_dir(), proposed_name), found->program);
}

}  // namespace stickwise::platform
