// Loads a level text and a tile map, parted by a form feed, and plays a few moves on the board.

#include <cstdint>
#include <cstdlib>
#include <string>

#include "model/board/CandyRadio.h"
#include "model/board/CandyScreen.h"
#include "model/board/CandyTarget.h"

namespace {

// Splits the fuzz input at form feeds, builds a board, its clearing rules and its goals from the
// pieces, and then alternates settling with hinted swaps. A settling round turns the hits recorded
// on the board into emptied cells, refills them and asks the rules for new matches. The player and
// the rules work on the same board, so a step reads what the one before it left there. A broken
// expectation aborts, which the fuzzer reports as a crash. The limits on moves and cascades keep
// one input from running long.
constexpr int kMoves = 3;
constexpr int kCascades = 3;

void require(bool holds) {
    if (!holds) std::abort();
}

/// The least of a board view that keeps a level going.
class Player {
public:
    // Members are built in the order of their declaration, and rules_ binds to the object behind
    // board_.screen_clear, so board_ has to stay declared before rules_.
    Player(const std::string& level, const std::string& layout)
        : board_(level, layout),
          rules_(*board_.screen_clear),
          goals_(level),
          chances_(PF::key(level, "radio")) {
        // The length of the level text picks a value from 1 to 3, so the input varies it without a
        // field of its own: 7 bytes give 1 + 7 % 3 = 2.
        board_.app_same_bomb_type = 1 + level.size() % 3;
        require(board_.row_count <= CandyScreen::kMaxSide);
        require(board_.column_count <= CandyScreen::kMaxSide);
    }

    void play() {
        settle();
        for (int move = 0; move < kMoves && swap_hinted_pair(); ++move) {
            settle();
            ask_what_follows_a_move();
        }
        goals_.is_passed();
    }

private:
    bool swap_hinted_pair() {
        const std::vector<CellPoint> hint = rules_.of_get_help_points();
        // Fewer than two points means there is no pair to swap, and this has to be known before
        // hint[0] and hint[1] are read.
        if (hint.size() < 2) return false;
        require(board_.is_valid(hint[0]) && board_.is_valid(hint[1]));

        // A lesson may point at cells that cannot be swapped.
        IntMatrix colors = board_.of_get_color_matrix();
        const ClearAction action =
            rules_.of_get_action(hint[0].row, hint[0].col, hint[1].row, hint[1].col, colors, true);
        // Only a board with ib_help set or with entries in helping_magic_gaming may hint at a pair
        // without an action. On any other board such a hint aborts.
        const bool scripted = board_.ib_help || !board_.helping_magic_gaming.empty();
        require(scripted || action != ClearAction::none);
        if (action == ClearAction::none) return false;

        // The action was worked out on the colours before the exchange and is carried out after
        // it. A hinted swap that then clears nothing aborts the run.
        CandyCell::do_exchange(board_.at(hint[0]), board_.at(hint[1]));
        require(rules_.do_clear(hint[0], hint[1], action) > 0);
        goals_.of_cal_big(action);
        rules_.do_clear_wind();
        return true;
    }

    // Hits already on the board are applied first, then the queued tool effects add theirs, which
    // the second apply_hits carries out before the refill. The loop ends early once do_clear_auto
    // finds nothing; after kCascades rounds it stops even if matches are left.
    void settle() {
        for (int cascade = 0; cascade < kCascades; ++cascade) {
            apply_hits();
            for (const ToolNeeding& effect : board_.tool_needings) {
                rules_.do_need_tool_clearing(effect);
            }
            // The queue is emptied after the loop, because the loop walks over it, and so that the
            // next round does not run the same effects again.
            board_.tool_needings.clear();
            apply_hits();
            refill();
            if (rules_.do_clear_auto() == 0) return;
        }
    }

    void apply_hits() {
        for (const CellPoint point : board_.points()) {
            CandyCell& cell = board_.at(point);
            if (board_.clear_at(point).reasons.empty()) continue;
            // The copy has to be taken before do_clear changes the cell: score and goals compare
            // the two states, and a new tool takes the colour that the cell had before.
            const CandyCell before = cell.of_clone();
            cell.do_clear(board_.clear_at(point));
            goals_.of_add_score(goals_.of_cal(before, cell));
            goals_.of_get_target_play_imgs_symbol(before, cell);
            cell.of_create_tool(before.of_get_color(), board_.combine[point.row][point.col]);
            cell.of_get_tex_file_symbol(false);
            cell.of_get_tex_file_tool();
        }
        // This waits until the loop is over, since the loop still reads the clear reasons and
        // combine entries of later cells.
        rules_.do_remove_clear_and_combine_status();
    }

    // Makes a single pass over the cells. A source that gives its candy away becomes a hole
    // itself, and that hole is filled in the same pass only if points() reaches it later.
    void refill() {
        const IntMatrix none_closed = PF::create_matrix(board_.row_count, board_.column_count, 0);
        for (const CellPoint point : board_.points()) {
            CandyCell& cell = board_.at(point);
            cell.ib_clearable = true;
            if (!cell.is_space()) continue;
            if (cell.ib_new) {
                CandyCell::of_copy_dynamic(spawn(cell), cell);
                continue;
            }
            // A straight source is preferred; the diagonal one is asked for only if there is none.
            // A default CellPoint means no source, and the cell then stays empty.
            for (const bool diagonal : {false, true}) {
                const CellPoint from =
                    board_.of_get_from_point(point.row, point.col, none_closed, diagonal);
                if (from == CellPoint()) continue;
                require(board_.is_valid(from) && board_.at(from).can_move_except_bar());
                CandyCell::of_copy_dynamic(board_.at(from), cell);
                // The source is emptied only after its content has been copied down, or the candy
                // would be lost.
                board_.at(from).do_clear_symbol_for_down();
                break;
            }
        }
    }

    CandyCell spawn(CandyCell& spawn_point) {
        CandyCell made = chances_.of_create_cell_by_new(board_.color_count, true, true);
        spawn_point.of_create_by_new_type(board_.color_count, chances_.bomb_timer_base_number, true,
                                          true, false, true, made);
        return made;
    }

    // The results are dropped: these queries run only to show that they cope with whatever board
    // the move has left.
    void ask_what_follows_a_move() {
        board_.of_add_no_new_moves_count();
        board_.of_get_wind_to_positions(std::ssize(board_.of_get_wind_from_positions()));
        for (const std::vector<CellPoint>& road : board_.roads) board_.can_move_path(road);
        board_.of_reset_pie_bomb_state();
        board_.of_get_chocolate_position(true);
        board_.of_get_bug_up_failing();
        board_.of_get_bomb_timer_zero_position();
    }

    CandyScreen board_;
    CandyScreenClear& rules_;
    CandyTarget goals_;
    CandyRadio chances_;
};

}  // namespace

// The fixed seed makes an input play out the same way each time. "abc\fdef" gives the level "abc"
// and the layout "def"; without a form feed the layout is empty.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::vector<std::string> texts = PF::spilt(std::string(data, data + size), "\f");
    PF::seed_random(0);
    Player(texts[0], texts.size() > 1 ? texts[1] : "").play();
    return 0;
}
