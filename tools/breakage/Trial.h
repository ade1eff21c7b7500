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
    /// When the level has not read the file, goes on to the tour's screens until one does.
    bool everywhere = false;
};

/// Plays the trial and writes what happened to `out`, with the lines the parent reads:
/// "named yes|no" (an asset error named the file), "read yes|no" (the game read the damaged file
/// or looked for the missing one) and, when the game got stuck, "stuck <why>". Returns the exit
/// status: failure when stuck.
int runTrial(const Trial& trial, std::FILE* out);
