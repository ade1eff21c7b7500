#include "engine/base/Clock.h"

#include <chrono>
#include <optional>

namespace engine::clock {
namespace {

std::optional<double> steppedTime;

}  // namespace

double now() {
    if (steppedTime) return *steppedTime;
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration<double>(sinceEpoch).count();
}

void set(double seconds) {
    steppedTime = seconds;
}

void advance(double seconds) {
    if (steppedTime) *steppedTime += seconds;
}

void followSystem() {
    steppedTime.reset();
}

}  // namespace engine::clock
