#include "engine/base/Clock.h"

#include <atomic>
#include <chrono>

namespace engine::clock {
namespace {

// Atomic, as worker threads ask the time while the main thread steps it.
std::atomic<bool> isStepped = false;
std::atomic<double> steppedTime = 0;

}  // namespace

double now() {
    if (isStepped) return steppedTime;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

void set(double seconds) {
    steppedTime = seconds;
    isStepped = true;
}

void advance(double seconds) {
    steppedTime += seconds;
}

void followSystem() {
    isStepped = false;
}

}  // namespace engine::clock
