// "Save this recording?" over the App: what opens it, and what "Save", "Discard", "Cancel", Escape
// and a click outside do with the waiting action.
#include "app/shell/save_take_dialog.h"

#include <imgui_internal.h>

#include <gtest/gtest.h>

#include "base/file_io.h"
#include "base/file_name.h"
#include "design/palette.h"
#include "model/recording_json.h"
#include "shell_fixture.h"
#include "support/fake_connection.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

// A small take that can be saved and read back. Its device name is what tells it apart from
// another recording later on.
Recording one_hit_take()
{
    Recording take;
    take.device = "TD-17";
    take.events.push_back(MidiEv{10.0, MidiKind::NoteOn, 9, 38, 100});
    return take;
}

// Each test gets its own App. The helpers look at the dialog through its "Discard" button, which
// is read from the last frame drawn, so a test runs a frame after a change before it asks.
class SaveTakeDialog : public testing::Test, public test::ShellFixture {
protected:
    // A connected kit with an unsaved take, and "Record" pressed.
    void record_over_unsaved_take()
    {
        AppState& state = app->main;
        state.midi = test::fake_connection();
        state.recording = one_hit_take();
        state.unsaved_take = true;
        state.page = kResultsPage;
        // Pressing the real button covers the whole path: the click becomes a pending action,
        // which in turn brings up the dialog, while neither the state nor the connection is
        // recording yet.
        ASSERT_TRUE(click("Record"));
        run();  // a modal that sizes itself is placed once it was measured
        ASSERT_TRUE(state.pending_action.has_value());
        EXPECT_EQ(state.pending_action->kind, PendingAction::Kind::Record);
        EXPECT_FALSE(state.is_recording());
        EXPECT_FALSE(state.midi->shared->recording.load());
        ASSERT_TRUE(gui.item_rect("Discard").has_value());
    }
    bool dialog_shown() const { return gui.item_rect("Discard").has_value(); }
};

TEST_F(SaveTakeDialog, RecordOverAnUnsavedTakeAsksAndDiscardRecords)
{
    record_over_unsaved_take();
    AppState& state = app->main;
    // A stale hit count and an old toast, so the checks below can tell a fresh start from values
    // that were simply untouched.
    state.hits_while_recording = 5;
    state.toast = Toast{"Couldn't save settings. disk full", ToastKind::Error, std::nullopt};
    ASSERT_TRUE(click("Discard"));
    EXPECT_FALSE(state.pending_action.has_value());
    ASSERT_TRUE(state.is_recording());
    EXPECT_TRUE(state.midi->shared->recording.load());
    EXPECT_EQ(state.hits_while_recording, 0u);
    EXPECT_FALSE(state.toast.has_value());
    EXPECT_EQ(state.page, kLiveMonitorPage);
    // The dialog was part of the frame that took the click; one more frame shows the window
    // without it.
    run();
    EXPECT_FALSE(dialog_shown());
    EXPECT_TRUE(gui.item_rect("Stop").has_value());
}

// The pending action is set directly, as Record can't be pressed without an input. Discard still
// has to clear it, or the dialog would come back on the next frame.
TEST_F(SaveTakeDialog, DiscardWithoutAnInputRecordsNothing)
{
    AppState& state = app->main;
    state.recording = one_hit_take();
    state.unsaved_take = true;
    state.pending_action = PendingAction::record();
    run();
    ASSERT_TRUE(click("Discard"));
    EXPECT_FALSE(state.pending_action.has_value());
    EXPECT_FALSE(state.is_recording());
    run();
    EXPECT_FALSE(dialog_shown());
}

TEST_F(SaveTakeDialog, SaveCancelledKeepsItAndAFailedSaveIsShownInBad)
{
    record_over_unsaved_take();
    AppState& state = app->main;
    // The fixture's own dialog picks no file. The action keeps waiting and the take stays unsaved,
    // so the drummer can try again.
    ASSERT_TRUE(click("Save"));
    EXPECT_TRUE(state.pending_action.has_value());
    EXPECT_TRUE(state.unsaved_take);
    EXPECT_TRUE(dialog_shown());

    // Set on app->services, because the fixture assigned the desktop's services to the App once,
    // when it was built.
    app->services.save_dialog = [](const platform::FileFilter&, std::string_view) {
        return platform::DialogResult(make_error("The disk is full."));
    };
    ASSERT_TRUE(click("Save"));
    EXPECT_TRUE(state.pending_action.has_value());
    ASSERT_TRUE(state.toast.has_value());
    EXPECT_EQ(state.toast->text, "Couldn't save the recording. The disk is full.");
    // Draws the dialog again with the message in it, so its colour can be looked for.
    run();
    const ImGuiWindow* dialog = ImGui::GetCurrentContext()->OpenPopupStack.back().Window;
    ASSERT_NE(dialog, nullptr);
    const ImU32 bad = ui::ui_palette().bad;
    // Colours are read from the dialog's own vertices. One vertex in exactly the "bad" colour is
    // enough; a toast drawn in another window doesn't count.
    const bool painted_bad = std::any_of(dialog->DrawList->VtxBuffer.begin(), dialog->DrawList->VtxBuffer.end(),
                                         [&](const ImDrawVert& v) { return v.col == bad; });
    EXPECT_TRUE(painted_bad);
}

// One click on "Save" has to do it all: write the file, clear the unsaved mark and then carry out
// the waiting recording.
TEST_F(SaveTakeDialog, SaveThenRecords)
{
    record_over_unsaved_take();
    // Holds the folder for as long as the test checks the file in it.
    test::TempDir dir;
    const auto path = dir.path() / "take.json";
    app->services.save_dialog = [&](const platform::FileFilter&, std::string_view) {
        return platform::DialogResult(std::optional<std::filesystem::path>(path));
    };
    ASSERT_TRUE(click("Save"));
    EXPECT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(app->main.unsaved_take);
    EXPECT_FALSE(app->main.pending_action.has_value());
    EXPECT_TRUE(app->main.is_recording());
}

TEST_F(SaveTakeDialog, EscapeAndAClickOutsideDropTheActionAClickInsideDoesNot)
{
    record_over_unsaved_take();
    AppState& state = app->main;
    const ImGuiWindow* dialog = ImGui::GetCurrentContext()->OpenPopupStack.back().Window;
    ASSERT_NE(dialog, nullptr);
    // ContentSize leaves out the window's padding, unlike Size.
    EXPECT_EQ(dialog->ContentSize.x, kSaveTakeDialogWidth);
    // Six pixels in from the corner is still inside the dialog, so this click must not count as
    // one outside.
    gui.click({dialog->Pos.x + 6.0f, dialog->Pos.y + 6.0f}, update());
    EXPECT_TRUE(state.pending_action.has_value());

    gui.key_down(ImGuiKey_Escape);
    run();
    gui.key_up(ImGuiKey_Escape);
    EXPECT_FALSE(state.pending_action.has_value());
    run();
    EXPECT_FALSE(dialog_shown());

    // Opens the dialog a second time for the click outside. The first frame measures it and the
    // second places it, so the click meets a dialog in its final position.
    state.pending_action = PendingAction::record();
    run();
    run();
    ASSERT_TRUE(dialog_shown());
    gui.click({5.0f, 5.0f}, update());
    EXPECT_FALSE(state.pending_action.has_value());
    // Dropping the action must not carry it out either.
    EXPECT_FALSE(state.is_recording());
}

// Escape goes down in the very frame that first shows the dialog. A key pressed before the drummer
// could see the question must not answer it.
TEST_F(SaveTakeDialog, NotDismissedOnTheFrameItAppears)
{
    AppState& state = app->main;
    state.recording = one_hit_take();
    state.unsaved_take = true;
    state.pending_action = PendingAction::record();
    gui.key_down(ImGuiKey_Escape);
    run();
    gui.key_up(ImGuiKey_Escape);
    EXPECT_TRUE(state.pending_action.has_value());
}

TEST_F(SaveTakeDialog, ADroppedRecordingWaitsCancelDropsItDiscardOpensIt)
{
    AppState& state = app->main;
    state.recording = one_hit_take();
    state.unsaved_take = true;
    test::TempDir dir;
    Recording other = one_hit_take();
    // A different device name, so the checks can tell which of the two recordings is loaded.
    other.device = "SPD-SX";
    const auto file = dir.path() / "other.json";
    ASSERT_TRUE(write_file_atomic(file, write_recording_json(other)).ok());
    // Builds its frame by hand, since run() has no way to pass dropped files. The ordinary frame
    // after it lets the dialog be measured and placed before a button is clicked.
    const auto drop = [&] {
        platform::Frame f;
        f.now = gui.now();
        f.dropped_paths = {path_text(file)};
        gui.frame(f, [&] { app->update(f); });
        run();
    };

    drop();
    ASSERT_TRUE(dialog_shown());
    // The drop alone replaces nothing; the old take stays until the question is answered.
    EXPECT_EQ(state.recording->device, "TD-17");
    ASSERT_TRUE(click("Cancel"));
    EXPECT_FALSE(state.pending_action.has_value());
    EXPECT_EQ(state.recording->device, "TD-17");
    EXPECT_TRUE(state.unsaved_take);

    // The same file is dropped again, as Cancel forgot the first drop.
    drop();
    ASSERT_TRUE(click("Discard"));
    EXPECT_FALSE(state.pending_action.has_value());
    EXPECT_EQ(state.recording->device, "SPD-SX");
    // The opened recording comes from a file, so it doesn't count as unsaved.
    EXPECT_FALSE(state.unsaved_take);
    EXPECT_EQ(state.page, kResultsPage);
}

TEST_F(SaveTakeDialog, CloseWithAnUnsavedTakeThenDiscardCloses)
{
    AppState& state = app->main;
    state.recording = one_hit_take();
    state.unsaved_take = true;
    platform::Frame f;
    f.now = gui.now();
    f.close_requested = true;
    gui.frame(f, [&] { app->update(f); });
    // The close has to be held back in the same frame that asks for it, while the question is
    // still to be shown.
    EXPECT_TRUE(gui.last_frame().cancel_close);
    ASSERT_TRUE(state.pending_action.has_value());
    EXPECT_EQ(state.pending_action->kind, PendingAction::Kind::Close);

    run();
    ASSERT_TRUE(gui.item_rect("Discard").has_value());
    // The click is made step by step, because the test needs the frame in which the button is
    // released: that is the one that carries close_command.
    const ImVec2 at = gui.item_rect("Discard")->center();
    gui.mouse_move(at);
    run();
    gui.mouse_down();
    run();
    gui.mouse_up();
    const platform::Frame released = run();
    EXPECT_TRUE(released.close_command);
    EXPECT_FALSE(state.unsaved_take);
}

}  // namespace
}  // namespace stickwise
