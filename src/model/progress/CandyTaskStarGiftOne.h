#pragma once

/// A gift of coins and boosters that the player may take once, on reaching a total of stars.
struct CandyTaskStarGiftOne {
    constexpr CandyTaskStarGiftOne(long stars, long coins, long hammer, long cross, long same,
                                   long exchange, long reset)
        : pub_stars(stars),
          pub_coins(coins),
          pub_hammer(hammer),
          pub_cross(cross),
          pub_same(same),
          pub_exchange(exchange),
          pub_reset(reset) {}

    long pub_stars;
    long pub_coins;
    long pub_hammer;
    long pub_cross;
    long pub_same;
    long pub_exchange;
    long pub_reset;
    bool ib_have_award = false;  ///< The gift was taken.

    /// How many kinds of reward the gift holds.
    int get_count_over_zero() const {
        return (pub_coins > 0) + (pub_hammer > 0) + (pub_cross > 0) + (pub_same > 0) +
               (pub_exchange > 0) + (pub_reset > 0);
    }
};
