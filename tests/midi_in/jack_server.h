// A private JACK server for one test or benchmark, and two raw clients: a kit that sends at exact
// frames and a game that records what reaches it.
#pragma once

#include <jack/jack.h>
#include <jack/midiport.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace stickwise::testing {

// Polls `done` every 2 ms until it holds or `timeout` passes; returns whether it held.
template <typename Pred>
bool wait_until(Pred done, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!done()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

inline void quiet_jack(const char*) {}

// jackd with the dummy driver under a name of its own, so that parallel tests and a developer's
// own server never meet. Clients of this process reach it through JACK_DEFAULT_SERVER.
class JackServer {
public:
    static constexpr uint32_t kSampleRate = 48000;

    // Empty `error` on success. Without `sync` the server runs as a user's would, skipping the
    // cycle of a late client (an xrun).
    JackServer(uint32_t period_frames, const std::string& log_path, std::string& error, bool sync = true)
        : period_frames_(period_frames), log_path_(log_path), sync_(sync)
    {
        static std::atomic<int> counter{0};
        name_ = "stickwise-test-" + std::to_string(getpid()) + "-" + std::to_string(counter++);
        error = start(O_TRUNC);
    }

    ~JackServer() { stop(); }
    JackServer(const JackServer&) = delete;
    JackServer& operator=(const JackServer&) = delete;

    const std::string& name() const { return name_; }

    // Stops the server as a user would (SIGTERM to its process), waiting up to 5 s before killing it.
    void stop()
    {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        int status = 0;
        const bool gone = wait_until([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, std::chrono::seconds(5));
        if (!gone) {
            kill(pid_, SIGKILL);
            waitpid(pid_, &status, 0);
        }
        pid_ = -1;
    }

    // A new server under the same name, after stop(); empty on success.
    std::string restart()
    {
        stop();
        return start(O_APPEND);
    }

private:
    // `log_mode`: O_TRUNC for a new log, O_APPEND to keep what an earlier server wrote.
    std::string start(int log_mode)
    {
        const std::string period = std::to_string(period_frames_);
        const std::string rate = std::to_string(kSampleRate);
        // Synchronous, with a long client timeout: on a loaded machine without real-time
        // scheduling a late client then delays the cycle, instead of having its cycle (and the MIDI
        // in it) skipped, or being dropped from the graph.
        std::vector<std::string> args = {"jackd", "--no-realtime", "--sync", "-t", "5000", "-n", name_, "-d", "dummy",
                                         "-r", rate, "-p", period, "-C", "0", "-P", "0"};
        if (!sync_) args.erase(args.begin() + 2);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, log_path_.c_str(), O_WRONLY | O_CREAT | log_mode, 0644);
        posix_spawn_file_actions_adddup2(&actions, 1, 2);
        const int rc = posix_spawnp(&pid_, "jackd", &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (rc != 0) {
            pid_ = -1;
            return "could not start jackd";
        }
        setenv("JACK_DEFAULT_SERVER", name_.c_str(), 1);
        jack_set_error_function(&quiet_jack);
        jack_set_info_function(&quiet_jack);

        bool exited = false;
        const bool ready = wait_until(
            [&] {
                int status = 0;
                if (waitpid(pid_, &status, WNOHANG) == pid_) {
                    exited = true;
                    pid_ = -1;
                    return true;
                }
                jack_status_t st{};
                jack_client_t* probe = jack_client_open("probe", JackNoStartServer, &st);
                if (!probe) return false;
                jack_client_close(probe);
                return true;
            },
            std::chrono::seconds(10));
        if (exited) return "jackd exited at start (see " + log_path_ + ")";
        if (!ready) return "jackd was not ready within 10 s";
        return "";
    }

    std::string name_;
    uint32_t period_frames_;
    std::string log_path_;
    bool sync_ = true;
    pid_t pid_ = -1;
};

struct TimedMessage {
    uint64_t frame = 0;  // from the first cycle after send()
    uint8_t size = 0;
    std::array<uint8_t, 8> bytes{};
};

inline TimedMessage timed(uint64_t frame, std::initializer_list<uint8_t> bytes)
{
    TimedMessage m;
    m.frame = frame;
    for (uint8_t b : bytes) m.bytes[m.size++] = b;
    return m;
}

// A raw JACK client with one MIDI port.
class TestClient {
public:
    TestClient(const char* client_name, const char* port_name, unsigned long flags)
    {
        client_ = jack_client_open(client_name, static_cast<jack_options_t>(JackNoStartServer | JackUseExactName),
                                   &status_);
        if (!client_) return;
        port_ = jack_port_register(client_, port_name, JACK_DEFAULT_MIDI_TYPE, flags, 0);
        jack_set_process_callback(client_, &TestClient::process, this);
        jack_set_xrun_callback(client_, &TestClient::on_xrun, this);
    }
    virtual ~TestClient() { close(); }
    TestClient(const TestClient&) = delete;
    TestClient& operator=(const TestClient&) = delete;

    bool ok() const { return client_ && port_; }
    // What jack_client_open reported, for a failed client.
    unsigned status() const { return static_cast<unsigned>(status_); }
    // Call last in the derived constructor: the process callback may run from here on.
    bool activate() { return ok() && jack_activate(client_) == 0; }
    jack_client_t* client() const { return client_; }
    jack_port_t* port() const { return port_; }
    std::string port_name() const { return port_ ? jack_port_name(port_) : ""; }

    // Cycles the server reported as late (it skips a late client's cycle, and its MIDI with it).
    std::size_t xruns() const { return xruns_.load(); }

    // Makes the port vanish, as when a device is unplugged.
    void remove_port()
    {
        jack_deactivate(client_);
        jack_port_unregister(client_, port_);
        port_ = nullptr;
    }

    void close()
    {
        if (client_) jack_client_close(client_);
        client_ = nullptr;
    }

protected:
    virtual void cycle(jack_nframes_t nframes) = 0;

private:
    static int process(jack_nframes_t nframes, void* arg)
    {
        static_cast<TestClient*>(arg)->cycle(nframes);
        return 0;
    }

    static int on_xrun(void* arg)
    {
        static_cast<TestClient*>(arg)->xruns_.fetch_add(1);
        return 0;
    }

    std::atomic<std::size_t> xruns_{0};
    jack_status_t status_{};
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
};

// Sends a schedule of messages, each at its exact frame.
class KitClient final : public TestClient {
public:
    explicit KitClient(const char* client_name = "test-kit") : TestClient(client_name, "kit", JackPortIsOutput)
    {
        activate();
    }
    ~KitClient() override { close(); }

    // Frames of `schedule` count from the start of the next cycle. Only once the previous
    // schedule is all sent: the cycle reads the schedule while it is armed.
    void send(std::vector<TimedMessage> schedule)
    {
        schedule_ = std::move(schedule);
        sent_frames_.assign(schedule_.size(), 0);
        sent_.store(0);
        failed_.store(0);
        based_ = false;
        armed_.store(!schedule_.empty(), std::memory_order_release);
    }
    std::size_t sent() const { return sent_.load(std::memory_order_acquire); }
    std::size_t failed() const { return failed_.load(std::memory_order_acquire); }
    bool all_sent() const { return !armed_.load(std::memory_order_acquire) && sent() == schedule_.size(); }
    // The JACK frame time at which message i went out; valid once all are sent.
    uint32_t sent_frame(std::size_t i) const { return sent_frames_[i]; }

protected:
    void cycle(jack_nframes_t nframes) override
    {
        void* buffer = jack_port_get_buffer(port(), nframes);
        jack_midi_clear_buffer(buffer);
        if (!armed_.load(std::memory_order_acquire)) return;
        const jack_nframes_t start = jack_last_frame_time(client());
        if (!based_) {
            base_ = start;
            based_ = true;
        }
        const uint64_t rel = static_cast<uint32_t>(start - base_);
        std::size_t next = sent_.load(std::memory_order_relaxed);
        while (next < schedule_.size() && schedule_[next].frame < rel + nframes) {
            const TimedMessage& m = schedule_[next];
            const auto offset = static_cast<jack_nframes_t>(m.frame >= rel ? m.frame - rel : 0);
            if (jack_midi_event_write(buffer, offset, m.bytes.data(), m.size) != 0) failed_.fetch_add(1);
            sent_frames_[next] = start + offset;
            ++next;
        }
        sent_.store(next, std::memory_order_release);
        if (next == schedule_.size()) armed_.store(false, std::memory_order_release);
    }

private:
    std::vector<TimedMessage> schedule_;
    std::vector<uint32_t> sent_frames_;
    std::atomic<bool> armed_{false};
    std::atomic<std::size_t> sent_{0};
    std::atomic<std::size_t> failed_{0};
    bool based_ = false;
    jack_nframes_t base_ = 0;
};

struct ReceivedMessage {
    uint32_t frame = 0;  // JACK frame time
    uint8_t size = 0;
    std::array<uint8_t, 8> bytes{};

    std::vector<uint8_t> data() const { return {bytes.begin(), bytes.begin() + size}; }
};

// Records what reaches its port, without allocating in the cycle.
class GameClient final : public TestClient {
public:
    explicit GameClient(std::size_t capacity, const char* client_name = "test-game")
        : TestClient(client_name, "game", JackPortIsInput), received_(capacity)
    {
        activate();
    }
    ~GameClient() override { close(); }

    std::size_t count() const { return count_.load(std::memory_order_acquire); }
    const ReceivedMessage& at(std::size_t i) const { return received_[i]; }
    std::size_t overflow() const { return overflow_.load(); }

protected:
    void cycle(jack_nframes_t nframes) override
    {
        void* buffer = jack_port_get_buffer(port(), nframes);
        const jack_nframes_t start = jack_last_frame_time(client());
        const uint32_t n = jack_midi_get_event_count(buffer);
        std::size_t count = count_.load(std::memory_order_relaxed);
        for (uint32_t i = 0; i < n; ++i) {
            jack_midi_event_t ev;
            if (jack_midi_event_get(&ev, buffer, i) != 0) continue;
            if (count == received_.size() || ev.size > 8) {
                overflow_.fetch_add(1);
                continue;
            }
            ReceivedMessage& r = received_[count++];
            r.frame = start + ev.time;
            r.size = static_cast<uint8_t>(ev.size);
            std::copy(ev.buffer, ev.buffer + ev.size, r.bytes.begin());
        }
        count_.store(count, std::memory_order_release);
    }

private:
    std::vector<ReceivedMessage> received_;
    std::atomic<std::size_t> count_{0};
    std::atomic<std::size_t> overflow_{0};
};

// JACK puts a new connection into the running graph some cycles after jack_connect returns, later
// still on a loaded machine. Sends "continue" (0xFB: forwarded, never recorded) until one reaches
// the game through everything between; returns whether one did within `timeout`.
inline bool wait_for_path(KitClient& kit, const GameClient& game, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::size_t before = game.count();
    while (std::chrono::steady_clock::now() < deadline) {
        kit.send({timed(0, {0xFB})});
        if (!wait_until([&] { return kit.all_sent(); }, timeout)) return false;
        if (wait_until([&] { return game.count() > before; }, std::chrono::milliseconds(100))) return true;
    }
    return false;
}

// The probes of wait_for_path at the start of what the game received (a late one may still come
// in after wait_for_path returned, so count them rather than remember the count).
inline std::size_t leading_probes(const GameClient& game)
{
    std::size_t n = 0;
    while (n < game.count() && game.at(n).size == 1 && game.at(n).bytes[0] == 0xFB) ++n;
    return n;
}

}  // namespace stickwise::testing
