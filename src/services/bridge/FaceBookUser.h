#pragma once

#include <string>

/// One friend on the leaderboard.
struct FaceBookUser {
    std::string id;
    std::string name;
    long score = 0;  ///< How far the friend has come: a level's position in the level list.

    bool operator>(const FaceBookUser& other) const { return score > other.score; }
};
