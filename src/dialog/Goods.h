#pragma once

/// What a gift, a pack or a prize holds.
struct Goods {
    long coins = 0;
    long lives = 0;
    long hammer = 0;
    long exchange = 0;
    long reset = 0;
    long cross = 0;
    long same = 0;

    /// Lives may go above the limit to which they regenerate.
    void add_to_wallet() const;
    /// Adds the goods and saves the wallet.
    void grant() const;
};
