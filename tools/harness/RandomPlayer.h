#pragma once

#include "harness/Dice.h"
#include "harness/Player.h"

/// Makes any swap, now and then a useless one, and spends its boosters anywhere.
class RandomPlayer : public Player {
public:
    explicit RandomPlayer(long seed) : dice_(seed) {}

    std::optional<Turn> choose(const CandyScreen& board, const CandyTarget& goals) override;

private:
    Dice dice_;
};
