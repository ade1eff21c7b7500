#pragma once

/// Milliseconds on a steady clock.
double nowMilliseconds();

/// The milliseconds spent so far inside the GL calls that a frame makes: clearing, sending vertices
/// and pictures, drawing, and changing state. A driver may do its work in any of them.
double glMilliseconds();
