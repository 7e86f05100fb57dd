// A worker thread that yields one value, joined by its owner once it has finished.
#pragma once

#include <atomic>
#include <cassert>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <thread>
#include <utility>

#include "base/result.h"

namespace stickwise::platform {

template <typename T>
class Worker {
public:
    // Starts the body on a new thread; fails with "failed to spawn thread".
    static Result<Worker> spawn(std::function<T()> body)
    {
        auto shared = std::make_shared<Shared>();
        try {
            std::thread thread([shared, body = std::move(body)] { shared->run(body); });
            return Worker(std::move(thread), std::move(shared));
        } catch (const std::system_error&) {
            return make_error("failed to spawn thread");
        }
    }

    Worker(Worker&&) noexcept = default;
    Worker& operator=(Worker&& other) noexcept
    {
        if (this != &other) {
            wait();
            thread_ = std::move(other.thread_);
            shared_ = std::move(other.shared_);
        }
        return *this;
    }
    ~Worker() { wait(); }

    // True once the body has returned or failed; never blocks.
    bool finished() const { return shared_ && shared_->done.load(std::memory_order_acquire); }

    // Waits for the thread. The error is the platform's text when the wait itself fails; the value is
    // none when the body failed instead of returning.
    Result<std::optional<T>> join()
    {
        assert(shared_ && "joined a worker that was moved from");
        try {
            if (thread_.joinable()) thread_.join();
        } catch (const std::system_error& e) {
            return make_error(e.what());
        }
        return std::move(shared_->value);
    }

private:
    struct Shared {
        std::atomic<bool> done = false;
        std::optional<T> value;

        void run(const std::function<T()>& body)
        {
            // A body that throws has failed; its owner learns it from the missing value, as from a
            // thread that panicked, and no exception may leave the thread.
            try {
                value = body();
            } catch (const std::exception&) {
                value.reset();
            } catch (...) {
                value.reset();
            }
            done.store(true, std::memory_order_release);
        }
    };

    Worker(std::thread thread, std::shared_ptr<Shared> shared) : thread_(std::move(thread)), shared_(std::move(shared)) {}

    void wait()
    {
        if (thread_.joinable()) thread_.join();
    }

    std::thread thread_;
    std::shared_ptr<Shared> shared_;
};

}  // namespace stickwise::platform
