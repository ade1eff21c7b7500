#pragma once

#include <string>
#include <string_view>

#include "harness/GameSession.h"
#include "layer/LayerGame.h"
#include "panel/PanelGame.h"

/// The centre of a cell of the board in the world.
engine::Vec2 locationOf(const PanelGame& view, CellPoint cell);

/// A session that plays levels in the real level scene, by touches. Levels are numbered from 1.
class LevelSession : public GameSession {
public:
    /// Loads the game; see `loadGame`.
    explicit LevelSession(const SessionOptions& options = {}, long seed = 1);

    /// Leaves whatever is on stage, and is again as a new session on an empty data folder.
    void startOver(long seed);

    /// Puts the scene of a level on stage, about to show its intro. False when it is refused.
    bool open(int level);
    /// Taps the intro away and waits until play starts.
    void skipIntro();
    /// Opens a level text in the place of a level, and waits until the board has first settled or
    /// the level is over. Throws when the level is refused.
    void play(std::string_view text, int level = 1);

    // The level that was last opened.

    LayerGame& layer() const { return *layer_; }
    PanelGame& view() const { return *layer_->panel_game; }
    CandyScreen& board() const { return *view().screen; }
    CandyTarget& goals() const { return *view().target; }

    engine::Vec2 locationOf(CellPoint cell) const { return ::locationOf(view(), cell); }
    /// Drags one cell onto another. The board has had one frame since it took the swap.
    void swap(CellPoint from, CellPoint to);
    void tapCell(CellPoint cell) { tap(locationOf(cell)); }
    /// Taps a booster's button on the bar.
    void tapBooster(const std::string& name);

    /// The board would take a swap now.
    bool isBoardOpen() const;
    bool isContinueOffered() const;
    /// The win or lose panel is up.
    bool isOver() const { return layer_->panel_finish != nullptr; }
    /// It is the player's turn, on the board, in a continue offer or on the end panel.
    bool awaitsPlayer() const { return isOver() || isContinueOffered() || isBoardOpen(); }
    /// Runs until it is. Throws when that takes longer than any sound move does.
    void waitForBoard();

    /// How the sprites of a board at rest differ from its cells; "" when they agree.
    std::string disagreement() const;

protected:
    /// Leaves the loading to the game's own start-up.
    struct Unloaded {};
    LevelSession(const SessionOptions& options, Unloaded);

    /// Takes the level that is on stage for the one last opened.
    void adoptLevel() { layer_ = find<LayerGame>(); }

private:
    double startTime_;
    engine::Ref<LayerGame> layer_;
};
