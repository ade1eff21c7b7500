#pragma once

#include <string>

#include "harness/Dice.h"
#include "harness/GameSession.h"

/// Does to the game whatever a player's fingers and phone can, in no sensible order.
class Monkey {
public:
    Monkey(GameSession& game, Dice& dice) : game_(game), dice_(dice) {}

    /// One event and the short or long wait after it.
    void act();

private:
    void tapWidget();
    void tapAnywhere() { game_.tap(anywhere()); }
    void drag() { game_.drag(anywhere(), anywhere(), dice_.between(1, 3)); }
    void pressWidgetAndWait();
    void scroll();
    void pressKey();
    void visitBackground();
    void jumpClock();
    /// A good swap, without which no level would be won. False away from a board at rest.
    bool swap();
    void wait();

    engine::Vec2 anywhere();
    /// The middle of a button on the screen, though it may be covered or disabled.
    engine::Vec2 anyWidget();

    GameSession& game_;
    Dice& dice_;
    /// Events left of a spell in which it plays the board and leaves the buttons alone.
    int concentration_ = 0;
};
