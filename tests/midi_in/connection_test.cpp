// The steps of connecting, over a scripted MIDI service.
#include "midi_in/connection.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "midi_in/midi_service.h"

namespace stickwise {
namespace {

using Names = std::vector<std::optional<std::string>>;

// Writes what happens to its ports into one log, in order.
class FakeService final : public MidiService {
public:
    // A nullopt entry is a port whose name can't be had. It still takes up a position, so the
    // index given to open_input counts it.
    Names inputs;
    Names outputs;
    // When set, open_output fails with this text; input_error does the same for open_input. Left
    // empty, opening succeeds for whatever index and name are passed.
    std::optional<std::string> output_error;
    std::optional<std::string> input_error;
    // The opened ports write here through a reference, even from their destructors, so the service
    // must outlive each connection made from it. The tests declare the service first for that
    // reason.
    std::vector<std::string> log;

    std::string_view name() const override { return "fake"; }
    Names input_ports() override { return inputs; }
    Names output_ports() override { return outputs; }

    Result<std::unique_ptr<MidiOutput>> open_output(std::size_t index, const std::string& name) override
    {
        // Logged before the error check, so an attempt that fails still shows up in the log.
        log.push_back("open output " + std::to_string(index) + " " + name);
        if (output_error) return make_error(*output_error);
        return std::unique_ptr<MidiOutput>(std::make_unique<Output>(log));
    }

    Result<std::unique_ptr<MidiInput>> open_input(std::size_t index, const std::string& name,
                                                  std::shared_ptr<CaptureShared> shared) override
    {
        log.push_back("open input " + std::to_string(index) + " " + name);
        if (input_error) return make_error(*input_error);
        // Moving the pointer on leaves the fake input with exactly one reference to the capture
        // state, which the use_count check below relies on.
        return std::unique_ptr<MidiInput>(std::make_unique<Input>(log, std::move(shared)));
    }

private:
    struct Output final : MidiOutput {
        explicit Output(std::vector<std::string>& log) : log(log) {}
        ~Output() override { log.push_back("close output"); }
        void send(std::span<const uint8_t>) override { log.push_back("send"); }
        std::vector<std::string>& log;
    };
    struct Input final : MidiInput {
        Input(std::vector<std::string>& log, std::shared_ptr<CaptureShared> shared) : log(log), shared(std::move(shared)) {}
        ~Input() override { log.push_back("close input"); }
        std::vector<std::string>& log;
        std::shared_ptr<CaptureShared> shared;  // the callback's reference
    };
};

using Log = std::vector<std::string>;

TEST(ListPorts, LeavesOutPortsThatVanishedWhileListing)
{
    FakeService service;
    service.inputs = {"TD-17", std::nullopt, "Nitro"};
    service.outputs = {std::nullopt, "loopMIDI"};
    // Names keep their order once the nullopt entries are gone, so a position in these lists can
    // differ from the service's own index: "Nitro" is at 1 here but at 2 in the service.
    const PortLists lists = scan_midi_ports(service);
    EXPECT_EQ(lists.inputs, (std::vector<std::string>{"TD-17", "Nitro"}));
    EXPECT_EQ(lists.outputs, (std::vector<std::string>{"loopMIDI"}));
}

TEST(ConnectMidiInput, OpensThruBeforeTheInputAndSharesTheCaptureState)
{
    FakeService service;
    // The nullopt at 0 makes the first "TD-17" index 1. An index counted after dropping vanished
    // ports would be 0 and would open the wrong one.
    service.inputs = {std::nullopt, "TD-17", "TD-17"};
    service.outputs = {"game", "loopMIDI", "loopMIDI"};
    auto connection = connect_midi_input(service, "TD-17", std::string("loopMIDI"));
    ASSERT_TRUE(connection.ok()) << connection.error();
    // The first port of a name wins; a vanished one is skipped.
    EXPECT_EQ(service.log, (Log{"open output 1 loopMIDI", "open input 1 TD-17"}));
    EXPECT_EQ(connection.value().port_name, "TD-17");
    // One reference is the connection's, the other the fake input's.
    EXPECT_EQ(connection.value().shared.use_count(), 2);

    const uint8_t note[] = {0x99, 38, 100};
    // Called directly on the test's thread in place of a driver. The message reaches the thru
    // output through the shared state alone, and the output logs "send".
    midi_input_callback(0, note, *connection.value().shared, SteadyTime{});
    EXPECT_EQ(service.log.back(), "send");

    // Disconnect: the input closes first, then the last reference takes the thru port with it.
    { auto dropped = std::move(connection).value(); }
    EXPECT_EQ(service.log, (Log{"open output 1 loopMIDI", "open input 1 TD-17", "send", "close input",
                                "close output"}));
}

TEST(ConnectMidiInput, WithoutThruOpensNoOutput)
{
    for (const std::optional<std::string>& thru : {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        // A fresh service for each round, so the log holds only that round's steps.
        FakeService service;
        service.inputs = {"TD-17"};
        service.outputs = {""};
        auto connection = connect_midi_input(service, "TD-17", thru);
        ASSERT_TRUE(connection.ok());
        EXPECT_EQ(service.log, (Log{"open input 0 TD-17"}));
        // The lock is declared after the connection, so it is released before the connection, and
        // the mutex with it, is destroyed at the end of the round.
        std::lock_guard lock(connection.value().shared->thru.mutex);
        EXPECT_EQ(connection.value().shared->thru.value, nullptr);
    }
}

TEST(ConnectMidiInput, FailsWithTheTextOfTheFailedStepAndReleasesWhatItOpened)
{
    const std::string busy = "could not create Windows MM MIDI input port (MMSYSERR_ALLOCATED)";
    // An empty log means that nothing was opened: both names are looked up before the first open,
    // so a missing output fails without touching the input. Names must match exactly, including
    // case and trailing spaces.
    const struct {
        const char* input;
        std::optional<std::string> thru;
        std::optional<std::string> output_error;
        std::optional<std::string> input_error;
        std::string message;
        Log log;
    } cases[] = {
        {"td-17", std::nullopt, std::nullopt, std::nullopt, "MIDI input 'td-17' not found", {}},
        {"TD-17 ", std::nullopt, std::nullopt, std::nullopt, "MIDI input 'TD-17 ' not found", {}},
        {"TD-17", "LoopMIDI", std::nullopt, std::nullopt, "MIDI output 'LoopMIDI' not found", {}},
        {"TD-17", "loopMIDI", "invalid port", std::nullopt, "Couldn't open thru port 'loopMIDI': invalid port",
         {"open output 0 loopMIDI"}},
        {"TD-17", "loopMIDI", std::nullopt, busy,
         "Couldn't open 'TD-17': " + busy +
             ". If the game is running and already using the kit, close it or use the MIDI thru option (see Help).",
         {"open output 0 loopMIDI", "open input 0 TD-17", "close output"}},
        {"TD-17", std::nullopt, std::nullopt, "invalid port",
         "Couldn't open 'TD-17': invalid port. If the game is running and already using the kit, close it or use "
         "the MIDI thru option (see Help).",
         {"open input 0 TD-17"}},
    };
    for (const auto& c : cases) {
        // Names the failing row by its expected message, since all rows share the same checks.
        SCOPED_TRACE(c.message);
        FakeService service;
        service.inputs = {"TD-17"};
        service.outputs = {"loopMIDI"};
        service.output_error = c.output_error;
        service.input_error = c.input_error;
        auto connection = connect_midi_input(service, c.input, c.thru);
        ASSERT_FALSE(connection.ok());
        EXPECT_EQ(connection.error(), c.message);
        // The failed result is still in scope here, so a "close output" in the log proves that the
        // thru port was released before connect_midi_input returned, not when the result was
        // destroyed.
        EXPECT_EQ(service.log, c.log);
    }
}

}  // namespace
}  // namespace stickwise
