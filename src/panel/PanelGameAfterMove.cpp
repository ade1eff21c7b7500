/*
 * Runs what happens on the board between a settled move and the next one: colour changes, wind,
 * roads, tool endings, pie bombs, chocolate growth and climbing bugs. start_after_move_phase tries
 * them in that fixed order. A phase changes the model in screen first and the sprites after it.
 * When a phase leads to a clear, the function schedules it and returns true at once, so the later
 * phases wait for another call. The dealt flags remember between calls which phases have had their
 * turn.
 */
#include <utility>

#include "engine/actions/Actions.h"
#include "engine/skeleton/Skeleton.h"
#include "model/board/CandyRadio.h"
#include "model/progress/CandyManager.h"
#include "panel/PanelGame.h"
#include "services/PUI.h"

using namespace engine;

namespace {

// From the start of a phase to the clear step that follows it.
constexpr float kColorChangeSeconds = 0.7f;
constexpr float kWindSeconds = 0.8f;
constexpr float kRoadSeconds = 0.5f;
constexpr float kBugSeconds = 0.5f;

constexpr float kWindFlightSeconds = 0.3f;
constexpr float kWindBaseDelay = 0.5f;
constexpr float kRoadStepSeconds = 0.3f;

/// True only the first time in a move.
bool take_turn(bool& dealt) {
    // The exchange stores true and hands back the old value, so the first call turns false into
    // true and returns true, and a second call finds true and returns false.
    return !std::exchange(dealt, true);
}

}  // namespace

/// Gives the phases their turns until one starts a clear chain, after which the rest get theirs.
bool PanelGame::start_after_move_phase() {
    // The flag is spent before the phase runs, so a colour change that makes no match is not tried
    // again in this move. Control then simply goes on to the wind.
    if (take_turn(ib_color2_dealt) && do_down_deal_color2() &&
        clear_matches_after(kColorChangeSeconds)) {
        return true;
    }
    // Wind uses clear_after, without asking for matches, because land_wind itself marks the cells
    // to be hit.
    if (take_turn(ib_wind_dealt) && do_down_deal_wind()) {
        clear_after(kWindSeconds);
        return true;
    }
    if (take_turn(ib_road_dealt) && do_down_deal_road() && clear_matches_after(kRoadSeconds)) {
        return true;
    }
    // These two have no dealt flag and are asked on every call that gets this far. A pie bomb
    // starts only when the tool ending returned 0.
    if (do_tool_need_ending() != 0 || start_pie_bomb()) return true;

    // Growth starts no clear chain, so control goes on to the bugs in the same call.
    if (chocolate_wait > 0) grow_chocolate();
    if (ib_bug_dealt || settle_count == 0) return false;
    // Unlike the flags above, this one is set only when a bug has climbed, so a vain attempt is
    // repeated on the next call.
    ib_bug_dealt = do_down_deal_bug_up();
    return ib_bug_dealt && clear_matches_after(kBugSeconds);
}

bool PanelGame::do_down_deal_color2() {
    bool changed = false;
    // redraw_piece reads this flag to shrink the old piece and grow the new one. It must be
    // lowered after the loop, or later redraws of such cells would be animated too.
    ib_color2_changing = true;
    for (const CellPoint point : screen->points()) {
        if (!screen->at(point).do_color2()) continue;
        redraw(point);
        changed = true;
    }
    ib_color2_changing = false;
    return changed;
}

bool PanelGame::do_down_deal_wind() {
    const std::vector<CellPoint> sources = screen->of_get_wind_from_positions();
    if (sources.empty()) return false;

    // There may be fewer targets than sources. With 3 sources and 2 targets, all three winds leave
    // their cells but only two land again.
    const std::vector<CellPoint> targets = screen->of_get_wind_to_positions(std::ssize(sources));
    for (size_t i = 0; i < sources.size(); ++i) {
        const CellPoint source = sources[i];
        if (screen->is_valid(source)) {
            screen->at(source).wind = WindState::leaving;
            of_reset_wind_single(source.row, source.col);
        }
        if (i < targets.size()) land_wind(source, targets[i]);
    }
    return true;
}

// The target must be a valid cell. The state is set to standing before the reset, because
// of_reset_wind_single creates both the base and the whirl only for standing wind, and the lines
// after it use both sprites.
void PanelGame::land_wind(CellPoint from, CellPoint to) {
    screen->at(to).wind = WindState::standing;
    // This reason makes the next clear step hit the cell, and it keeps an egg or luck piece
    // removed there from hatching.
    screen->clear_at(to).reasons.push_back(ClearReason::wind);
    of_reset_wind_single(to.row, to.col);

    Sprite* const base = wind_base_sprites[to.row][to.col];
    base->setVisible(false);
    // The whirl lands after 0.3 seconds, the base appears at 0.5 and the clear step comes at 0.8,
    // so the landing is seen in full before the hit.
    base->run(sequence(delay(kWindBaseDelay), show()));
    Sprite* const whirl = wind_sprites[to.row][to.col];
    // The reset has placed the whirl on its target, so it is put back on the source to fly from
    // there.
    whirl->setPosition(of_get_pos(from));
    whirl->run(moveTo(kWindFlightSeconds, of_get_pos(to)));
}

bool PanelGame::do_down_deal_road() {
    bool moved = false;
    for (const std::vector<CellPoint>& road : screen->roads) {
        if (!screen->can_move_path(road)) continue;
        shift_road(road);
        play("road");
        moved = true;
    }
    return moved;
}

/// Every piece moves one cell towards the road's start, and the first one comes in at its end.
void PanelGame::shift_road(const std::vector<CellPoint>& road) {
    // Swapping neighbours in turn carries the first piece to the end: A B C becomes B A C and then
    // B C A. The road must not be empty, since its last cell is read next.
    for (size_t i = 0; i + 1 < road.size(); ++i) swap_pieces(road[i], road[i + 1]);

    const CellPoint last = road.back();
    // When the road's ends do not touch, the carried piece would slide across the board. It is put
    // one cell beyond the end instead: with the last two cells at x 200 and 300 it starts at 400
    // and moves to 300.
    if (candy_at(last) && !CellPoint::is_near_8direct(road.front(), last)) {
        const Vec2 onward = of_get_pos(last) - of_get_pos(road[road.size() - 2]);
        candy_at(last)->setPosition(of_get_pos(last) + onward);
    }
    for (const CellPoint point : road) {
        if (candy_at(point)) candy_at(point)->do_move(kRoadStepSeconds, of_get_pos(point));
    }
}

/// Leaving wind shields a pie bomb from its own blast, so one that has tried waits for a swap.
bool PanelGame::start_pie_bomb() {
    const auto is_shielded = [](const CandyCell& cell) {
        return cell.has_pie_bomb() && cell.ib_stone_ready && cell.wind == WindState::leaving;
    };
    // One shielded bomb holds back all the others too, because the search covers the board and
    // returns before any bomb is started.
    if (!screen->find_playable(is_shielded).empty()) return false;
    if (!screen->of_reset_pie_bomb_state()) return false;
    do_tool_need_ending_pie_bomb();
    return true;
}

void PanelGame::grow_chocolate() {
    // The flag alternates with the move count: true for 0, 2 and 4, false for 1 and 3.
    const CellPoint point = screen->of_get_chocolate_position(chocolate_moves % 2 == 0);
    // Without a place to grow, chocolate_wait keeps its value, so the next call tries again.
    if (!screen->is_cell_symbol(point.row, point.col)) return;

    CandyCell chocolate;
    chocolate.symbol = SymbolKind::chocolate;
    chocolate.chocolate = g->pub_radio->of_get_chocholate_count();
    CandyCell::of_copy_dynamic(chocolate, screen->at(point));
    chocolate_wait = 0;
    redraw(point);
    play("create_chocolate");
}

bool PanelGame::do_down_deal_bug_up() {
    // A single failing bug keeps all of them where they are.
    if (!screen->of_get_bug_up_failing().empty()) return false;

    bool climbed = false;
    // Going from the top row down, a bug that has climbed into a higher row is not met again in
    // this pass. The other way round it could climb several rows at once.
    for (int row = screen->row_count - 1; row >= 0; --row) {
        for (int col = 0; col < screen->column_count; ++col) {
            const CellPoint above = screen->of_get_bug_up_to(row, col);
            if (!screen->is_valid(above)) continue;

            // The bug is looked up before the exchange, while its piece is still in this slot, by
            // the name that add_bug gave it. It plays "tiao" once and then loops "daiji". Without
            // a skeleton the cells are exchanged all the same.
            Node* const node = PUI::of_find_by_name(candy_sprites[row][col], "spine_bug");
            if (auto* const bug = dynamic_cast<Skeleton*>(node)) {
                bug->setAnimation("tiao", false);
                bug->addAnimation("daiji", true);
            }
            do_exchange({row, col}, above);
            // Wind does not hold a bug, which takes it along.
            of_reset_wind_single(row, col);
            of_reset_wind_single(above.row, above.col);
            climbed = true;
        }
    }
    return climbed;
}
