// Files from the command line, dropped on the window or picked in the open dialog.
#pragma once

#include <filesystem>
#include <vector>

#include "app/app_state.h"

namespace stickwise {

enum class PathKind : uint8_t { Recording, Chart, Refused };

// By the extension of the file name, ignoring ASCII case: json is a recording; chart, mid and midi
// are charts; anything else, or no extension, is refused.
PathKind path_kind(const std::filesystem::path& path);

// Dropped files and the open dialog: refused while recording and in the demo; deferred to the "Save this
// recording?" decision when a recording would replace an unsaved take.
void request_open_files(AppState& state, std::vector<std::filesystem::path> paths);

// Opens every path in order; the failures are told in one error toast, one line each.
void open_paths(AppState& state, const std::vector<std::filesystem::path>& paths);

inline constexpr const char* kRefusedFileMessage = "Choose a Stickwise JSON recording or a .chart, .mid or .midi file.";

}  // namespace stickwise
