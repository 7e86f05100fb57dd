// Our JACK clients and the one list of them that libjack's process-wide state asks for.
#include "midi_in/jack_client.h"

#include <vector>

namespace stickwise {
namespace {

void quiet(const char*) {}

// Every client of ours that is not yet destroyed, open or closed.
struct Registry {
    std::mutex mutex;
    std::vector<JackClient*> clients;
    bool silenced = false;
};

Registry g_registry;

}  // namespace

std::mutex& JackClient::registry_mutex() { return g_registry.mutex; }

std::unique_ptr<JackClient> JackClient::open(const char* name)
{
    std::lock_guard lock(g_registry.mutex);
    if (!g_registry.silenced) {
        // libjack prints to stderr by default, for instance on every probe while no server runs.
        jack_set_error_function(&quiet);
        jack_set_info_function(&quiet);
        g_registry.silenced = true;
    }
    for (JackClient* c : g_registry.clients) {
        if (c->client_ && c->dropped()) {
            jack_client_close(c->client_);
            c->client_ = nullptr;
        }
    }

    jack_status_t status{};
    jack_client_t* client = jack_client_open(name, JackNoStartServer, &status);
    if (!client) return nullptr;
    auto opened = std::unique_ptr<JackClient>(new JackClient(client));
    // Before the client is activated, as libjack asks.
    jack_on_info_shutdown(client, &JackClient::on_shutdown, opened.get());
    g_registry.clients.push_back(opened.get());
    return opened;
}

JackClient::~JackClient()
{
    std::lock_guard lock(g_registry.mutex);
    if (client_) jack_client_close(client_);
    std::erase(g_registry.clients, this);
}

void JackClient::close()
{
    std::lock_guard lock(g_registry.mutex);
    if (client_) jack_client_close(client_);
    client_ = nullptr;
}

void JackClient::notify_when_dropped(std::atomic<bool>* flag)
{
    // Sequentially consistent, with on_shutdown: one of the two sees what the other stored.
    notify_.store(flag);
    // The server may have dropped the client before the flag was given.
    if (flag && dropped_.load()) flag->store(true);
}

// On a thread of libjack's, as a signal handler would run: atomics only.
void JackClient::on_shutdown(jack_status_t, const char*, void* arg)
{
    auto* self = static_cast<JackClient*>(arg);
    // Dropped first, so that an open that sees the flag below also closes this client.
    self->dropped_.store(true);
    if (std::atomic<bool>* flag = self->notify_.load()) flag->store(true);
}

}  // namespace stickwise
