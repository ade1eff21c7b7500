#pragma once

#include <iterator>
#include <random>

/// Random numbers for tools, apart from the game's. One seed gives the same ones everywhere.
class Dice {
public:
    explicit Dice(long seed) : generator_(static_cast<std::mt19937::result_type>(seed)) {}

    /// Both ends included.
    int between(int low, int high) {
        return low + static_cast<int>(generator_() % static_cast<unsigned>(high - low + 1));
    }
    bool oneIn(int chances) { return between(1, chances) == 1; }
    /// An entry of a list that is not empty.
    template <class List>
    auto pick(const List& list) {
        return list[between(0, static_cast<int>(std::size(list)) - 1)];
    }

private:
    std::mt19937 generator_;
};
