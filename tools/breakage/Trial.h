#pragma once

#include <cstdio>
#include <string>

#include "breakage/DamagedPackage.h"

/// One run of the game with one file of the package damaged, in this process.
struct Trial {
    std::string file;
    Damage damage = Damage::missing;
    /// The level to play when no level text names the file.
    int level = 1;
    /// A screen of the tour to go to when the level has not read the file; none when empty.
    std::string stop;
};

/// Plays the trial and writes what happened to `out`, with the lines the parent reads:
/// "named yes|no" (an asset error named the file), "read yes|no" (the game read the damaged file
/// or looked for the missing one) and, when the game got stuck, "stuck <why>". Returns the exit
/// status: failure when stuck.
int runTrial(const Trial& trial, std::FILE* out);

/// Goes from the home screen to the level, and then to each screen of the tour, with the package
/// as it is, and writes for each file that the level does not read the first screen that reads it:
/// "file<TAB>screen", a line each.
int runSurvey(int level, std::FILE* out);
