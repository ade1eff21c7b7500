#include "engine/platform/DriverThreads.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

/// The software driver's setting for how many threads it draws on: one for each core otherwise.
constexpr const char* kSoftwareThreads = "LP_NUM_THREADS";
/// How long the threads of a trial may take to be gone once they have ended.
constexpr auto kLongestGoing = std::chrono::milliseconds(200);
constexpr auto kPoll = std::chrono::milliseconds(1);

/// The player's own setting, as the program found it before anything here changed it.
const std::optional<std::string>& askedThreads() {
    static const std::optional<std::string> asked = []() -> std::optional<std::string> {
        const char* const value = std::getenv(kSoftwareThreads);
        if (!value) return std::nullopt;
        return value;
    }();
    return asked;
}

unsigned threadsWanted() {
    if (const auto& asked = askedThreads()) {
        unsigned count = 0;
        const char* const end = asked->data() + asked->size();
        const auto [stop, fault] = std::from_chars(asked->data(), end, count);
        if (fault == std::errc() && stop == end) return count;
    }
    return std::max(1U, std::thread::hardware_concurrency());
}

/// The threads of this process, or nothing where the system does not tell.
std::optional<std::size_t> threadsNow() {
    std::error_code error;
    std::filesystem::directory_iterator task("/proc/self/task", error);
    if (error) return std::nullopt;
    std::size_t count = 0;
    for (; task != std::filesystem::directory_iterator(); task.increment(error)) {
        if (error) return std::nullopt;
        ++count;
    }
    return count;
}

/// Starts up to `wanted` threads that all live at once, and ends them: how many started. `why`
/// says what stopped the next one.
unsigned startable(unsigned wanted, std::string& why) {
    const std::optional<std::size_t> before = threadsNow();
    std::mutex mutex;
    std::condition_variable ended;
    bool ending = false;
    std::vector<std::thread> trial;
    try {
        trial.reserve(wanted);
        while (trial.size() < wanted) {
            trial.emplace_back([&] {
                std::unique_lock lock(mutex);
                ended.wait(lock, [&] { return ending; });
            });
        }
    } catch (const std::exception& error) {
        why = error.what();
    }
    {
        const std::lock_guard lock(mutex);
        ending = true;
    }
    ended.notify_all();
    for (std::thread& thread : trial) thread.join();
    // A thread that was joined may still count against the limit for a moment, and the driver
    // must find its place free.
    const auto deadline = std::chrono::steady_clock::now() + kLongestGoing;
    while (before && threadsNow().value_or(0) > *before &&
           std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(kPoll);
    }
    return static_cast<unsigned>(trial.size());
}

}  // namespace

bool roomForDriverThreads(std::string& error) {
    const unsigned wanted = threadsWanted();
    if (wanted == 0) return true;
    std::string why;
    const unsigned started = startable(wanted, why);
    if (started == 0) {
        error = "cannot start the threads that draw the screen: " + why;
        return false;
    }
    // Changed only when it must be: other threads may be reading the environment.
    static unsigned fittedTo = 0;
    if (started < wanted) {
        if (std::exchange(fittedTo, started) == started) return true;
        log("only %u of the %u threads that draw the screen can start (%s): drawing on those",
            started, wanted, why.c_str());
        setenv(kSoftwareThreads, std::to_string(started).c_str(), /*overwrite=*/1);
    } else if (std::exchange(fittedTo, 0) != 0) {
        if (const auto& asked = askedThreads()) {
            setenv(kSoftwareThreads, asked->c_str(), /*overwrite=*/1);
        } else {
            unsetenv(kSoftwareThreads);
        }
    }
    return true;
}

}  // namespace engine
