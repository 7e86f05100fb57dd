// Our own JACK client: sample-exact timestamps and a thru copy in the same cycle at the same frame.
#include <jack/jack.h>
#include <jack/midiport.h>

#include <atomic>

#include <fmt/format.h>

#include "midi_in/jack_client.h"
#include "midi_in/jack_frames.h"
#include "midi_in/midi_service.h"

namespace stickwise {
namespace {

// Every session asks for this same name. JackClient::open does not insist on an exact name, so
// libjack picks a variant when the name is taken.
constexpr const char* kSessionClientName = "stickwise";
constexpr const char* kScanClientName = "stickwise-scan";
constexpr const char* kServerGone = "the JACK server stopped";

// One client per connection, holding the input port and the thru port, so that its process
// callback can forward each event within the cycle it arrived in.
class JackSession {
public:
    // The session exists before the callback is registered, because the callback gets its raw
    // pointer as the argument. An error return destroys the session, and with it the client.
    static Result<std::shared_ptr<JackSession>> open()
    {
        std::unique_ptr<JackClient> client = JackClient::open(kSessionClientName);
        if (!client) return make_error("could not open a JACK client");
        auto session = std::shared_ptr<JackSession>(new JackSession(std::move(client)));
        bool failed = false;
        // Two failures are told apart from success here: use() returns false without running the
        // lambda when the server has already dropped the client, and `failed` is set when libjack
        // refuses a call inside it.
        if (!session->client_->use([&](jack_client_t* c) {
                // Read before activation, since a cycle may run as soon as jack_activate is called
                // and frames_to_us divides by this rate.
                session->sample_rate_ = jack_get_sample_rate(c);
                failed = jack_set_process_callback(c, &JackSession::process, session.get()) != 0 || jack_activate(c) != 0;
            }) ||
            failed) {
            return make_error("could not activate the JACK client");
        }
        return session;
    }

    // After this returns the process callback never runs again.
    void close() { client_->close(); }

    // The lambda cannot return an error through use(), so it leaves a text in `error`; an empty
    // text means the thru port is registered and connected.
    Result<Unit> open_thru(const std::string& destination)
    {
        std::string error;
        const bool reached = client_->use([&](jack_client_t* c) {
            jack_port_t* port = jack_port_register(c, "thru", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
            if (!port) {
                error = "could not register a JACK MIDI port";
            } else if (!jack_port_by_name(c, destination.c_str())) {
                error = "invalid port";
            } else {
                // Published before connecting, so that run_cycle can already be clearing the
                // port's buffer when the destination starts to read it.
                out_port_.store(port, std::memory_order_release);
                if (jack_connect(c, jack_port_name(port), destination.c_str()) != 0) {
                    error = fmt::format("could not connect to JACK port '{}'", destination);
                }
            }
        });
        if (!reached) return make_error(kServerGone);
        if (!error.empty()) return make_error(error);
        return Unit{};
    }

    Result<Unit> open_input(const std::string& source, CaptureShared* shared)
    {
        std::string error;
        const bool reached = client_->use([&](jack_client_t* c) {
            jack_port_t* port = jack_port_register(c, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
            if (!port) {
                error = "could not register a JACK MIDI port";
            } else if (!jack_port_by_name(c, source.c_str())) {
                error = "invalid port";
            } else {
                // Storing the port does not start capture yet: run_cycle still returns early until
                // shared_ is set as well.
                in_port_.store(port, std::memory_order_release);
                if (jack_connect(c, source.c_str(), jack_port_name(port)) != 0) {
                    error = fmt::format("could not connect to JACK port '{}'", source);
                }
            }
        });
        if (!reached) return make_error(kServerGone);
        if (!error.empty()) return make_error(error);
        // Nothing can fail after this, so the callback never sees a state about to be dropped.
        client_->notify_when_dropped(&shared->lost);
        // Stored last, as the switch that starts capture. The release store pairs with the acquire
        // load in run_cycle. The session does not own this pointer; JackInput holds the shared_ptr
        // behind it.
        shared_.store(shared, std::memory_order_release);
        return Unit{};
    }

    // Only from inside the process callback, on the JACK thread.
    void write_thru(std::span<const uint8_t> message)
    {
        // cycle_out_ is null without a thru port and outside the event loop of run_cycle, and the
        // message is then not sent. cycle_frame_ is the offset of the event being handled, so the
        // copy leaves at the frame where the original came in.
        if (cycle_out_) jack_midi_event_write(cycle_out_, cycle_frame_, message.data(), message.size());
    }

private:
    explicit JackSession(std::unique_ptr<JackClient> client)
        : client_(std::move(client)), rt_client_(client_->process_handle())
    {
    }

    static int process(jack_nframes_t nframes, void* arg)
    {
        // libjack takes a C function and one pointer; the pointer is the session that open()
        // registered.
        static_cast<JackSession*>(arg)->run_cycle(nframes);
        return 0;
    }

    void run_cycle(jack_nframes_t nframes)
    {
        void* out = nullptr;
        if (jack_port_t* port = out_port_.load(std::memory_order_acquire)) {
            out = jack_port_get_buffer(port, nframes);
            // JACK needs a MIDI output buffer cleared in each cycle before anything is written.
            // This stands ahead of the early returns so that it also happens in cycles without
            // input or events.
            jack_midi_clear_buffer(out);
        }
        jack_port_t* in_port = in_port_.load(std::memory_order_acquire);
        CaptureShared* shared = shared_.load(std::memory_order_acquire);
        if (!in_port || !shared) return;

        void* in = jack_port_get_buffer(in_port, nframes);
        const jack_nframes_t cycle_start = jack_last_frame_time(rt_client_);
        // Runs before the return for an empty cycle: the counter sees only the difference from the
        // previous call modulo 2^32, so a silence longer than one wrap would otherwise be lost.
        // From 4294967000 to 200 it adds 496. The first call gives 0, so timestamps count from the
        // first cycle with the input open.
        const uint64_t cycle_frames = frames_.extend(cycle_start);
        const uint32_t count = jack_midi_get_event_count(in);
        if (count == 0) return;

        // The steady clock and JACK's clock side by side, to turn frame times into instants.
        const SteadyTime steady_now = std::chrono::steady_clock::now();
        const auto jack_now = static_cast<int64_t>(jack_get_time());
        cycle_out_ = out;
        for (uint32_t i = 0; i < count; ++i) {
            jack_midi_event_t ev;
            if (jack_midi_event_get(&ev, in, i) != 0) continue;
            const std::span<const uint8_t> message(ev.buffer, ev.size);
            if (input_filter_drops(message)) continue;
            cycle_frame_ = ev.time;
            // ev.time is the offset within this cycle. At 48000 Hz, a cycle at frame 96000 with an
            // event at offset 24 gives 96024 frames, or 2000500 microseconds.
            const uint64_t timestamp_us = frames_to_us(cycle_frames + ev.time, sample_rate_);
            const auto event_us = static_cast<int64_t>(jack_frames_to_time(rt_client_, cycle_start + ev.time));
            // The difference is signed because the event usually lies before jack_now. An event at
            // 5000000 us with jack_now at 5002000 us arrives 2 ms before steady_now.
            const SteadyTime arrival = steady_now + std::chrono::microseconds(event_us - jack_now);
            // An exception must not unwind into libjack, which called this through a C interface.
            try {
                midi_input_callback(timestamp_us, message, *shared, arrival);
            } catch (const std::bad_alloc&) {
                // The take could not grow: this message is lost, the input goes on.
            }
        }
        cycle_out_ = nullptr;
    }

    std::unique_ptr<JackClient> client_;
    // Must stay declared after client_, since members are initialised in declaration order and the
    // constructor reads this from client_.
    jack_client_t* rt_client_;  // for the process callback, which runs only while the client is open
    uint32_t sample_rate_ = 0;
    std::atomic<jack_port_t*> in_port_{nullptr};
    std::atomic<jack_port_t*> out_port_{nullptr};
    std::atomic<CaptureShared*> shared_{nullptr};
    // Touched by the process callback only.
    FrameCounter frames_;
    void* cycle_out_ = nullptr;
    jack_nframes_t cycle_frame_ = 0;
};

// Shares the session with the input that joins it. send() has an effect only while that session's
// run_cycle is handling an event.
class JackThru final : public MidiOutput {
public:
    explicit JackThru(std::shared_ptr<JackSession> session) : session_(std::move(session)) {}
    void send(std::span<const uint8_t> message) override { session_->write_thru(message); }
    const std::shared_ptr<JackSession>& session() const { return session_; }

private:
    std::shared_ptr<JackSession> session_;
};

// Destroying the input closes the whole client, so a JackThru that shares the session keeps a
// valid object but sends nothing more.
class JackInput final : public MidiInput {
public:
    JackInput(std::shared_ptr<JackSession> session, std::shared_ptr<CaptureShared> shared)
        : session_(std::move(session)), shared_(std::move(shared))
    {
    }
    // The client stops before the capture state that its callback uses is released.
    ~JackInput() override { session_->close(); }

private:
    std::shared_ptr<JackSession> session_;
    std::shared_ptr<CaptureShared> shared_;
};

// Empty both when no port matches and when the server has dropped the client. Each entry holds a
// name; the optional is there for the MidiService interface.
std::vector<std::optional<std::string>> jack_port_list(JackClient& client, unsigned long flags)
{
    std::vector<std::optional<std::string>> names;
    client.use([&](jack_client_t* c) {
        const char** ports = jack_get_ports(c, nullptr, JACK_DEFAULT_MIDI_TYPE, flags);
        if (!ports) return;
        for (const char** p = ports; *p; ++p) names.emplace_back(*p);
        // The names are copied above because libjack allocated the array and it has to go back
        // through jack_free.
        jack_free(static_cast<void*>(ports));
    });
    return names;
}

// The scan client only lists ports and is never activated here; each connection gets a session
// with its own client.
class JackService final : public MidiService {
public:
    explicit JackService(std::unique_ptr<JackClient> scan_client) : scan_client_(std::move(scan_client)) {}

    std::string_view name() const override { return "JACK"; }

    // A port that sends MIDI is an input for us, one that receives it an output.
    std::vector<std::optional<std::string>> input_ports() override
    {
        return jack_port_list(*scan_client_, JackPortIsOutput);
    }
    std::vector<std::optional<std::string>> output_ports() override
    {
        return jack_port_list(*scan_client_, JackPortIsInput);
    }

    // The index is ignored: JACK finds the port by its full name, so a shifted listing cannot
    // select another one.
    Result<std::unique_ptr<MidiOutput>> open_output(std::size_t, const std::string& name) override
    {
        auto session = JackSession::open();
        if (!session.ok()) return Err{session.error()};
        auto opened = session.value()->open_thru(name);
        if (!opened.ok()) return Err{opened.error()};
        return std::unique_ptr<MidiOutput>(std::make_unique<JackThru>(std::move(session).value()));
    }

    Result<std::unique_ptr<MidiInput>> open_input(std::size_t, const std::string& name,
                                                  std::shared_ptr<CaptureShared> shared) override
    {
        // The input joins the thru port's client, whose cycle forwards its events.
        std::shared_ptr<JackSession> session;
        {
            std::lock_guard lock(shared->thru.mutex);
            // Null for an empty slot or another kind of output, and a new session is opened then.
            // The thru must therefore be in place before the input is opened: with separate
            // clients, the thru's session would see no events and write_thru would have no buffer.
            if (auto* thru = dynamic_cast<JackThru*>(shared->thru.value.get())) session = thru->session();
        }
        if (!session) {
            auto opened = JackSession::open();
            if (!opened.ok()) return Err{opened.error()};
            session = std::move(opened).value();
        }
        // On an error the session has not stored the raw pointer, so `shared` may be released. On
        // success JackInput takes over the ownership that keeps it valid.
        auto opened = session->open_input(name, shared.get());
        if (!opened.ok()) return Err{opened.error()};
        return std::unique_ptr<MidiInput>(std::make_unique<JackInput>(std::move(session), std::move(shared)));
    }

private:
    std::unique_ptr<JackClient> scan_client_;
};

}  // namespace

std::unique_ptr<MidiService> open_jack_service()
{
    // This client doubles as the test for a running server.
    std::unique_ptr<JackClient> client = JackClient::open(kScanClientName);
    if (!client) return nullptr;
    return std::make_unique<JackService>(std::move(client));
}

}  // namespace stickwise
