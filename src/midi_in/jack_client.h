// One JACK client of ours, closed exactly once, also after its server went away.
#pragma once

#include <jack/jack.h>

#include <atomic>
#include <memory>
#include <mutex>

namespace stickwise {

// libjack keeps state for the whole process. A client that its server dropped can be closed only
// until this process opens its next client: after that the old client's close reads freed memory.
// So every client is opened through here, and each open first closes those their server dropped.
// Outside the process callback a client is only reached through use(), which never lets a call
// reach a client that was dropped or closed.
class JackClient {
public:
    // nullptr when no server runs (one is never started).
    static std::unique_ptr<JackClient> open(const char* name);

    ~JackClient();
    JackClient(const JackClient&) = delete;
    JackClient& operator=(const JackClient&) = delete;

    // Calls `use(client)` while the client is open and its server has not dropped it, and returns
    // whether it did. Never from inside a libjack callback.
    template <typename Use>
    bool use(Use&& use)
    {
        std::lock_guard lock(registry_mutex());
        if (!client_ || dropped_.load(std::memory_order_acquire)) return false;
        use(client_);
        return true;
    }

    // After this returns no callback of the client runs again. Closing twice closes once.
    void close();

    // The handle for the process callback alone: libjack runs it only while the client is open.
    jack_client_t* process_handle() const { return client_; }

    // The server dropped the client (it stopped, or it threw the client out).
    bool dropped() const { return dropped_.load(std::memory_order_acquire); }

    // Also set, once, when the server drops the client. The flag must outlive the client's open
    // life; nullptr for none.
    void notify_when_dropped(std::atomic<bool>* flag);

private:
    explicit JackClient(jack_client_t* client) : client_(client) {}

    static std::mutex& registry_mutex();
    static void on_shutdown(jack_status_t code, const char* reason, void* arg);

    jack_client_t* client_;  // null once closed; guarded by the registry's mutex
    std::atomic<bool> dropped_{false};
    std::atomic<std::atomic<bool>*> notify_{nullptr};
};

}  // namespace stickwise
