// The input card's buttons: when they can be used and what they change.
#include "app/live/live_actions.h"

#include <gtest/gtest.h>

#include "support/ui/page_env.h"

namespace stickwise {
namespace {

// Runs the input card's actions on a state with one chosen port and one earlier hit, and checks
// both when they are available and what they leave behind. Lambdas in FakeDesktop's services
// decide whether a scan or a connection succeeds, so no MIDI device is needed. A pending scan or
// an open connection blocks picking, refreshing and connecting, while a running recording blocks
// disconnecting.
const MonoClock::time_point kNow = MonoClock::time_point{} + std::chrono::hours(1);

// Gives a connection that exists only as state: the port name is what the tests read, the second
// member stays null and the capture state is a fresh object.
MidiConnection fake_connection(std::string name)
{
    return MidiConnection{std::move(name), nullptr, std::make_shared<CaptureShared>()};
}

class LiveActions : public testing::Test {
protected:
    LiveActions()
    {
        state_.settings.midi_in = "TD-17";
        state_.input_ports = {"TD-17"};
        // The hit and the open message view give connect and disconnect something to clear or to
        // keep.
        note_live_hit(state_.live, LiveEvent{kNow, 0.0, 9, 38, 100, MidiKind::NoteOn});
        state_.live.show_messages = true;
    }

    AppState state_{Settings{}};
    test::FakeDesktop desktop_;
};

TEST_F(LiveActions, WhatCanBeUsedWhen)
{
    EXPECT_TRUE(can_pick_input(state_));
    EXPECT_TRUE(can_refresh_ports(state_));
    EXPECT_TRUE(can_connect(state_));
    EXPECT_FALSE(can_disconnect(state_));

    AppState empty(Settings{});  // no ports and no scan
    EXPECT_FALSE(can_pick_input(empty));
    EXPECT_TRUE(can_refresh_ports(empty));
    EXPECT_FALSE(can_connect(empty));  // nothing chosen

    // The scan stays pending after this call, and that alone blocks the three actions; it is reset
    // below so that the connection is then tested by itself.
    refresh_midi_ports(state_, desktop_.env(kNow));
    ASSERT_TRUE(state_.port_scan.has_value());
    EXPECT_FALSE(can_pick_input(state_));
    EXPECT_FALSE(can_refresh_ports(state_));
    EXPECT_FALSE(can_connect(state_));
    state_.port_scan.reset();

    state_.midi = fake_connection("TD-17");
    EXPECT_FALSE(can_pick_input(state_));
    EXPECT_FALSE(can_refresh_ports(state_));
    EXPECT_FALSE(can_connect(state_));
    EXPECT_TRUE(can_disconnect(state_));
    state_.recording_start = kNow;
    EXPECT_FALSE(can_disconnect(state_));  // not while a take is recorded
}

TEST_F(LiveActions, ARefreshWhoseThreadCannotStartIsToldAndTheProgramGoesOn)
{
    // The error text given here does not reach the user, since the toast has a fixed wording. A
    // failed connect, in contrast, shows its own error.
    desktop_.services.midi.spawn_scan = []() -> Result<PortScan> { return make_error("failed to spawn thread"); };
    refresh_midi_ports(state_, desktop_.env(kNow));
    EXPECT_FALSE(state_.port_scan.has_value());
    ASSERT_TRUE(state_.toast.has_value());
    EXPECT_EQ(state_.toast->text, "MIDI scan failed. Refresh to try again.");
    EXPECT_EQ(state_.toast->kind, ToastKind::Error);
    EXPECT_TRUE(can_refresh_ports(state_));
}

TEST_F(LiveActions, ConnectStartsTheCountsAfreshOrOnlyTellsWhyNot)
{
    std::string asked_input;
    // The start value differs from both "loopMIDI" and no value, so the first check on it passes
    // only if the lambda ran.
    std::optional<std::string> asked_thru = "unset";
    desktop_.services.midi.connect = [&](const std::string& input, const std::optional<std::string>& thru)
        -> Result<MidiConnection> {
        asked_input = input;
        asked_thru = thru;
        // Any thru port fails, so one lambda serves the failing attempt and then the successful
        // one.
        if (thru) return make_error("MIDI output '" + *thru + "' not found");
        return fake_connection(input);
    };

    state_.settings.midi_thru = "loopMIDI";
    connect_selected_input(state_, desktop_.env(kNow));
    EXPECT_EQ(asked_thru, "loopMIDI");
    EXPECT_FALSE(state_.midi.has_value());
    ASSERT_TRUE(state_.toast.has_value());
    EXPECT_EQ(state_.toast->text, "MIDI output 'loopMIDI' not found");
    EXPECT_EQ(state_.toast->kind, ToastKind::Error);
    EXPECT_EQ(state_.live.notes.size(), 1u);  // the old counts stay
    EXPECT_TRUE(state_.live.show_messages);

    state_.settings.midi_thru.clear();  // no thru is asked for as none
    connect_selected_input(state_, desktop_.env(kNow));
    EXPECT_EQ(asked_input, "TD-17");
    EXPECT_EQ(asked_thru, std::nullopt);
    ASSERT_TRUE(state_.midi.has_value());
    EXPECT_EQ(state_.midi->port_name, "TD-17");
    // The successful connect also removed the error toast of the attempt before.
    EXPECT_FALSE(state_.toast.has_value());
    EXPECT_TRUE(state_.live.notes.empty());
    EXPECT_TRUE(state_.live.recent_messages.empty());
    EXPECT_FALSE(state_.live.show_messages);

    // Connecting emptied the counts and closed the message view, so both are set again before the
    // disconnect.
    note_live_hit(state_.live, LiveEvent{kNow, 0.0, 9, 38, 100, MidiKind::NoteOn});
    state_.live.show_messages = true;
    disconnect_input(state_);
    EXPECT_FALSE(state_.midi.has_value());
    EXPECT_TRUE(state_.live.notes.empty());
    EXPECT_TRUE(state_.live.show_messages);  // the view is kept
}

}  // namespace
}  // namespace stickwise
