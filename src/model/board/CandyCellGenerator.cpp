/*
 * Lets a spawn cell produce its own kind of piece. A kind is chosen first, by count or by chance,
 * and then the matching symbol and counter are written to the output cell. When the result is
 * false, the output cell has not been touched.
 */
#include "model/board/CandyCell.h"
#include "services/PF.h"

bool CandyCell::of_create_by_new_type(int color_count, int timer_value, bool goods_12_wanted,
                                      bool goods_13_wanted, bool goods_12_missing,
                                      bool goods_13_missing, CandyCell& out) {
    if (!ib_new || new_type == NewType::none) return false;

    switch (choose_new_type(goods_12_missing || goods_13_missing)) {
        case NewType::goods: {
            if (!goods_12_wanted && !goods_13_wanted) return false;
            // The draw happens when both kinds are wanted. If just one is wanted, that one is
            // taken without a draw.
            const bool first_kind = goods_12_wanted && (!goods_13_wanted || PF::is_rand0(2));
            out.symbol = first_kind ? SymbolKind::goods_12 : SymbolKind::goods_13;
            return true;
        }
        case NewType::bomb_timer:
            out.symbol = PF::rand_long(color_count);
            out.tool = ToolKind::bomb_timer;
            out.timer = timer_value;
            return true;
        case NewType::move_stone:
            out.symbol = SymbolKind::move_stone;
            out.move_stone = 1;
            return true;
        case NewType::chocolate:
            out.symbol = SymbolKind::chocolate;
            out.chocolate = 1;
            return true;
        default:
            return false;
    }
}

bool CandyCell::can_create_goods() const {
    if (!ib_new || new_type <= NewType::none) return false;
    // The second type does not count in sequence mode, because choose_new_type then returns
    // new_type or nothing.
    return new_type == NewType::goods || (!ib_new_sequence && new_type2 == NewType::goods);
}

int CandyCell::choose_new_type(bool goods_missing) {
    if (ib_new_sequence) {
        // With new_radio at 3, counts 0 to 2 give nothing, and a count of 3 starts over and gives
        // new_type.
        if (new_count < new_radio) return NewType::none;
        new_count = 0;
        return new_type;
    }

    int kind = NewType::none;
    if (PF::is_rand0(new_radio)) kind = new_type;
    // A success here replaces the first type, and missing goods override both draws.
    if (PF::is_rand0(new_radio2)) kind = new_type2;
    if (goods_missing && can_create_goods()) kind = NewType::goods;
    return kind;
}
