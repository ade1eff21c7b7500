/*
 * Takes the launched application from the home screen to the map, into a level and back. Steps
 * that change the screen wait for a named node that proves the arrival, and many then run on for a
 * second so that dialogs come to rest before the next tap.
 */
#include "harness/Journey.h"

#include <stdexcept>
#include <string>

#include "app/AppDelegate.h"
#include "engine/ui/MenuItem.h"
#include "engine/ui/ScrollView.h"
#include "services/PF.h"

namespace {

constexpr double kLongestWaitSeconds = 20;
/// Longer than any dialog takes to open, or to close and bring on the next.
constexpr double kSettlingSeconds = 1;

}  // namespace

Journey::Journey(const SessionOptions& options, long seed) : LevelSession(options, Unloaded{}) {
    launch(pelmorank_app_init());
    waitFor("button_play");
    run(kSettlingSeconds);
    // Seeded only now, so that numbers drawn during start-up do not shift those of the journey.
    PF::seed_random(seed);
}

void Journey::enterMap() {
    tapNamed("button_play");
    waitFor("scrollview_map");
    run(kSettlingSeconds);
}

void Journey::goToMap() {
    enterMap();
    closeOffers();
}

LayerStageMap& Journey::map() {
    auto* const layer = find<LayerStageMap>();
    if (!layer) throw std::runtime_error("the map is not on stage");
    return *layer;
}

void Journey::scrollTo(int level) {
    // Levels count from 1 and buttons from 0, so level 1 is button 0; `at` throws for a level that
    // the map lacks.
    scrollToMiddle(*map().button_stages.at(level - 1));
}

void Journey::tapLevel(int level) {
    scrollTo(level);
    tap(map().button_stages.at(level - 1));
    run(kSettlingSeconds);
}

void Journey::acceptLevel() {
    tapNamed("button_play");
    // This button belongs to the intro, so the level is on stage and can be adopted.
    waitFor("button_target");
    adoptLevel();
}

void Journey::enterLevel(int level) {
    tapLevel(level);
    // A level that is short of stars comes with a gift window, which is not the map's child.
    if (!closeButton() || !closeButton()->isDescendantOf(&map())) {
        tap(closeButton());
        run(kSettlingSeconds);
    }
    acceptLevel();
    skipIntro();
    waitForBoard();
}

void Journey::quitLevel() {
    key(engine::Key::Back);
    run(kSettlingSeconds);
    click("button_home");
    waitFor("scrollview_map");
}

void Journey::click(std::string_view button) {
    tapNamed(button);
    run(kSettlingSeconds);
}

void Journey::waitFor(std::string_view name) {
    if (!runUntil([&] { return shows(name); }, kLongestWaitSeconds)) {
        throw std::runtime_error(std::string(name) + " does not come");
    }
}
