#pragma once

/// Milliseconds on a steady clock.
double nowMilliseconds();

/// The milliseconds spent so far inside the GL calls that clear, send vertices and draw. Other GL
/// calls are cheap, and count as the engine's.
double glMilliseconds();
