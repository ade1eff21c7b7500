/*
 * Drives the game through one visit: home screen, map, level, a few swaps and boosters, and back
 * to the map. The steps run in that order because each starts from the screen the one before it
 * has brought. Where a button is missing, most steps go on by a direct call and note it in the
 * diary, so that one damaged file need not end the visit. A map that does not come or a level that
 * does not start throws, and runTrial reports that as stuck.
 */
#include "breakage/Visit.h"

#include <iterator>
#include <stdexcept>

#include "app/AppDelegate.h"
#include "engine/ui/MenuItem.h"
#include "layer/LayerMenu.h"
#include "layer/LayerStageMap.h"
#include "model/progress/CandyManager.h"

using engine::director;
using engine::Node;

namespace {

/// Every delay of the game is a whole number of these frames, so that none is stretched.
constexpr int kFramesPerSecond = 20;
/// Longer than any screen takes to come, with or without its pictures.
constexpr double kLongestWaitSeconds = 15;
/// Longer than a dialog takes to open or close, and the next to follow.
constexpr double kSettlingSeconds = 1;
constexpr int kSwaps = 3;
constexpr int kBoostersEach = 2;

const char* const kBoosters[] = {"hammer", "exchange", "reset", "cross", "same"};

}  // namespace

Visit::Visit(const std::string& dataDir)
    : Tolerant({.dataDir = dataDir, .framesPerSecond = kFramesPerSecond}, Unloaded{}) {}

void Visit::run(int level) {
    home();
    map();
    openLevel(level);
    // The level may have been refused, and then there is nothing to play or leave.
    if (find<LayerGame>()) {
        play();
        leave();
    }
}

void Visit::home() {
    launch(pelmorank_app_init());
    // Running out of time is no failure here: the answer picks one of the three ways to the map
    // below.
    const bool shown = runUntil([this] { return shows("button_play"); }, kLongestWaitSeconds);
    // Qualified because this class's own run takes a level number.
    LevelSession::run(kSettlingSeconds);
    look();
    // The player has every booster, so that the level's bar offers each one to use.
    for (const char* name : kBoosters) {
        if (g->pub_magic) g->pub_magic->pub_magics[name].pub_count = kBoostersEach;
    }
    if (shown) {
        tapNamed("button_play");
        note("home: Play tapped");
    } else if (auto* const menu = find<LayerMenu>()) {
        // The menu is there without its button, so its handler is called directly.
        menu->on_play();
        note("home: no Play button; played as it does");
    } else {
        // With no menu to do it, the model is set up here before the map is pushed.
        g->of_init_model("001");
        director().pushScene(LayerStageMap::createScene());
        note("home: no home screen; the map pushed");
    }
}

void Visit::map() {
    if (!runUntil([this] { return find<LayerStageMap>() != nullptr; }, kLongestWaitSeconds)) {
        throw std::runtime_error("the map does not come");
    }
    LevelSession::run(kSettlingSeconds);
    closeOffers();
    look();
}

void Visit::openLevel(int level) {
    // Levels count from 1 and their indices from 0. In a game of 50 levels, 51 gives the index 50,
    // which is not valid, and level 1 is opened instead.
    if (!g->pub_stage->is_valid_index(level - 1)) level = 1;
    LayerStageMap* const stages = find<LayerStageMap>();
    // The button may be beyond the list's end, null or hidden, and each is ruled out before it is
    // scrolled to and tapped.
    const bool hasButton = stages && std::ssize(stages->button_stages) >= level &&
                           stages->button_stages[level - 1] &&
                           stages->button_stages[level - 1]->isVisible();
    if (hasButton) {
        scrollToMiddle(*stages->button_stages[level - 1]);
        tap(stages->button_stages[level - 1]);
        LevelSession::run(kSettlingSeconds);
        look();
    }
    // The dialog's Play is the frontmost one, above the home screen's that the map covers.
    if (hasButton && tapIfShown("button_play") &&
        runUntil([this] { return find<LayerGame>() != nullptr; }, kLongestWaitSeconds)) {
        adoptLevel();
        note("map: level " + std::to_string(level) + " opened by its button and Play");
        return;
    }
    // Also reached when the button was tapped but no game followed, so a dialog may still be open.
    closeOffers();
    if (open(level)) {
        note("map: no way to level " + std::to_string(level) + " by touch; opened as Play does");
    } else {
        note("map: level " + std::to_string(level) + " refused");
    }
}

void Visit::play() {
    LevelSession::run(kSettlingSeconds);
    look();
    // The intro is optional: without its button the wait below still decides whether the level
    // starts.
    if (tapIfShown("button_target")) note("level: intro tapped away");
    if (!runUntil([this] { return layer().ib_started; }, kLongestWaitSeconds)) {
        throw std::runtime_error("the level does not start");
    }
    waitForBoard();
    look();
    swapPieces(kSwaps);
    useBoosters();
}

// Makes up to the given number of swaps, and fewer when the board closes or offers no pair.
// Colours and cells are read afresh each turn, as the last swap has changed them.
void Visit::swapPieces(int swaps) {
    int made = 0;
    for (int turn = 0; turn < swaps && isBoardOpen(); ++turn) {
        const CandyScreen& cells = board();
        IntMatrix colors = cells.of_get_color_matrix();
        bool swapped = false;
        // Tries each cell with its right-hand neighbour and takes the first pair whose swap would
        // do something.
        for (const CellPoint from : cells.points()) {
            const CellPoint to(from.row, from.col + 1);
            if (cells.screen_clear->of_get_action(from.row, from.col, to.row, to.col, colors,
                                                  true) == ClearAction::none) {
                continue;
            }
            swap(from, to);
            swapped = true;
            break;
        }
        if (!swapped) break;
        ++made;
        waitForBoard();
        look();
    }
    note("level: " + std::to_string(made) + " swaps");
}

void Visit::useBoosters() {
    std::string used;
    for (const char* name : kBoosters) {
        if (!isBoardOpen()) break;
        const CandyMagicOne& booster = g->pub_magic->of_get_magic(name);
        // A booster without a button in this level cannot be tapped, and is passed over.
        if (!booster.ib_gaming || !booster.button_gaming) continue;
        const std::vector<CellPoint> cells = board().points();
        // Of 81 cells this is the one at index 40, and the second tap below goes to 41.
        const CellPoint middle = cells.at(cells.size() / 2);
        tapBooster(name);
        // The booster is held by reference, so each test sees what the last tap left. One that is
        // done at once gets no cell, others get one or two, and one still under way after both has
        // its button tapped again.
        if (booster.ib_doing) tapCell(middle);
        if (booster.ib_doing) tapCell(cells.at(cells.size() / 2 + 1));
        if (booster.ib_doing) tapBooster(name);
        waitForBoard();
        closeOffers();
        look();
        used += std::string(used.empty() ? "" : ", ") + name;
    }
    note("level: boosters tried: " + (used.empty() ? "none" : used));
}

void Visit::leave() {
    closeOffers();
    key(engine::Key::Back);
    LevelSession::run(kSettlingSeconds);
    look();
    if (tapIfShown("button_home")) {
        note("level: left by the pause dialog");
    } else {
        // Without the pause dialog's button the map is put up directly, so that the wait below
        // serves both ways.
        show(LayerStageMap::createScene());
        note("level: no pause dialog; the map shown in its place");
    }
    if (!runUntil([this] { return find<LayerStageMap>() != nullptr; }, kLongestWaitSeconds)) {
        throw std::runtime_error("the map does not come back");
    }
    LevelSession::run(kSettlingSeconds);
    look();
}

// True means that the node was found and tapped, not that the tap had an effect.
bool Visit::tapIfShown(std::string_view name) {
    Node* const node = find(name);
    if (!node) return false;
    tap(node);
    return true;
}

// Draws the screen and drops the asset errors this brings up, so that they do not fail the
// session. The trial loses none of them, as it counts them from the log.
void Visit::look() {
    draw();
    takeAssetErrors();
}
