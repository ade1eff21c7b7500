#pragma once

#include <string>
#include <vector>

#include "breakage/Tolerant.h"
#include "harness/LevelSession.h"

/// A player's way through the game that goes on whatever is missing: the home screen, the map, a
/// level with a few swaps and every booster on its bar, and back to the map. Where a picture or a
/// layout is gone, so that a button cannot be seen, it does what that button does. Asset errors do
/// not stop it; it throws only when the game itself gets stuck.
class Visit : public Tolerant<LevelSession> {
public:
    explicit Visit(const std::string& dataDir);

    /// Plays a level, which the player has reached; level 1 when it is not on the level list.
    void run(int level);

    /// What it did, a line each.
    const std::vector<std::string>& diary() const { return diary_; }

private:
    void home();
    void map();
    void openLevel(int level);
    void play();
    void swapPieces(int swaps);
    void useBoosters();
    void leave();

    bool tapIfShown(std::string_view name);

    /// Draws the screen, so that every picture on it is read.
    void look();
    void note(const std::string& line) { diary_.push_back(line); }

    std::vector<std::string> diary_;
};
