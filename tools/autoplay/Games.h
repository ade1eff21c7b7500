#pragma once

#include <cstdio>
#include <string>

#include "autoplay/Options.h"

/// The games that were asked for, numbered from 0 by level and then by seed.
class Games {
public:
    explicit Games(Options options);

    long count() const;
    /// "level,seed", as a game's line starts.
    std::string label(long game) const;

    /// Plays every `stride`-th game from `first` on, each as a new player, and writes its line.
    /// False when any got stuck or showed a board that it did not have. Throws on an asset error.
    bool play(long first, long stride, std::FILE* out) const;

private:
    int levelOf(long game) const;
    long seedOf(long game) const;
    int provideLevel(long game) const;
    std::string shotPath(long game, const char* moment) const;

    Options options_;
};
