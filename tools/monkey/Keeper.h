#pragma once

#include <cstdio>
#include <map>
#include <string>

#include "harness/GameSession.h"

/// Watches the game between the monkey's events, and throws when it is in a state it must never
/// be in.
class Keeper {
public:
    void inspect(GameSession& game);

    /// How often each screen, dialog and window was come to.
    void printVisits(std::FILE* out) const;

private:
    /// For how many events each screen, dialog and window that is up has been so.
    std::map<std::string, long> stays_;
    std::map<std::string, long> visits_;
};
