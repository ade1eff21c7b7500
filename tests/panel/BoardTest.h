#pragma once

#include <functional>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "harness/LevelSession.h"
#include "model/progress/CandyManager.h"
#include "support/LevelPicture.h"
#include "support/SoundLog.h"

/// Plays a board that a test draws. Unless the picture says otherwise it has 20 moves, a goal out
/// of reach and no spawn point, so that nothing is left to chance. A same piece in a corner keeps
/// such a board from being reshuffled.
class BoardTest : public testing::Test, public LevelSession {
protected:
    static constexpr int kMoves = 20;
    /// A timed step ends on the first frame after its delay.
    static constexpr double kFrame = 1.5 * kFrameSeconds;

    /// Opens the level up to the start of play, or on until the board has first settled.
    void begin(LevelPicture picture);
    void start(LevelPicture picture);
    void start(std::string_view picture) { start(LevelPicture(picture)); }

    /// Swaps, waits for the player's next turn, and checks the sprites against the cells.
    void move(CellPoint from, CellPoint to);
    void settle();

    /// Steps until `done` holds, and gives the time since the last touch or the last such wait.
    double secondsUntil(const std::function<bool()>& done);
    double secondsUntilSound(std::string_view name);
    double secondsUntilClearStep();
    void swap(CellPoint from, CellPoint to);
    void tapCell(CellPoint cell);

    /// Compares with the board, drawn as in `LevelPicture`; "?" stands for anything.
    testing::AssertionResult looksLike(std::string_view picture) const;
    const CandyCell& cell(int row, int col) const { return board().cells[row][col]; }
    SpriteCandy* piece(int row, int col) const { return view().candy_at({row, col}); }
    /// The sprites of that frame under a node.
    static std::vector<engine::Sprite*> spritesOf(const engine::Node* root, std::string_view frame);

    SoundLog sounds;

private:
    double lastEvent_ = 0;
};
