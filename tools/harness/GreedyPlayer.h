#pragma once

#include <optional>

#include "harness/Forecast.h"
#include "harness/Player.h"

/// Plays one level as a thoughtful person would, without boosters: it pictures what each swap leads
/// to, and takes the one that does most for the goals, leaves the best specials and keeps timers
/// and bugs in check.
class GreedyPlayer : public Player {
public:
    std::optional<Turn> choose(const CandyScreen& board, const CandyTarget& goals) override;

private:
    std::optional<Forecast> forecast_;
    /// Tells the points of a hit without touching the level's own goals.
    std::optional<CandyTarget> scorer_;
};
