// Capture over a real JACK server: our client records a kit and forwards it to a game in the same cycle.
#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

#include "midi_in/connection.h"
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
using testing::TimedMessage;
using testing::wait_until;

constexpr double kFramesPerMs = JackServer::kSampleRate / 1000.0;
const std::string kHelp =
    ". If the game is running and already using the kit, close it or use the MIDI thru option (see Help).";

class JackCapture : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::string error;
        server_ = std::make_unique<JackServer>(1024, std::string(STICKWISE_BINARY_DIR) + "/jackd-capture-test.log",
                                               error);
        ASSERT_EQ(error, "");
        kit_ = std::make_unique<KitClient>();
        game_ = std::make_unique<GameClient>(1000);
        ASSERT_TRUE(kit_->ok() && game_->ok()) << "status " << kit_->status() << " " << game_->status();
        service_ = open_jack_service();
        ASSERT_NE(service_, nullptr);
    }

    void TearDown() override
    {
        service_.reset();
        game_.reset();
        kit_.reset();
        server_.reset();
    }

    std::size_t connections_of_game() const
    {
        const char** ports = jack_port_get_all_connections(game_->client(), game_->port());
        std::size_t n = 0;
        for (const char** p = ports; p && *p; ++p) ++n;
        jack_free(static_cast<void*>(ports));
        return n;
    }

    std::unique_ptr<JackServer> server_;
    std::unique_ptr<KitClient> kit_;
    std::unique_ptr<GameClient> game_;
    std::unique_ptr<MidiService> service_;
};

TEST_F(JackCapture, RecordsTheKitAndForwardsEveryMessageInTheSameCycle)
{
    const PortLists lists = scan_midi_ports(*service_);
    EXPECT_EQ(lists.inputs, std::vector<std::string>{"test-kit:kit"});
    EXPECT_EQ(lists.outputs, std::vector<std::string>{"test-game:game"});

    auto connected = connect_midi_input(*service_, "test-kit:kit", std::string("test-game:game"));
    ASSERT_TRUE(connected.ok()) << connected.error();
    MidiConnection connection = std::move(connected).value();
    ASSERT_TRUE(testing::wait_for_path(*kit_, *game_, 5s));
    start_capture(connection);

    // One cycle is 1024 frames; the first two notes are 96 frames (2 ms) apart inside it.
    const std::vector<TimedMessage> schedule = {
        timed(100, {0x99, 38, 100}),      timed(196, {0x99, 42, 80}),  timed(300, {0xF8}),
        timed(400, {0xC5, 0x10}),         timed(500, {0xFA}),          timed(600, {0xFE}),
        timed(700, {0xF0, 0x41, 0xF7}),   timed(1100, {0x99, 38, 0}),  timed(1200, {0xFC}),
        timed(1300, {0xA9, 49, 127}),     timed(1400, {0xB9, 4, 90}),  timed(2100, {0x89, 42, 64}),
    };
    // Clock, active sensing and system exclusive never pass the input.
    const std::vector<std::size_t> passed = {0, 1, 3, 4, 7, 8, 9, 10, 11};
    kit_->send(schedule);
    const auto received = [&] { return game_->count() - testing::leading_probes(*game_); };
    ASSERT_TRUE(wait_until([&] { return kit_->all_sent() && received() >= passed.size(); }, 5s))
        << "sent " << kit_->sent() << ", game received " << received() << ", xruns " << game_->xruns();
    const std::size_t probes = testing::leading_probes(*game_);
    EXPECT_EQ(kit_->failed(), 0u);

    ASSERT_EQ(game_->count(), probes + passed.size());
    for (std::size_t i = 0; i < passed.size(); ++i) {
        SCOPED_TRACE(i);
        const TimedMessage& m = schedule[passed[i]];
        const testing::ReceivedMessage& got = game_->at(probes + i);
        EXPECT_EQ(got.data(), std::vector<uint8_t>(m.bytes.begin(), m.bytes.begin() + m.size));
        // Same frame of the same cycle: the copy leaves in the cycle the message came in.
        EXPECT_EQ(got.frame, kit_->sent_frame(passed[i]));
    }

    const std::vector<MidiEv> take = take_captured_events(connection);
    const std::vector<MidiEv> expected = {
        {0, MidiKind::NoteOn, 9, 38, 100}, {0, MidiKind::NoteOn, 9, 42, 80},  {0, MidiKind::Other, 5, 16, 0},
        {0, MidiKind::NoteOff, 9, 38, 0},  {0, MidiKind::PolyAt, 9, 49, 127}, {0, MidiKind::Cc, 9, 4, 90},
        {0, MidiKind::NoteOff, 9, 42, 64},
    };
    const std::vector<uint64_t> frames = {100, 196, 400, 1100, 1300, 1400, 2100};
    ASSERT_EQ(take.size(), expected.size());
    EXPECT_GE(take[0].t_ms, 0.0);
    for (std::size_t i = 0; i < take.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(take[i].kind, expected[i].kind);
        EXPECT_EQ(take[i].ch, expected[i].ch);
        EXPECT_EQ(take[i].d1, expected[i].d1);
        EXPECT_EQ(take[i].d2, expected[i].d2);
        EXPECT_NEAR(take[i].t_ms - take[0].t_ms, double(frames[i] - frames[0]) / kFramesPerMs, 0.05);
    }

    const std::vector<LiveEvent> live = take_live_events(connection);
    ASSERT_EQ(live.size(), take.size());
    for (std::size_t i = 0; i < live.size(); ++i) EXPECT_EQ(live[i].t_ms, take[i].t_ms);
    // Each entry arrives at its own frame's instant, not at the cycle's.
    const double gap_ms = std::chrono::duration<double, std::milli>(live[1].arrival - live[0].arrival).count();
    EXPECT_NEAR(gap_ms, 2.0, 0.1);

    // Disconnect takes our client, and the thru connection with it.
    ASSERT_EQ(connections_of_game(), 1u);
    { MidiConnection dropped = std::move(connection); }
    EXPECT_TRUE(wait_until([&] { return connections_of_game() == 0; }, 2s));
}

// The kit sends note `d1` until it reaches the connection's live queue (a new connection joins the
// running graph some cycles after it is made); returns whether one did within `timeout`.
bool wait_for_live_path(KitClient& kit, MidiConnection& connection, std::chrono::milliseconds timeout)
{
    return wait_until(
        [&] {
            kit.send({timed(0, {0x89, 1, 0})});
            wait_until([&] { return kit.all_sent(); }, 1s);
            std::this_thread::sleep_for(20ms);
            return !take_live_events(connection).empty();
        },
        timeout);
}

std::vector<uint8_t> notes_of(const std::vector<MidiEv>& take)
{
    std::vector<uint8_t> notes;
    for (const MidiEv& e : take) {
        if (e.kind == MidiKind::NoteOn) notes.push_back(e.d1);
    }
    return notes;
}

TEST_F(JackCapture, ALostServerEndsTheConnectionAndANewServerConnectsAgain)
{
    const auto record_then_lose_server = [&](MidiConnection& connection) {
        ASSERT_TRUE(wait_for_live_path(*kit_, connection, 5s));
        start_capture(connection);
        kit_->send({timed(100, {0x99, 38, 100}), timed(300, {0x99, 42, 80}), timed(1500, {0x99, 36, 90})});
        ASSERT_TRUE(wait_until([&] { return kit_->all_sent(); }, 5s));
        std::this_thread::sleep_for(100ms);  // a cycle or two for the last note to reach us
        EXPECT_FALSE(midi_connection_lost(connection));
        server_->stop();
        EXPECT_TRUE(wait_until([&] { return midi_connection_lost(connection); }, 5s));
        // Clients that the server dropped must be closed before this process opens its next one:
        // the test's own raw clients go first.
        game_.reset();
        kit_.reset();
    };

    // With thru. The GUI drops the connection on its next frame, before anything else opens a client.
    {
        auto connected = connect_midi_input(*service_, "test-kit:kit", std::string("test-game:game"));
        ASSERT_TRUE(connected.ok()) << connected.error();
        MidiConnection connection = std::move(connected).value();
        record_then_lose_server(connection);
        EXPECT_EQ(notes_of(take_captured_events(connection)), (std::vector<uint8_t>{38, 42, 36}));
    }
    service_.reset();

    // A new server of the same name: connecting works again, here without thru.
    ASSERT_EQ(server_->restart(), "");
    kit_ = std::make_unique<KitClient>();
    game_ = std::make_unique<GameClient>(1000);
    service_ = open_jack_service();
    ASSERT_TRUE(kit_->ok() && service_);
    auto connected = connect_midi_input(*service_, "test-kit:kit", std::nullopt);
    ASSERT_TRUE(connected.ok()) << connected.error();
    MidiConnection connection = std::move(connected).value();
    record_then_lose_server(connection);

    // A port scan (or a connect) opens a client while the dead ones are still held: it finds no
    // server, and the take and the disconnect after it are still clean.
    EXPECT_EQ(open_jack_service(), nullptr);
    EXPECT_EQ(notes_of(take_captured_events(connection)), (std::vector<uint8_t>{38, 42, 36}));
    { MidiConnection dropped = std::move(connection); }
    service_.reset();
}

TEST_F(JackCapture, NamesWhatIsMissing)
{
    auto no_input = connect_midi_input(*service_, "test-kit:Kit", std::nullopt);
    ASSERT_FALSE(no_input.ok());
    EXPECT_EQ(no_input.error(), "MIDI input 'test-kit:Kit' not found");

    auto no_thru = connect_midi_input(*service_, "test-kit:kit", std::string("test-game:gam"));
    ASSERT_FALSE(no_thru.ok());
    EXPECT_EQ(no_thru.error(), "MIDI output 'test-game:gam' not found");
    EXPECT_EQ(connections_of_game(), 0u);
}

// Lets the kit vanish between the listing and the opening of the input.
class VanishingInput final : public MidiService {
public:
    VanishingInput(MidiService& real, std::function<void()> vanish) : real_(real), vanish_(std::move(vanish)) {}
    std::string_view name() const override { return real_.name(); }
    std::vector<std::optional<std::string>> input_ports() override { return real_.input_ports(); }
    std::vector<std::optional<std::string>> output_ports() override { return real_.output_ports(); }
    Result<std::unique_ptr<MidiOutput>> open_output(std::size_t i, const std::string& name) override
    {
        return real_.open_output(i, name);
    }
    Result<std::unique_ptr<MidiInput>> open_input(std::size_t i, const std::string& name,
                                                  std::shared_ptr<CaptureShared> shared) override
    {
        vanish_();
        return real_.open_input(i, name, std::move(shared));
    }

private:
    MidiService& real_;
    std::function<void()> vanish_;
};

TEST_F(JackCapture, ThruOpenedForAnInputThatCannotOpenIsClosedAgain)
{
    bool thru_connected = false;
    VanishingInput service(*service_, [&] {
        // A client's view of the graph follows the server's a little later.
        thru_connected = wait_until([&] { return connections_of_game() == 1; }, 2s);
        kit_->remove_port();
    });
    auto connection = connect_midi_input(service, "test-kit:kit", std::string("test-game:game"));
    ASSERT_FALSE(connection.ok());
    EXPECT_EQ(connection.error(), "Couldn't open 'test-kit:kit': invalid port" + kHelp);
    EXPECT_TRUE(thru_connected);
    EXPECT_TRUE(wait_until([&] { return connections_of_game() == 0; }, 2s));
}

TEST(JackService, IsAbsentWithoutAServer)
{
    const std::string name = "stickwise-test-none-" + std::to_string(getpid());
    setenv("JACK_DEFAULT_SERVER", name.c_str(), 1);
    EXPECT_EQ(open_jack_service(), nullptr);
    if (open_alsa_service()) GTEST_SKIP() << "this machine has ALSA";

    // Neither service: empty lists, and connecting names the missing input.
    const PortLists lists = scan_midi_ports();
    EXPECT_TRUE(lists.inputs.empty());
    EXPECT_TRUE(lists.outputs.empty());
    auto connection = connect_midi_input("TD-17", std::string("loopMIDI"));
    ASSERT_FALSE(connection.ok());
    EXPECT_EQ(connection.error(), "MIDI input 'TD-17' not found");
}

}  // namespace
}  // namespace stickwise
