#pragma once

#include <string>

/// A stopwatch of the processor time this process has used, which is not wall-clock time.
class ElapsedTime {
public:
    ElapsedTime() { Start(); }

    void Start();

    /// Milliseconds since the last start.
    float GetElapsed() const;

    /// The same, rounded to whole milliseconds.
    std::string GetElapsedString() const;

private:
    float m_StartTicks = 0;
};
