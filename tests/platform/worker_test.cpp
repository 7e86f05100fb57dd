// Worker threads hand over their value, or report that the body failed.
#include "platform/worker.h"

#include <chrono>
#include <future>
#include <stdexcept>

#include <gtest/gtest.h>

namespace stickwise::platform {
namespace {

// Waits, at most a few seconds, until the worker says it has finished.
template <typename T>
bool finishes(const Worker<T>& w)
{
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!w.finished()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

TEST(Worker, HandsOverTheValueOnceFinished)
{
    std::promise<void> go;
    auto started = Worker<int>::spawn([gate = go.get_future().share()] {
        gate.wait();
        return 42;
    });
    ASSERT_TRUE(started.ok());
    Worker<int> w = std::move(started).value();
    EXPECT_FALSE(w.finished());
    go.set_value();
    ASSERT_TRUE(finishes(w));
    auto joined = w.join();
    ASSERT_TRUE(joined.ok());
    EXPECT_EQ(joined.value(), std::optional<int>(42));
}

TEST(Worker, ABodyThatThrowsHasFailed)
{
    auto started = Worker<std::string>::spawn([]() -> std::string { throw std::runtime_error("no fonts"); });
    ASSERT_TRUE(started.ok());
    Worker<std::string> w = std::move(started).value();
    ASSERT_TRUE(finishes(w));
    auto joined = w.join();
    ASSERT_TRUE(joined.ok());
    EXPECT_FALSE(joined.value().has_value());
}

}  // namespace
}  // namespace stickwise::platform
