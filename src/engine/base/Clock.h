#pragma once

/// The one source of wall-clock time. It follows the system's clock until a test or tool sets it;
/// from then on it moves only when it is advanced.
namespace engine::clock {

/// Seconds since 1970. Any thread may ask.
double now();

/// Stops following the system's clock and stands at `seconds` since 1970.
void set(double seconds);

/// Moves a clock that was set; the system's clock moves by itself.
void advance(double seconds);

void followSystem();

}  // namespace engine::clock
