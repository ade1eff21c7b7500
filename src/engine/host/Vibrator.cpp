/*
 * Passes each request to one callback kept for the whole process, and drops it while none is set.
 */
#include "engine/host/Vibrator.h"

#include <utility>

namespace engine {
namespace {

std::function<void(float)> vibrator;

}  // namespace

void vibrate(float seconds) {
    if (vibrator) vibrator(seconds);
}

void setVibrator(std::function<void(float)> motor) {
    vibrator = std::move(motor);
}

}  // namespace engine
