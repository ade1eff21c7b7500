#pragma once

#include <string_view>

#include "harness/LevelSession.h"
#include "layer/LayerStageMap.h"

/// A session that launches the application and gets about as a player does, by touches alone: home
/// screen, world map, a level and back. Each step throws when the game does not get there.
class Journey : public LevelSession {
public:
    /// Launches the game and waits for the Play button. The random numbers then start from `seed`.
    explicit Journey(const SessionOptions& options = {}, long seed = 1);

    /// Taps Play and waits until the map is built. The day's sign-in may cover it.
    void enterMap();
    /// This, and closes the offers that come with the map.
    void goToMap();

    /// The map that is on stage.
    LayerStageMap& map();
    /// Drags the map until the level's button is as near the middle of the screen as it gets.
    void scrollTo(int level);
    /// Scrolls to a level's button and taps it.
    void tapLevel(int level);

    /// Presses Play in the level's dialog, and waits until the level is on stage with its intro.
    void acceptLevel();
    /// From the map to a board that awaits the first move.
    void enterLevel(int level);
    /// Pauses the level and leaves it for the map.
    void quitLevel();

    /// Taps a button, and lets whatever it opens or closes come to rest.
    void click(std::string_view button);
    /// Runs until a node of that name shows.
    void waitFor(std::string_view name);
};
