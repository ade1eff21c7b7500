#pragma once

#include <sys/resource.h>

/// The most memory this process has held, in bytes.
inline long peakMemory() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss * 1024L;
}
