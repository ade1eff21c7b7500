/*
 * Puts levels on stage, plays them by touch and tells when the player is up. Everything about the
 * current level goes through `layer_`, which `adoptLevel` sets, so a level has to be opened before
 * the board, the view or the goals are asked for. The order is `open`, `skipIntro`,
 * `waitForBoard`, and `play` does all three for a given text.
 */
#include "harness/LevelSession.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/base/Clock.h"
#include "engine/base/Files.h"
#include "engine/input/EventDispatcher.h"
#include "harness/Profile.h"
#include "model/progress/CandyManager.h"

namespace {

/// By then the intro has opened, and the board has dropped in.
constexpr double kIntroOpenSeconds = 1;
constexpr double kLongestIntroSeconds = 5;
constexpr double kLongestMoveSeconds = 300;
// Positions and scales are floats, so a difference of up to 0.01 passes, while a piece 0.02 away
// is a stray.
constexpr float kTolerance = 0.01f;

/// What is wrong with a piece's sprite, or null.
const char* faultOfPiece(const PanelGame& view, CellPoint point) {
    const CandyCell& cell = view.screen->at(point);
    const SpriteCandy* const piece = view.candy_at(point);
    if (!cell.is_playable() || cell.has_nothing())
        return piece ? "a sprite without a piece" : nullptr;
    // This has to precede the checks below, which read the sprite. One that is still in the table
    // but has left the candy layer counts as missing.
    if (!piece || piece->parent() != view.candy_layer) return "a piece without a sprite";
    if (piece->frame_name != cell.of_get_tex_file_symbol(g->ib_use_line_movie)) {
        return "the picture of another piece";
    }
    if (!piece->isVisible()) return "a hidden piece";
    if (distance(piece->position(), view.of_get_pos(point)) > kTolerance) return "a stray piece";
    if (std::abs(piece->scale() - view.symbol_scale_x) > kTolerance) return "a misshapen piece";
    return nullptr;
}

// A leftover sprite is as wrong as a missing one, so each layer must show exactly when its cell
// says so. Wind has two sprites: the base goes with every state but none, the other with standing
// alone.
const char* faultOfLayers(const PanelGame& view, CellPoint point) {
    const CandyCell& cell = view.screen->at(point);
    const auto shown = [point](const auto& sprites) {
        return sprites[point.row][point.col] != nullptr;
    };
    const bool agree = shown(view.jelly_sprites) == (cell.jelly > 0) &&
                       shown(view.lock_sprites) == (cell.lock > 0) &&
                       shown(view.oil_sprites) == (cell.oil > 0) &&
                       shown(view.wind_base_sprites) == (cell.wind != WindState::none) &&
                       shown(view.wind_sprites) == (cell.wind == WindState::standing);
    return agree ? nullptr : "the wrong jelly, lock, oil or wind";
}

}  // namespace

engine::Vec2 locationOf(const PanelGame& view, CellPoint cell) {
    return view.candy_layer->toWorld(view.of_get_pos(cell));
}

LevelSession::LevelSession(const SessionOptions& options, long seed)
    : LevelSession(options, Unloaded{}) {
    loadGame(seed);
}

LevelSession::LevelSession(const SessionOptions& options, Unloaded)
    : GameSession(options), startTime_(options.startTime) {}

void LevelSession::startOver(long seed) {
    // The old level is let go and its scene replaced before `forget` renews the objects that a
    // live level uses. The folder is emptied before `loadGame`, which would otherwise read the old
    // saves.
    layer_ = nullptr;
    show(engine::Scene::create());
    profile::forget();
    for (const auto& save : std::filesystem::directory_iterator(engine::files::dataDir())) {
        std::filesystem::remove_all(save);
    }
    engine::clock::set(startTime_);
    loadGame(seed);
}

bool LevelSession::open(int level) {
    // The manager counts levels from 0. A refusal returns before the stage or `layer_` is touched.
    if (g->of_start(level - 1) != CandyManager::kDone) return false;
    show(LayerGame::createScene());
    adoptLevel();
    return true;
}

void LevelSession::skipIntro() {
    run(kIntroOpenSeconds);
    tapNamed("button_target");
    if (!runUntil([this] { return layer_->ib_started; }, kLongestIntroSeconds)) {
        throw std::runtime_error("the level does not start");
    }
}

void LevelSession::play(std::string_view text, int level) {
    // The text has to be in place before `open` starts the level.
    profile::useLevelText(level, text);
    if (!open(level)) throw std::runtime_error("the level is refused");
    skipIntro();
    waitForBoard();
}

void LevelSession::swap(CellPoint from, CellPoint to) {
    constexpr int kFinger = 0;
    press(locationOf(from));
    engine::events().touchMoved(kFinger, locationOf(to));
    release(locationOf(to));
}

void LevelSession::tapBooster(const std::string& name) {
    tap(g->pub_magic->of_get_magic(name).button_gaming);
}

bool LevelSession::isBoardOpen() const {
    const PanelGame& board = view();
    // With no moves or time left the board counts as closed even when unlocked, so a wait goes on
    // to the continue offer or the end panel.
    return layer_->ib_playing && !board.ib_locked && !board.is_out_of_moves() &&
           !board.is_out_of_time() && !board.is_downing_2();
}

bool LevelSession::isContinueOffered() const {
    return g->pub_dialog_count > 0 && (view().is_out_of_moves() || view().ib_time_over_dealt);
}

void LevelSession::waitForBoard() {
    if (!runUntil([this] { return awaitsPlayer(); }, kLongestMoveSeconds)) {
        throw std::runtime_error("the board does not come to rest");
    }
}

std::string LevelSession::disagreement() const {
    long pieces = 0;
    for (const CellPoint point : board().points()) {
        if (view().candy_at(point)) ++pieces;
        for (const char* fault : {faultOfPiece(view(), point), faultOfLayers(view(), point)}) {
            if (!fault) continue;
            return std::string(fault) + " at row " + std::to_string(point.row) + ", column " +
                   std::to_string(point.col);
        }
    }
    // The cells cannot reveal a sprite that none of them refers to, so totals are compared. By now
    // each counted piece is known to be in this layer: 60 pieces against 61 sprites means one left
    // over.
    const long sprites = std::ranges::count_if(view().candy_layer->children(), [](auto* child) {
        return dynamic_cast<const SpriteCandy*>(child) != nullptr;
    });
    return sprites == pieces ? "" : "a sprite that belongs to no cell";
}
