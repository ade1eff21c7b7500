#pragma once

#include <string>
#include <string_view>

/// Lets one process stand for many runs of the game. The saves are in the engine's data folder: the
/// same folder again is a restart, and an empty one a new player. Levels are numbered from 1.
namespace profile {

/// Loses what a process loses when it ends: the manager, the user data, the audio manager, the
/// tables, the texts and the list of open windows are as when the library was loaded. A `Session`
/// calls it as it ends.
void forget();

/// Does to the manager what the home screen does up to its play button: reads the saves and the
/// level list. This seeds the random numbers from the clock; `PF::seed_random` may follow.
void load();

/// Saves the progress of a player who has won every level before this one with so many stars.
void reach(int level, int stars = 3);

/// Makes a level read its text from any file, and its layout from beside it, also when it is
/// retried. Holds until the level list is loaded again; throws when it has no such level.
void useLevelFile(int level, const std::string& path);

/// The same for a text, which is kept in the data folder.
void useLevelText(int level, std::string_view text);

}  // namespace profile
