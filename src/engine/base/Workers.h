#pragma once

#include <functional>
#include <future>
#include <memory>
#include <type_traits>

/// A few threads for slow work that no frame should wait for, such as decoding files ahead of their
/// use. Jobs start in the order they are posted. What a job touches must be safe from any thread:
/// the log and the asset error count are. Where no thread can start, each job is done at once by
/// whoever posts it.
namespace engine::workers {

void post(std::function<void()> job);

/// Runs `job` on a worker, and gives what it returns.
template <class Job>
std::future<std::invoke_result_t<Job>> run(Job job) {
    using Result = std::invoke_result_t<Job>;
    auto task = std::make_shared<std::packaged_task<Result()>>(std::move(job));
    std::future<Result> result = task->get_future();
    post([task] { (*task)(); });
    return result;
}

}  // namespace engine::workers
