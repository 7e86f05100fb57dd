// The Live monitor over a real JACK server: a kit's hits reach the notes table, the message list and
// the drawn kit, and Disconnect leaves a page that asks for no frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <thread>

#include "app/live/kit/kit_light.h"
#include "app/live/live_texts.h"
#include "live_page_fixture.h"
#include "midi_in/jack_leak_suppression.h"
#include "midi_in/jack_server.h"
#include "midi_in/midi_service.h"

namespace stickwise {
namespace {

using namespace std::chrono_literals;
using testing::GameClient;
using testing::JackServer;
using testing::KitClient;
using testing::timed;
using testing::wait_until;

constexpr uint64_t kFramesPer20Ms = JackServer::kSampleRate / 50;

class LiveOverJack : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        server_ = std::make_unique<JackServer>(1024, std::string(STICKWISE_BINARY_DIR) + "/jackd-live-test.log", error);
        ASSERT_EQ(error, "");
        kit_ = std::make_unique<KitClient>();
        game_ = std::make_unique<GameClient>(1000);
        ASSERT_TRUE(kit_->ok() && game_->ok()) << "status " << kit_->status() << " " << game_->status();
        // The default service would try ALSA first; the page connects through this server's.
        service_ = open_jack_service();
        ASSERT_NE(service_, nullptr);
        page_ = std::make_unique<test::LivePageFixture>(1220.0f, 900.0f);
        page_->desktop.services.midi.connect = [this](const std::string& input, const std::optional<std::string>& thru) {
            return connect_midi_input(*service_, input, thru);
        };
        AppState& state = page_->state;
        const PortLists lists = scan_midi_ports(*service_);
        state.input_ports = lists.inputs;
        state.output_ports = lists.outputs;
        state.settings.midi_in = "test-kit:kit";
    }

    void TearDown() override
    {
        page_.reset();  // closes the connection first
        service_.reset();
        game_.reset();
        kit_.reset();
        server_.reset();
    }

    // Frames on the steady clock, as the window runs them, until `done` or a bound.
    template <typename Pred>
    bool frames_until(Pred done)
    {
        for (int i = 0; i < 400; ++i) {
            page_->gui.set_now(MonoClock::now());
            page_->run();
            if (done()) return true;
            std::this_thread::sleep_for(5ms);
        }
        return false;
    }

    bool click(std::string_view label)
    {
        page_->gui.set_now(MonoClock::now());
        return page_->click(label);
    }

    std::unique_ptr<JackServer> server_;
    std::unique_ptr<KitClient> kit_;
    std::unique_ptr<GameClient> game_;
    std::unique_ptr<MidiService> service_;
    std::unique_ptr<test::LivePageFixture> page_;
};

TEST_F(LiveOverJack, AKitFillsTheNotesAndMessagesAndDisconnectEmptiesThem)
{
    AppState& state = page_->state;
    ASSERT_EQ(state.input_ports, std::vector<std::string>{"test-kit:kit"});

    // A thru port that is gone only says so.
    state.settings.midi_thru = "test-game:gone";
    ASSERT_TRUE(click("Connect"));
    EXPECT_FALSE(state.midi.has_value());
    ASSERT_TRUE(state.toast.has_value());
    EXPECT_EQ(state.toast->text, "MIDI output 'test-game:gone' not found");
    EXPECT_EQ(state.toast->kind, ToastKind::Error);

    state.settings.midi_thru = "test-game:game";
    ASSERT_TRUE(click("Connect"));
    ASSERT_TRUE(state.midi.has_value());
    EXPECT_FALSE(state.toast.has_value());
    ASSERT_TRUE(testing::wait_for_path(*kit_, *game_, 5s));

    kit_->send({
        timed(100, {0x99, 38, 100}),
        timed(100 + kFramesPer20Ms, {0x99, 38, 90}),
        timed(2100, {0x99, 36, 80}),
        timed(2200, {0xB9, 4, 64}),
        timed(2300, {0x99, 42, 0}),  // a Note Off in disguise
    });
    const LiveMonitor& live = state.live;
    ASSERT_TRUE(frames_until([&] { return kit_->all_sent() && live.notes.contains(36) && live.recent_messages.size() >= 4; }))
        << "sent " << kit_->sent() << ", messages " << live.recent_messages.size();
    page_->run();

    // The notes table: 36 and 38 in drum-piece order, the snare's double flagged.
    EXPECT_EQ(live.piece_order, (std::vector<uint8_t>{36, 38}));
    ASSERT_TRUE(live.notes.contains(38));
    EXPECT_EQ(live.notes.at(38).hits, 2u);
    EXPECT_EQ(gap_cell(live.notes.at(38).previous_gap_ms, state.settings.retrigger_ms),
              (ToneText{"20 ms · Double?", Tone::Warning}));
    EXPECT_FALSE(live.notes.contains(42));
    // The drawn kit: the snare and the kick lit, the hits counted.
    EXPECT_EQ(kit_header_text(live, false), "3 hits");
    EXPECT_EQ(pad_hit(live, kDrawnPads[1]).note, 38);
    EXPECT_EQ(pad_hit(live, kDrawnPads[1]).velocity, 90);
    EXPECT_EQ(pad_hit(live, kDrawnPads[0]).note, 36);
    EXPECT_FALSE(pad_hit(live, kDrawnPads[2]).note.has_value());

    // The message list, newest first: the controller, the kick, the double; nothing for velocity 0.
    ASSERT_EQ(live.recent_messages.size(), 4u);
    const auto line = [&](std::size_t i) {
        return activity_line(live, live.recent_messages[i], state.settings, page_->gui.now()).text;
    };
    EXPECT_TRUE(line(0).ends_with("CC   4   64    Hi-hat pedal position")) << line(0);
    EXPECT_NE(line(1).find("HIT    Kick (36)"), std::string::npos) << line(1);
    EXPECT_TRUE(line(2).ends_with("Velocity  90    Possible double (20 ms)")) << line(2);
    EXPECT_TRUE(line(3).ends_with("Velocity 100")) << line(3);
    ASSERT_TRUE(click("Messages"));
    EXPECT_TRUE(state.live.show_messages);

    ASSERT_TRUE(click("Disconnect"));
    EXPECT_FALSE(state.midi.has_value());
    EXPECT_TRUE(state.live.notes.empty());
    EXPECT_TRUE(state.live.recent_messages.empty());
    std::this_thread::sleep_for(450ms);  // past any fade
    page_->gui.set_now(MonoClock::now());
    page_->run();
    page_->run();
    EXPECT_FALSE(page_->gui.last_frame().repaint_after_ms.has_value());
}

}  // namespace
}  // namespace stickwise
