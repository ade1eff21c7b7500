#pragma once

#include <string>
#include <vector>

#include "breakage/Trial.h"

struct TrialsOptions {
    /// Relative to the package; every file of it when empty.
    std::vector<std::string> files;
    int jobs = 4;
    /// A run that takes longer hangs.
    int seconds = 180;
    int level = 1;
    /// Looks for a file that the level does not read on the tour's screens.
    bool everywhere = false;
    /// Where the runs' logs go; none are kept when empty.
    std::string logs;
};

/// Takes each file away in turn, and then cuts each to half its length, each time in a process of
/// its own, and prints what went wrong and the figures. True when every run passed: it started,
/// neither crashed, hung nor got stuck, and logged an asset error naming the file if it read it.
bool runTrials(const TrialsOptions& options, const std::string& program);
