#pragma once

#include "harness/Journey.h"
#include "harness/TempDir.h"

/// A player's day with the game on one data folder: a first visit that comes past the first door,
/// then visits a few hours apart, each of which does everything on the map and in a level that
/// saves.
namespace saving_visits {

/// Long enough for the lottery's next free spin, and still the same day.
inline constexpr double kHoursBetween = 3;

/// The game's options for the visit of this number: 0 is the day's first.
SessionOptions options(const TempDir& folder, int visit);

/// The first visit: a player who has won every level before the first door and its cloud.
void comePastTheFirstDoor(const TempDir& folder);

/// On the map: the day's sign-in when it is due, both sound switches, the lottery's free spin and
/// the star gift; then the first level, won, and back on the map.
void doEverythingThatSaves(Journey& game);

}  // namespace saving_visits
