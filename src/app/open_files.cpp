// Which reader a path goes to, and what the user is told about the ones that fail.
#include "app/open_files.h"

#include <algorithm>
#include <new>
#include <string>
#include <string_view>

#include <fmt/format.h>

#include "app/set_chart.h"
#include "app/takes.h"
#include "base/file_io.h"
#include "base/file_name.h"
#include "model/recording_json.h"

namespace stickwise {
namespace fs = std::filesystem;

namespace {

// The take in a recording file, or why it cannot be opened.
Result<Recording> read_recording_file(const fs::path& path)
{
    auto bytes = read_file_bytes(path);
    if (!bytes.ok()) return Err{bytes.error()};
    // Running out of memory while parsing becomes an ordinary error, so open_paths can report this
    // file and go on with the next.
    try {
        auto take = read_recording_json(bytes.value());
        if (!take.ok()) return make_error(take.error().to_text());
        return std::move(take).value();
    } catch (const std::bad_alloc&) {
        return make_error(std::string(kFileTooLarge));
    }
}

}  // namespace

PathKind path_kind(const fs::path& path)
{
    // The comparisons below need the extension in lower case and without its dot.
    const std::string lower = file_extension(path);
    if (lower == "json") return PathKind::Recording;
    if (lower == "chart" || lower == "mid" || lower == "midi") return PathKind::Chart;
    return PathKind::Refused;
}

void request_open_files(AppState& state, std::vector<fs::path> paths)
{
    // Both refusals come before anything else, so a refused request changes nothing but the toast.
    if (state.is_recording()) {
        set_toast(state, "Stop recording before opening a file.", ToastKind::Error);
        return;
    }
    if (state.replay) {
        set_toast(state, "Exit the demo before opening your files.", ToastKind::Error);
        return;
    }
    // Only the name is looked at here, so a broken .json file also counts as a recording. A list
    // of charts alone goes straight through, even with an unsaved take.
    const bool has_recording = std::any_of(paths.begin(), paths.end(), [](const fs::path& p) {
        return path_kind(p) == PathKind::Recording;
    });
    if (state.unsaved_take && has_recording) {
        // The whole list is put off, charts included, and is moved away, so `paths` must not be
        // used after this.
        state.pending_action = PendingAction::open_files(std::move(paths));
        return;
    }
    open_paths(state, paths);
}

void open_paths(AppState& state, const std::vector<fs::path>& paths)
{
    // Failures are gathered and not shown at once, so one bad path doesn't keep the others from
    // opening.
    std::vector<std::string> messages;
    for (const fs::path& path : paths) {
        switch (path_kind(path)) {
        case PathKind::Recording: {
            auto take = read_recording_file(path);
            if (!take.ok()) {
                messages.push_back(fmt::format("Couldn't open {}. {}", path.string(), take.error()));
                // Leaves only the switch; the loop goes on with the next path.
                break;
            }
            adopt_recording(state, std::move(take).value(), false);
            break;
        }
        case PathKind::Chart:
            // A chart that fails to load says why on the Song check page, so that page opens anyway.
            set_chart(state, ChartSource::from_file(path));
            state.page = kSongCheckPage;
            break;
        case PathKind::Refused:
            // Added once for each refused path, so two of them give the same line twice.
            messages.emplace_back(kRefusedFileMessage);
            break;
        }
    }
    if (messages.empty()) return;
    std::string joined;
    for (const std::string& m : messages) {
        // The line break goes before every message but the first, which leaves none at the end of
        // the toast.
        if (!joined.empty()) joined += '\n';
        joined += m;
    }
    set_toast(state, std::move(joined), ToastKind::Error);
}

}  // namespace stickwise
