// The App: how it is built from the arguments and the steps of its per-frame update.
#include "app/app.h"

#include <functional>
#include <future>
#include <stdexcept>
#include <thread>

#include <gtest/gtest.h>

#include "app/live/live_feed.h"
#include "app/open_files.h"
#include "app/takes.h"
#include "base/file_io.h"
#include "base/file_name.h"
#include "design/palette.h"
#include "model/recording_json.h"
#include "support/fake_connection.h"
#include "support/ui/imgui_harness.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace stickwise {
namespace {

using Args = std::vector<std::string>;

// Every App here keeps its settings file in a folder of its own.
class AppTest : public testing::Test {
protected:
    // The scan is moved along into the App, where it ends up as main.port_scan. Without one the
    // App starts with the default, no scan.
    App make_app(const Args& args, std::optional<PortScan> scan = std::nullopt) { return App(args, std::move(scan)); }

    // Runs one update inside an ImGui frame and hands the frame back, so a test can read what the
    // update asked for, such as repaint_after_ms, animation_s or the screenshot. The number
    // matters in smoke mode, where it decides the page.
    platform::Frame run_frame(App& app, uint64_t number, std::vector<std::string> dropped = {})
    {
        platform::Frame f;
        f.number = number;
        f.dropped_paths = std::move(dropped);
        gui_.frame(f, [&] { app.update(f); });
        return f;
    }

    // Members are built in the order of declaration, and env_ reads the folder's path in its
    // initializer, so appdata_ must stay above it.
    test::TempDir appdata_;
    test::ScopedEnv env_{"APPDATA", appdata_.path().c_str()};
    test::ImGuiHarness gui_;
};

// A scan that has finished running `body`, waiting at most a few seconds for it.
PortScan finished_scan(std::function<PortLists()> body)
{
    auto w = PortScan::spawn(std::move(body));
    // The ASSERT macros return without a value on failure, so a helper that returns a scan has to
    // use EXPECT.
    EXPECT_TRUE(w.ok());
    PortScan scan = std::move(w).value();
    // The deadline keeps a scan that never ends from hanging the whole test run. Once finished()
    // holds, the first take_port_scan call of a test already finds the result.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!scan.finished() && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_TRUE(scan.finished());
    return scan;
}

PortScan scan_returning(PortLists lists)
{
    // The lists are captured by value because the body may outlive this function's parameter while
    // it runs beside the caller.
    return finished_scan([lists] { return lists; });
}

TEST_F(AppTest, BuiltFromTheArguments)
{
    // The smoke test builds its demo after the tab was chosen, so the tab stays with the main state.
    App smoke = make_app({"stickwise", "--smoke-test", "--tab=help"});
    EXPECT_TRUE(smoke.smoke_test);
    EXPECT_EQ(smoke.main.page, kHelpPage);
    ASSERT_TRUE(smoke.demo.has_value());
    // current_state() is the demo whenever there is one, so the page on screen is the live monitor
    // although the main state was set to help.
    EXPECT_EQ(smoke.current_state().page, kLiveMonitorPage);

    // With --demo the tab selects the demo's page, and command-line files still go to the main state.
    App demo = make_app({"stickwise", "--tab=settings", "--demo", "notes.txt"});
    ASSERT_TRUE(demo.demo.has_value());
    EXPECT_EQ(demo.demo->page, kSettingsPage);
    EXPECT_EQ(demo.main.page, kLiveMonitorPage);
    // A refused file leaves a toast, which makes it a handy marker for the state that was given
    // the path.
    ASSERT_TRUE(demo.main.toast.has_value());
    EXPECT_FALSE(demo.demo->toast.has_value());

    App plain = make_app({"stickwise", "--tab=song", "--compact"});
    EXPECT_FALSE(plain.smoke_test);
    EXPECT_EQ(plain.main.page, kSongCheckPage);
    EXPECT_FALSE(plain.demo.has_value());
    EXPECT_FALSE(plain.main.toast.has_value());

    App no_tab = make_app({"stickwise"});
    EXPECT_EQ(no_tab.main.page, kLiveMonitorPage);
}

TEST_F(AppTest, CommandLinePathsAreOpenedInTheMainState)
{
    App app = make_app({"stickwise", "notes.txt", "--tab=live", "README"});
    ASSERT_TRUE(app.main.toast.has_value());
    // Each refused path adds its own line, so two files give the same message twice with a line
    // break between. The --tab argument between them is not counted as a path, and a name without
    // an extension is refused as well.
    EXPECT_EQ(app.main.toast->text, std::string(kRefusedFileMessage) + "\n" + kRefusedFileMessage);
    EXPECT_EQ(app.main.toast->kind, ToastKind::Error);
    EXPECT_EQ(app.main.page, kLiveMonitorPage);
}

// A take named in any letters opens from the command line and from a drop, and saves under its
// name (on Windows the name reaches the system as UTF-16).
TEST_F(AppTest, FilesNamedInAnyLettersOpenAndSave)
{
    Recording take;
    take.device = "TD-17";
    take.events = {MidiEv{0.0, MidiKind::NoteOn, 9, 36, 100}};
    // The literal is split after the second byte because a hex escape takes in every hex digit
    // that follows. Written in one piece, the b of "bung" would become part of the escape.
    const std::string name = "\xC3\x9C" "bung \xE2\x80\x93 \xE3\x83\x89\xE3\x83\xA9\xE3\x83\xA0.json";
    const std::filesystem::path file = appdata_.write(name, write_recording_json(take));

    App app = make_app({"stickwise", path_text(file)});
    // The text behind << is evaluated only when the check fails, that is, when there is a toast to
    // read, so the dereference never meets an empty optional.
    EXPECT_FALSE(app.main.toast.has_value()) << app.main.toast->text;
    ASSERT_TRUE(app.main.recording.has_value());
    EXPECT_EQ(app.main.recording->device, "TD-17");

    App dropped = make_app({"stickwise"});
    // The same file now arrives through dropped_paths, and a single frame is enough to load it.
    run_frame(dropped, 0, {path_text(file)});
    ASSERT_TRUE(dropped.main.recording.has_value());
    EXPECT_EQ(dropped.main.recording->device, "TD-17");

    const std::filesystem::path saved = file.parent_path() / text_path("Zo\xC3\xAB.json");
    // save_recording gets its file dialog as a callable. This one answers at once with the chosen
    // path and ignores the filter and the suggested name, so no real dialog opens.
    ASSERT_TRUE(save_recording(app.main, [&](const platform::FileFilter&, std::string_view) -> platform::DialogResult {
        return std::optional<std::filesystem::path>{saved};
    }));
    auto bytes = read_file_bytes(saved);
    ASSERT_TRUE(bytes.ok()) << bytes.error();
    // The saved bytes must equal a fresh serialization of the take in memory, which checks the
    // content as well as the name.
    EXPECT_EQ(bytes.value(), write_recording_json(*app.main.recording));
}

TEST_F(AppTest, CloseRequestRules)
{
    // Only unsaved work in the main state refuses the close. The demo has no say in it, and it is
    // dropped only when the close is refused.
    const struct { bool unsaved; bool with_demo; bool cancelled; bool pending_close; } cases[] = {
        {false, false, false, false},  // nothing to lose: the window closes
        {false, true, false, false},   // also in the demo
        {true, false, true, true},
        {true, true, true, true},      // the demo is dropped so the dialog shows the user's take
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.unsaved << c.with_demo);
        App app = make_app({"stickwise"});
        app.main.unsaved_take = c.unsaved;
        if (c.with_demo) app.demo.emplace(Settings{});
        // An action is already waiting, so the end of the loop can tell whether the request
        // replaced it. It stays Record when the window may close and becomes Close when the user
        // has to be asked.
        app.main.pending_action = PendingAction::record();

        platform::Frame f;
        f.close_requested = true;
        handle_close_request(app, f);
        EXPECT_EQ(f.cancel_close, c.cancelled);
        EXPECT_EQ(app.demo.has_value(), c.with_demo && !c.cancelled);
        ASSERT_TRUE(app.main.pending_action.has_value());
        EXPECT_EQ(app.main.pending_action->kind, c.pending_close ? PendingAction::Kind::Close : PendingAction::Kind::Record);
    }
}

TEST_F(AppTest, NoCloseRequestLeavesEverythingAlone)
{
    App app = make_app({"stickwise"});
    app.main.unsaved_take = true;
    app.demo.emplace(Settings{});
    platform::Frame f;
    // The frame carries no close request, so even an unsaved take must not raise a question or
    // drop the demo.
    handle_close_request(app, f);
    EXPECT_FALSE(f.cancel_close);
    EXPECT_TRUE(app.demo.has_value());
    EXPECT_FALSE(app.main.pending_action.has_value());
}

TEST_F(AppTest, PortScanResultReachesTheSettings)
{
    // In the second row neither name is found. The input falls back to the first port listed,
    // "TD-17", while the thru port is cleared instead, since an arbitrary output is never picked.
    // With no inputs the first choice is empty too. In the last row a trailing blank makes "TD-17
    // " another name, so it is reached by the fallback and not by a match.
    const struct { PortLists lists; std::string midi_in; std::string midi_thru; std::string in_after; std::string thru_after; } cases[] = {
        {{{"TD-17", "Nitro"}, {"loopMIDI"}}, "Nitro", "loopMIDI", "Nitro", "loopMIDI"},
        {{{"TD-17", "Nitro"}, {"loopMIDI"}}, "DTX", "gone", "TD-17", ""},
        {{{}, {}}, "TD-17", "loopMIDI", "", ""},  // no input port at all
        {{{"TD-17 "}, {"LoopMIDI"}}, "TD-17", "loopMIDI", "TD-17 ", ""},  // names compare exactly
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.midi_in);
        App app = make_app({"stickwise"}, scan_returning(c.lists));
        // The saved names are set after the App is built but before the scan is taken, because
        // take_port_scan is the step that compares them with the new lists.
        app.main.settings.midi_in = c.midi_in;
        app.main.settings.midi_thru = c.midi_thru;
        platform::Frame f;
        take_port_scan(app.main, f);
        // A result is taken once: the scan is gone afterwards, so later frames don't apply it
        // again over a choice the user has made since.
        EXPECT_FALSE(app.main.port_scan.has_value());
        EXPECT_EQ(app.main.input_ports, c.lists.inputs);
        EXPECT_EQ(app.main.output_ports, c.lists.outputs);
        EXPECT_EQ(app.main.settings.midi_in, c.in_after);
        EXPECT_EQ(app.main.settings.midi_thru, c.thru_after);
        EXPECT_FALSE(app.main.toast.has_value());
    }
}

TEST_F(AppTest, PortScanStillRunningAsksForARepaint)
{
    // The promise holds the scan's body back until set_value, so the scan is certain to be
    // unfinished when take_port_scan looks. A sleep in the body would leave that to timing.
    std::promise<void> go;
    // A plain future can only be moved, which would make the lambda impossible to copy. The shared
    // one can be copied, and its wait is const, so the lambda needs no mutable.
    auto w = PortScan::spawn([gate = go.get_future().share()] {
        gate.wait();
        return PortLists{{"TD-17"}, {}};
    });
    ASSERT_TRUE(w.ok());
    App app = make_app({"stickwise"}, std::move(w).value());
    app.main.input_ports = {"old"};
    platform::Frame f;
    take_port_scan(app.main, f);
    // Nothing else may wake an idle window when the scan ends, so the frame asks to be run again
    // in 24 ms. Until then the scan and the old port list stay as they were.
    EXPECT_EQ(f.repaint_after_ms, 24.0);
    EXPECT_TRUE(app.main.port_scan.has_value());
    EXPECT_EQ(app.main.input_ports, Args{"old"});
    // Lets the body return. The promise is declared before the App and so is destroyed after it,
    // which means that nothing else would release the body while the App is being torn down.
    go.set_value();
}

TEST_F(AppTest, FailedPortScanKeepsTheListsAndSaysSo)
{
    // The return type has to be spelled out. A lambda that only throws is deduced as void, which
    // doesn't convert to a function returning PortLists.
    App app = make_app({"stickwise"}, finished_scan([]() -> PortLists { throw std::runtime_error("driver crashed"); }));
    app.main.input_ports = {"TD-17"};
    platform::Frame f;
    take_port_scan(app.main, f);
    EXPECT_FALSE(app.main.port_scan.has_value());
    // An exception in the body must not look like an empty result, which would wipe the list and
    // the chosen ports.
    EXPECT_EQ(app.main.input_ports, Args{"TD-17"});
    ASSERT_TRUE(app.main.toast.has_value());
    EXPECT_EQ(app.main.toast->text, "MIDI scan failed. Refresh to try again.");
    EXPECT_EQ(app.main.toast->kind, ToastKind::Error);
}

TEST_F(AppTest, SmokeModeWalksThePagesAndNeverSleeps)
{
    App app = make_app({"stickwise", "--smoke-test"});
    // One page for each frame number from 0 to 6. The walk moves on by one page a frame up to page
    // 3 and stays there for the remaining frames.
    const uint8_t expected[] = {0, 1, 2, 3, 3, 3, 3};
    for (uint64_t n = 0; n < std::size(expected); ++n) {
        const platform::Frame f = run_frame(app, n);
        EXPECT_EQ(app.current_state().page, expected[n]);
        // Zero asks for the next frame at once, so the run goes on without any input.
        EXPECT_EQ(f.repaint_after_ms, 0.0);
        // The checks pass on the demo (a failure would abort), and only frame 6 asks for the picture.
        EXPECT_EQ(static_cast<bool>(f.screenshot), n == 6) << n;
    }
}

TEST_F(AppTest, ExitDemoDropsTheDemoAndKeepsItsAppearance)
{
    App app = make_app({"stickwise"});
    // Both states start in light mode, so a dark main state later on can only have come from the
    // demo.
    app.main.settings.dark_mode = false;
    Settings demo_settings;
    demo_settings.dark_mode = false;
    app.demo.emplace(demo_settings);
    // The snapshot holds the settings that the results were made with. If an appearance change
    // reached only the settings, the two would differ and the results would look out of date.
    app.demo->analysis_snapshot = demo_settings;

    // Dark mode switched on in the demo: its results stay fresh, and the main settings follow.
    app.demo->settings.dark_mode = true;
    app.demo->settings.reduce_motion = true;
    platform::Frame f = run_frame(app, 0);
    ASSERT_TRUE(app.demo.has_value());
    EXPECT_TRUE(app.demo->analysis_snapshot->dark_mode);
    EXPECT_TRUE(app.demo->analysis_snapshot->reduce_motion);
    EXPECT_TRUE(app.main.settings.dark_mode);
    EXPECT_TRUE(app.main.settings.reduce_motion);

    // The toggle is a request flag that the next update acts on, so the demo is not removed while
    // its own page is still being drawn.
    app.demo->demo_toggle_requested = true;
    f = run_frame(app, 1);
    EXPECT_FALSE(app.demo.has_value());
    EXPECT_TRUE(app.main.settings.dark_mode);
    // The state on screen has changed, so the main state has to be drawn without waiting for
    // input.
    EXPECT_EQ(f.repaint_after_ms, 0.0);

    // "Try demo" builds a fresh demo in the current appearance.
    app.main.demo_toggle_requested = true;
    run_frame(app, 2);
    ASSERT_TRUE(app.demo.has_value());
    EXPECT_TRUE(app.demo->settings.dark_mode);
    EXPECT_TRUE(app.demo->replay.has_value());
    EXPECT_EQ(app.demo->settings.brand, Brand::Roland);
}

TEST_F(AppTest, TheThemeAndTheAnimationTimeFollowTheSettings)
{
    // The file must be written before the App is built, since the constructor is what loads it and
    // sets the palette. No frame has run yet at the first check.
    appdata_.write("Stickwise/settings.json", R"({"dark_mode": false, "reduce_motion": false})");
    App app = make_app({"stickwise"});
    EXPECT_FALSE(ui::ui_palette().dark);
    EXPECT_EQ(run_frame(app, 0).animation_s, 0.14);
    // A change to the settings in memory is enough: the next frame's animation time drops from
    // 0.14 s to zero.
    app.main.settings.reduce_motion = true;
    EXPECT_EQ(run_frame(app, 1).animation_s, 0.0);

    appdata_.write("Stickwise/settings.json", R"({"dark_mode": true})");
    App dark = make_app({"stickwise"});
    // The palette is shared by the whole program, so building the second App changes it although
    // the first one is still alive.
    EXPECT_TRUE(ui::ui_palette().dark);
}

TEST_F(AppTest, DroppedFilesGoToTheCurrentStateUnlessAnActionWaits)
{
    App app = make_app({"stickwise"});
    run_frame(app, 0, {"kit.txt"});
    ASSERT_TRUE(app.main.toast.has_value());
    EXPECT_EQ(app.main.toast->text, kRefusedFileMessage);

    // The toast of the first drop is cleared, so one found after the second drop could only come
    // from that drop.
    app.main.toast.reset();
    app.main.pending_action = PendingAction::record();
    run_frame(app, 1, {"kit.txt"});
    EXPECT_FALSE(app.main.toast.has_value());
    // The waiting action must survive as well. Opening files underneath it could change the take
    // that the user is being asked about.
    EXPECT_EQ(app.main.pending_action->kind, PendingAction::Kind::Record);
}

using test::fake_connection;

// Puts an event straight into the connection's queue, with the lock that guards it, in place of a
// MIDI driver. The arrival time is given by the caller, so a test can place a hit before or after
// the start of a take.
void queue(MidiConnection& c, MonoClock::time_point arrival, MidiKind kind, uint8_t note)
{
    std::lock_guard lock(c.shared->live_queue.mutex);
    c.shared->live_queue.value.push_back(LiveEvent{arrival, 0.0, 9, note, 100, kind});
}

TEST_F(AppTest, LiveInputBindsNewNotesAndCountsHitsOfTheTake)
{
    AppState state(Settings{});
    // Starts out confirmed, so the test can see that binding a new note takes the confirmation
    // back.
    state.settings.bindings_confirmed = true;
    state.midi = fake_connection();
    const auto start = MonoClock::now();
    state.recording_start = start;
    queue(*state.midi, start - std::chrono::milliseconds(5), MidiKind::NoteOn, 38);  // before the take
    // Of the five events two count as hits: note 23 at the very start, as the start itself is
    // included, and note 38 at 10 ms. The hit at -5 ms came too early, and the note-off and the
    // aftertouch are no hits.
    queue(*state.midi, start, MidiKind::NoteOn, 23);
    queue(*state.midi, start + std::chrono::milliseconds(5), MidiKind::NoteOff, 23);
    queue(*state.midi, start + std::chrono::milliseconds(9), MidiKind::PolyAt, 49);
    queue(*state.midi, start + std::chrono::milliseconds(10), MidiKind::NoteOn, 38);

    // The returned wait depends on the page: 16 ms on the live monitor, where the state starts,
    // and 50 ms on the results page below.
    EXPECT_EQ(feed_live(state, start), 16.0);
    EXPECT_EQ(state.hits_while_recording, 2u);
    EXPECT_TRUE(state.settings.notes.contains(23));
    EXPECT_TRUE(state.settings.notes.contains(38));
    // Note 49 was only seen as aftertouch, which must not create a binding.
    EXPECT_FALSE(state.settings.notes.contains(49));
    EXPECT_FALSE(state.settings.bindings_confirmed);
    // The whole queue is emptied, including events that count for nothing; otherwise they would be
    // handled again in the next frame.
    EXPECT_EQ(state.midi->shared->live_queue.value.size(), 0u);

    state.page = kResultsPage;
    EXPECT_EQ(feed_live(state, start), 50.0);

    AppState offline(Settings{});
    // Without a connection there is no wait at all, so the live feed doesn't keep the window
    // awake.
    EXPECT_FALSE(feed_live(offline, start).has_value());
}

TEST_F(AppTest, LostConnectionEndsTheTakeAndIsDropped)
{
    const std::string lost = "Lost the MIDI connection to TD-17.";
    // Losing the connection while recording ends the take first. With a hit the take is kept and
    // the results page opens. Without one there is no take, the page stays, and the second message
    // is added to the first instead of replacing it.
    const struct { bool recording; bool hit; bool has_take; std::string toast; uint8_t page; } cases[] = {
        {false, false, false, lost, kLiveMonitorPage},
        {true, true, true, lost, kResultsPage},  // the take so far is kept, unsaved
        {true, false, false, lost + "\n" + std::string(kNoHitsMessage), kLiveMonitorPage},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.recording << c.hit);
        AppState state(Settings{});
        state.midi = fake_connection();
        // The connection has to be in place before this call, which otherwise does nothing.
        if (c.recording) start_recording(state, MonoClock::now());
        // A raw MIDI message: 0x99 is a note-on on the tenth channel, followed by note 38 and
        // velocity 100.
        const uint8_t note_on[] = {0x99, 38, 100};
        if (c.hit) midi_input_callback(1000, note_on, *state.midi->shared, MonoClock::now());

        drop_lost_midi(state);
        EXPECT_TRUE(state.midi.has_value());  // not lost yet: nothing happens
        EXPECT_EQ(state.is_recording(), c.recording);

        // The flag lives in the part shared with the input callback. drop_lost_midi reads it later
        // on the caller's side, which is where the state may be changed.
        state.midi->shared->lost.store(true);
        drop_lost_midi(state);
        EXPECT_FALSE(state.midi.has_value());
        EXPECT_FALSE(state.is_recording());
        EXPECT_EQ(state.recording.has_value(), c.has_take);
        EXPECT_EQ(state.unsaved_take, c.has_take);
        EXPECT_EQ(state.page, c.page);
        ASSERT_TRUE(state.toast.has_value());
        EXPECT_EQ(state.toast->text, c.toast);
        EXPECT_EQ(state.toast->kind, ToastKind::Error);
    }

    // Each frame looks at the main connection, also while the demo is on screen.
    App app = make_app({"stickwise", "--demo"});
    app.main.midi = fake_connection();
    app.main.midi->shared->lost.store(true);
    run_frame(app, 1);
    EXPECT_FALSE(app.main.midi.has_value());
    ASSERT_TRUE(app.main.toast.has_value());
    EXPECT_EQ(app.main.toast->text, lost);
}

TEST_F(AppTest, StartingATakeNeedsAConnection)
{
    AppState state(Settings{});
    state.page = kResultsPage;
    // The toast shows the difference between the two calls: the start that succeeds clears it.
    set_toast(state, "Saved take.json", ToastKind::Success);
    start_recording(state, MonoClock::now());
    EXPECT_FALSE(state.is_recording());
    EXPECT_EQ(state.page, kResultsPage);

    state.midi = fake_connection();
    // A count left from an earlier take must not leak into the new one.
    state.hits_while_recording = 7;
    start_recording(state, MonoClock::now());
    EXPECT_TRUE(state.is_recording());
    // The input callback sees only the shared part, so the recording has to be switched on there
    // too and not just in the state.
    EXPECT_TRUE(state.midi->shared->recording.load());
    EXPECT_EQ(state.hits_while_recording, 0u);
    EXPECT_FALSE(state.toast.has_value());
    EXPECT_EQ(state.page, kLiveMonitorPage);
}

TEST_F(AppTest, ClosingWhileRecordingStopsTheTakeAndAsksFirst)
{
    App app = make_app({"stickwise"});
    app.main.midi = fake_connection();
    // The same instant is used for the start and for the frame's time below, so the length is
    // exactly 2500 ms however long the test takes.
    const MonoClock::time_point start = MonoClock::now();
    start_recording(app.main, start);
    const uint8_t note_on[] = {0x99, 38, 100};
    midi_input_callback(1000, note_on, *app.main.midi->shared, MonoClock::now());

    platform::Frame f;
    f.now = start + std::chrono::milliseconds(2500);  // the take's length is told by the frame's clock
    f.close_requested = true;
    handle_close_request(app, f);
    EXPECT_TRUE(f.cancel_close);
    EXPECT_FALSE(app.main.is_recording());
    ASSERT_TRUE(app.main.recording.has_value());
    EXPECT_EQ(app.main.recording->elapsed_ms, 2500.0);
    EXPECT_TRUE(app.main.unsaved_take);
    ASSERT_TRUE(app.main.pending_action.has_value());
    EXPECT_EQ(app.main.pending_action->kind, PendingAction::Kind::Close);

    // "Discard" lets the close go ahead, and the next close request is not refused.
    platform::Frame g;
    // The pending action is taken out before it runs, so the state holds no waiting action while
    // it is carried out.
    run_pending_action(app.main, std::exchange(app.main.pending_action, std::nullopt).value(), g);
    EXPECT_TRUE(g.close_command);
    platform::Frame h;
    h.close_requested = true;
    handle_close_request(app, h);
    EXPECT_FALSE(h.cancel_close);
}

TEST_F(AppTest, ClosingWhileRecordingNothingKeepsTheWindowOnce)
{
    // With no hits there is nothing to ask about, yet the first request is still refused, and the
    // window stays open with the message on screen. By the second request the recording has ended
    // and nothing is unsaved, so the close goes through.
    App app = make_app({"stickwise"});
    app.main.midi = fake_connection();
    start_recording(app.main, MonoClock::now());

    platform::Frame f;
    f.close_requested = true;
    handle_close_request(app, f);
    EXPECT_TRUE(f.cancel_close);
    EXPECT_FALSE(app.main.is_recording());
    EXPECT_FALSE(app.main.pending_action.has_value());
    ASSERT_TRUE(app.main.toast.has_value());
    EXPECT_EQ(app.main.toast->text, kNoHitsMessage);

    platform::Frame g;
    g.close_requested = true;
    handle_close_request(app, g);
    EXPECT_FALSE(g.cancel_close);
}

TEST_F(AppTest, PendingActionsThatMayProceed)
{
    App app = make_app({"stickwise"});
    app.main.unsaved_take = true;
    platform::Frame f;
    // Running the close clears the unsaved mark as well as setting the command. If the mark
    // stayed, the close request that follows would be refused again.
    run_pending_action(app.main, PendingAction::close(), f);
    EXPECT_FALSE(app.main.unsaved_take);
    EXPECT_TRUE(f.close_command);

    platform::Frame g;
    // Opening files is carried out through the same path as a drop, with the same refusal, and
    // must not close the window.
    run_pending_action(app.main, PendingAction::open_files({"a.txt"}), g);
    ASSERT_TRUE(app.main.toast.has_value());
    EXPECT_EQ(app.main.toast->text, kRefusedFileMessage);
    EXPECT_FALSE(g.close_command);
}

}  // namespace
}  // namespace stickwise
