/*
 * Scripts visits to the game that share one data folder. options() sets the folder and the start
 * time of a visit, comePastTheFirstDoor() prepares the progress, and doEverythingThatSaves() goes
 * through the offers, the sound settings, the prizes and one level.
 */
#include "support/SavingVisits.h"

#include <string_view>

#include <gtest/gtest.h>

#include "engine/ui/MenuItem.h"
#include "harness/GreedyPlayer.h"
#include "harness/Playthrough.h"
#include "harness/Profile.h"
#include "services/PF.h"

namespace saving_visits {
namespace {

/// The first door's level.
constexpr int kFirstDoorPassed = 26;
constexpr double kLongestPrizeSeconds = 15;

/// Opens a dialog of the map, and takes what it gives away if it has anything.
void takeOffer(Journey& game, std::string_view dialogButton, std::string_view takeButton) {
    // The dialog button has to be on the map, while the prize may be gone. The wait and the
    // closing follow either way.
    game.click(dialogButton);
    if (game.shows(takeButton)) game.click(takeButton);
    game.run(kLongestPrizeSeconds);
    game.closeOffers();
}

}  // namespace

// Visit 0 starts at the default time and visit 2 twice kHoursBetween later, converted to seconds.
SessionOptions options(const TempDir& folder, int visit) {
    return {.dataDir = folder.path(),
            .framesPerSecond = Playthrough::kFramesPerSecond,
            .startTime = SessionOptions().startTime + visit * kHoursBetween * 3600};
}

void comePastTheFirstDoor(const TempDir& folder) {
    const Journey game(options(folder, 0));
    profile::reach(kFirstDoorPassed);
}

void doEverythingThatSaves(Journey& game) {
    game.enterMap();
    if (game.shows("button_get_it")) game.click("button_get_it");
    game.closeOffers();
    // Either button may be the one on show, depending on what an earlier visit left, so the
    // visible one is clicked.
    game.click(game.shows("button_music1") ? "button_music1" : "button_music2");
    game.click(game.shows("button_sound1") ? "button_sound1" : "button_sound2");
    takeOffer(game, "button_tiger", "button_spin");
    takeOffer(game, "button_star_gift", "button_get_it");

    // A fixed seed, set before the level opens, keeps the random draws from varying, and with them
    // the win expected below.
    PF::seed_random(1);
    game.tapLevel(1);
    game.acceptLevel();
    GreedyPlayer player;
    EXPECT_EQ(Playthrough(game, player).playOpened().result, GameResult::won);
    game.run(3);
    game.closeOffers();
    EXPECT_TRUE(game.map().button_stages[1]->isEnabled());
}

}  // namespace saving_visits
