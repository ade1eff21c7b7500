#pragma once

#include <functional>

namespace engine {

/// Shakes the device. A desktop has no motor; a host that has one sets it.
void vibrate(float seconds);
void setVibrator(std::function<void(float seconds)> motor);

}  // namespace engine
