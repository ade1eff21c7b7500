#include "engine/base/Workers.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/base/Log.h"

namespace engine::workers {
namespace {

/// Enough to decode a screen's pictures in parallel, and few enough to leave the main thread a core
/// of its own on a phone.
constexpr unsigned kMostThreads = 4;

class Pool {
public:
    Pool() {
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1, 1U, kMostThreads);
        try {
            threads_.reserve(count);
            while (threads_.size() < count) threads_.emplace_back([this] { work(); });
        } catch (const std::exception& error) {
            // The system lets no more threads start: the work is shared among those that did,
            // or done by whoever posts it.
            log("%zu of %u worker threads started: %s", threads_.size(), count, error.what());
        }
    }

    void post(std::function<void()> job) {
        if (threads_.empty()) return job();
        {
            const std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        posted_.notify_one();
    }

private:
    [[noreturn]] void work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                posted_.wait(lock, [this] { return !jobs_.empty(); });
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> jobs_;
    std::vector<std::thread> threads_;
};

}  // namespace

void post(std::function<void()> job) {
    // Never destroyed: its threads wait for work until the process ends. Whoever posts a job waits
    // for it before what it uses goes away.
    static auto* const pool = new Pool;
    pool->post(std::move(job));
}

}  // namespace engine::workers
