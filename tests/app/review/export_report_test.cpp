// The export actions: what goes to the clipboard and the files, the dialogs' filters, and the toasts.
#include "app/review/export_report.h"

#include <gtest/gtest.h>

#include "app/demo.h"
#include "app/results.h"
#include "base/file_io.h"
#include "report/hits_csv.h"
#include "report/text_report.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

// Runs export_report() on the demo's results against a fake desktop and compares the clipboard or
// the written file with what the report builders return for the same state. The save dialog hands
// back answer_, so a test sets it to a path, an empty optional or an error before exporting, and
// filters_ keeps what each dialog was asked for. The toast left in the state tells how the export
// ended.
class ExportReport : public testing::Test {
protected:
    ExportReport()
    {
        state_.page = kResultsPage;
        recompute_results(state_);  // the demo's song check, as the Results page would have it
        // The callback reads answer_ when it is called, not when it is set up, so one test can
        // change the answer between exports. Each call is logged as filter name, first extension
        // and suggested file name.
        desktop_.save_dialog = [this](const platform::FileFilter& f, std::string_view name) {
            filters_.push_back(f.name + " " + f.extensions.at(0) + " " + std::string(name));
            return answer_;
        };
        desktop_.set_clipboard = [this](const std::string& text) { clipboard_ = text; };
    }
    // Requires a stored, successful song check. The reference points into state_, so it must not
    // be kept across a recomputation.
    const SongCheckResult& check() const { return state_.song_check->value(); }

    AppState state_ = start_demo(false, false);
    ExportDesktop desktop_;
    // A successful result with no path inside stands for a cancelled dialog, which differs from an
    // error result.
    platform::DialogResult answer_ = std::optional<std::filesystem::path>();
    std::vector<std::string> filters_;
    std::string clipboard_;
    test::TempDir dir_;
};

TEST_F(ExportReport, CopyReportWithTheSongCheck)
{
    ASSERT_TRUE(state_.song_check && state_.song_check->ok());
    // An old error toast is planted so that the checks below show both its text and its kind being
    // replaced.
    state_.toast = Toast{"Couldn't open x.", ToastKind::Error, {}};
    export_report(state_, *state_.analysis, ExportAction::CopyReport, desktop_);
    EXPECT_EQ(clipboard_, build_text_report("TD-17 (demo)", *state_.analysis, state_.settings, "Stickwise Demo Groove",
                                            &check(), true));
    EXPECT_NE(clipboard_.find("\nSONG CHECK: Stickwise Demo Groove\n"), std::string::npos);
    EXPECT_EQ(state_.toast->text, "Report copied to clipboard.");
    EXPECT_EQ(state_.toast->kind, ToastKind::Success);
    // Copying must not open a dialog.
    EXPECT_TRUE(filters_.empty());

    // Without a chart the song check's words stay out, even with a result still stored.
    state_.chart.reset();
    // Switching the raw hits off here also shows that the setting reaches the builder's last
    // argument.
    state_.include_raw_hits = false;
    export_report(state_, *state_.analysis, ExportAction::CopyReport, desktop_);
    EXPECT_EQ(clipboard_, build_text_report("TD-17 (demo)", *state_.analysis, state_.settings, std::nullopt, &check(),
                                            false));
}

TEST_F(ExportReport, SaveReportAndCsv)
{
    const auto report = dir_.path() / "stickwise-report.txt";
    answer_ = std::optional(report);
    export_report(state_, *state_.analysis, ExportAction::SaveReport, desktop_);
    // The file is read back as bytes, so it has to equal the builder's string exactly, line ends
    // included.
    EXPECT_EQ(read_file_bytes(report).value(),
              build_text_report("TD-17 (demo)", *state_.analysis, state_.settings, "Stickwise Demo Groove", &check(), true));
    EXPECT_EQ(state_.toast->text, "Saved " + report.string());
    EXPECT_EQ(state_.toast->kind, ToastKind::Success);

    // The target already exists, so the equality below also rules out appending to it.
    const auto csv = dir_.write("hits.csv", "an older, longer file that is replaced whole by the export");
    answer_ = std::optional(csv);
    export_report(state_, *state_.analysis, ExportAction::SaveCsv, desktop_);
    const std::string written = read_file_bytes(csv).value();
    EXPECT_EQ(written, export_csv(*state_.analysis, &check()));
    EXPECT_NE(written.find("possible_mistake_timing"), std::string::npos);
    EXPECT_EQ(state_.toast->text, "Saved " + csv.string());

    EXPECT_EQ(filters_, (std::vector<std::string>{"Report txt stickwise-report.txt", "Report csv stickwise-hits.csv"}));
}

TEST_F(ExportReport, FailureAndCancel)
{
    // Cleared first, so that a toast found afterwards could come from the export alone.
    state_.toast.reset();
    export_report(state_, *state_.analysis, ExportAction::SaveCsv, desktop_);  // cancelled
    EXPECT_FALSE(state_.toast.has_value());
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));

    // The dialog succeeds here, but the folder "gone" does not exist, so it is the writing that
    // fails and the system's message follows the prefix.
    answer_ = std::optional(dir_.path() / "gone" / "stickwise-report.txt");
    export_report(state_, *state_.analysis, ExportAction::SaveReport, desktop_);
    ASSERT_TRUE(state_.toast.has_value());
    EXPECT_EQ(state_.toast->text, "Export failed. No such file or directory");
    EXPECT_EQ(state_.toast->kind, ToastKind::Error);

    // Now the dialog itself fails, and its message gets the same prefix.
    answer_ = make_error(std::string(platform::kNoDialogToolMessage));
    export_report(state_, *state_.analysis, ExportAction::SaveCsv, desktop_);
    EXPECT_EQ(state_.toast->text, "Export failed. No file dialog is available. Install zenity or kdialog.");
    // The directory is still empty, so the failed save did not create the folder "gone" either.
    EXPECT_TRUE(std::filesystem::is_empty(dir_.path()));
}

}  // namespace
}  // namespace stickwise
