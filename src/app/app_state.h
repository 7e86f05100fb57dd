// One set of application state: the user's kit (main) or the built-in demo, and its status message.
#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/analysis.h"
#include "app/live/live_monitor.h"
#include "app/live/replay.h"
#include "app/port_scan.h"
#include "app/review/review_summary.h"
#include "app/review/timeline/timeline_view.h"
#include "chart/chart.h"
#include "chart/scoring/song_check.h"
#include "midi_in/connection.h"
#include "model/drum.h"
#include "base/result.h"
#include "model/settings.h"

namespace stickwise {

using MonoClock = std::chrono::steady_clock;

// Pages by number.
inline constexpr uint8_t kLiveMonitorPage = 0;
inline constexpr uint8_t kBindingsPage = 1;
inline constexpr uint8_t kResultsPage = 2;
inline constexpr uint8_t kSongCheckPage = 3;
inline constexpr uint8_t kSettingsPage = 4;
inline constexpr uint8_t kHelpPage = 5;

enum class ToastKind : uint8_t { Success = 0, Error = 1, Warning = 2 };

// The status message slot. Success and warning vanish 4 s after `since`; an error stays until dismissed.
struct Toast {
    std::string text;
    ToastKind kind = ToastKind::Success;
    // The instant of the first frame that shows it, so that no operation needs to read the clock.
    std::optional<MonoClock::time_point> since;
};

// An action waiting for the "Save this recording?" decision.
struct PendingAction {
    enum class Kind : uint8_t { Record, OpenFiles, Close };
    Kind kind = Kind::Record;
    std::vector<std::filesystem::path> paths;  // OpenFiles only

    static PendingAction record() { return {Kind::Record, {}}; }
    static PendingAction open_files(std::vector<std::filesystem::path> paths) { return {Kind::OpenFiles, std::move(paths)}; }
    static PendingAction close() { return {Kind::Close, {}}; }
};

struct AppState {
    explicit AppState(Settings initial) : settings(std::move(initial)) {}

    std::optional<SongRange> song_range;  // manual song range of the song check; cleared with the chart
    std::optional<SongRange> pending_range;  // the range being edited, while the range editor edits
    Settings settings;
    std::vector<std::string> input_ports;   // of the last scan (kept up to date in the main state only)
    std::vector<std::string> output_ports;
    LiveMonitor live;                           // the live counts and messages, fed every frame
    std::string bindings_search;                // survives page changes
    std::optional<Settings> analysis_snapshot;  // the settings the current results were computed with
    std::optional<MidiConnection> midi;         // the open input, its thru port and capture state
    std::optional<Toast> toast;
    std::optional<Recording> recording;  // the take being reviewed
    std::optional<Chart> chart;          // of the chosen difficulty
    std::optional<std::filesystem::path> chart_path;  // none for the demo chart
    std::optional<std::string> chart_error;           // why the last chart load failed
    std::optional<Result<SongCheckResult>> song_check;
    std::optional<PendingAction> pending_action;
    std::optional<MonoClock::time_point> recording_start;  // set while recording
    std::optional<ReplayCursor> replay;                    // the demo take's replay; only in the demo state
    std::optional<PortScan> port_scan;                     // a scan in progress
    std::shared_ptr<const AnalysisResult> analysis;        // replaced whole, read-only for the pages
    std::shared_ptr<const ReviewSummary> review;           // built with each analysis
    uint64_t hits_while_recording = 0;
    TimelineView timeline;
    bool unsaved_take = false;
    bool analysis_dirty = false;
    bool include_raw_hits = true;
    bool confirm_reset_lanes = false;
    bool demo_toggle_requested = false;
    std::optional<Difficulty> difficulty;  // none is shown and used as Expert
    uint8_t page = kLiveMonitorPage;

    bool is_recording() const { return recording_start.has_value(); }
};

// Replaces the state's toast; its time is taken by the first frame that draws it.
void set_toast(AppState& state, std::string text, ToastKind kind);

}  // namespace stickwise
