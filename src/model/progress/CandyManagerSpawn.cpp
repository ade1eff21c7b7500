#include "model/board/CandyRadio.h"
#include "model/board/CandyScreen.h"
#include "model/board/CandyTarget.h"
#include "model/progress/CandyManager.h"

namespace {

/// How badly the goals need one kind of goods to fall in.
struct GoodsNeed {
    bool wanted = false;   ///< The board holds fewer than are still to be brought down.
    bool missing = false;  ///< It holds none of them.
};

GoodsNeed goods_need(const CandyScreen& screen, int symbol, long goal, long progress) {
    if (goal <= 0 || progress >= goal) return {};
    const long on_board = screen.of_count_symbol(symbol);
    return {.wanted = on_board < goal - progress, .missing = on_board == 0};
}

}  // namespace

std::optional<CandyCell> CandyManager::of_create_cell_new(int row, int column) {
    if (!pub_screen || !pub_screen->is_valid(row, column)) return std::nullopt;
    CandyCell& spawn = pub_screen->cells[row][column];
    if (!spawn.ib_new) return std::nullopt;

    const GoodsNeed goods_12 = goods_need(*pub_screen, SymbolKind::goods_12, pub_target->target_s12,
                                          pub_target->progress_s12);
    const GoodsNeed goods_13 = goods_need(*pub_screen, SymbolKind::goods_13, pub_target->target_s13,
                                          pub_target->progress_s13);

    if (spawn.new_type != NewType::none) {
        CandyCell cell;
        const bool made = spawn.of_create_by_new_type(
            pub_screen->color_count, pub_radio->bomb_timer_base_number, goods_12.wanted,
            goods_13.wanted, goods_12.missing, goods_13.missing, cell);
        if (!made) return std::nullopt;
        return cell;
    }

    CandyCell cell =
        pub_radio->of_create_cell_by_new(pub_screen->color_count, goods_12.wanted, goods_13.wanted);
    if (pub_screen->ib_goods_new) return cell;

    // Without spawn points of their own, missing goods come at once, unless the level bars them.
    if (goods_12.missing && pub_radio->radio_fruit_12 >= 0) cell.symbol = SymbolKind::goods_12;
    if (goods_13.missing && pub_radio->radio_fruit_13 >= 0) cell.symbol = SymbolKind::goods_13;
    return cell;
}
