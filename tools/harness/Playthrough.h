#pragma once

#include <functional>
#include <string>

#include "harness/LevelSession.h"
#include "harness/Player.h"

enum class GameResult {
    won,
    lost,
    refused,  ///< The level could not be set up.
    endless,  ///< Still playing after 1,000 moves or an hour.
    stuck,    ///< Locked with nothing pending, or open with no move.
};

const char* nameOf(GameResult result);

struct GameReport {
    GameResult result = GameResult::refused;
    /// The swaps that the board accepted.
    int moves = 0;
    long score = 0;
    /// 0 unless the game is won.
    long stars = 0;
    double seconds = 0;
    /// The first time that sprites and cells disagreed; "" when they never did.
    std::string disagreement;

    bool operator==(const GameReport&) const = default;
    bool isSound() const { return result != GameResult::stuck && disagreement.empty(); }
};

/// What a lesson on the board asks the player to do; nothing when none does.
std::optional<Turn> lessonTurn(const PanelGame& view);

/// One game, from the intro to the end panel. The player thinks for a second before each turn,
/// does as a lesson says, and refuses to continue.
class Playthrough {
public:
    /// Every delay of the board is a whole number of frames at this rate, so none is distorted.
    static constexpr int kFramesPerSecond = 20;

    Playthrough(LevelSession& session, Player& player) : session_(session), player_(player) {}

    /// Called when the player first has the board.
    std::function<void()> onFirstTurn;

    GameReport play(int level);
    /// Plays the level that has just come on stage, from its intro.
    GameReport playOpened();

private:
    GameResult playTurns();
    bool isEndless() const;
    bool waitForTurn();
    bool takeTurn();
    void make(const Turn& turn);

    LevelSession& session_;
    Player& player_;
    GameReport report_;
    double start_ = 0;
    /// Turns in a row that the board did not act on.
    int fruitlessTurns_ = 0;
};
