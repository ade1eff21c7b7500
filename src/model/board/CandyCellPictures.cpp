/*
 * Turns the state of a cell into the name of a picture file, or an empty string when there is
 * nothing to draw. A coloured piece is named after its tool and colour, and an obstacle mostly
 * after the layers it has left. Bonus and timer pieces use the ordinary coloured picture, and a
 * second name gives what is laid over it.
 */
#include "model/board/CandyCell.h"
#include "services/PF.h"

namespace {

std::string numbered(const char* stem, int number) {
    // The stem row with number 3 gives row3.png.
    return stem + PF::tostring(number) + ".png";
}

/// An obstacle has a picture for each number of layers, and none without any.
std::string layered(const char* stem, int layers) {
    return layers > 0 ? numbered(stem, layers) : "";
}

std::string color_picture(const CandyCell& cell, bool plain) {
    switch (cell.tool) {
        case ToolKind::none:
        case ToolKind::add5seconds:
        case ToolKind::add5moves:
        case ToolKind::bomb_timer:
            return numbered("f", cell.symbol);
        case ToolKind::line_row:
            return numbered(plain ? "f" : "row", cell.symbol);
        case ToolKind::line_col:
            return numbered(plain ? "f" : "col", cell.symbol);
        case ToolKind::bomb:
            return numbered("bomb", cell.symbol);
        case ToolKind::fish:
            return numbered("fish", cell.symbol);
        case ToolKind::egg:
            return numbered("egg", cell.symbol);
        case ToolKind::luck:
            return numbered("luck", cell.symbol);
        default:
            return "";
    }
}

std::string stone_picture(const CandyCell& cell) {
    // Indexed by the distance from pie_bomb_left_bottom, so the order here must follow the
    // StoneType constants. The first type with 2 hits left gives cake_left_bottom2.png.
    constexpr const char* kPieBombStems[] = {"cake_left_bottom", "cake_left_top", "cake_right_top",
                                             "cake_right_bottom"};
    const int type = cell.stone_type;
    if (type == StoneType::stone) return layered("stone", cell.stone_hp);
    if (type == StoneType::stone_oil) return cell.stone_hp > 0 ? "stone_oil.png" : "";
    if (StoneType::is_pie_bomb(type)) {
        return layered(kPieBombStems[type - StoneType::pie_bomb_left_bottom], cell.stone_hp);
    }
    if (StoneType::is_stone_20(type)) {
        // The colour shows while both hits are left; after the first one the quarter gets a back
        // that is the same for all colours.
        return cell.stone_hp == 2 ? numbered("pie", cell.stone_color) : "batch_back_128.png";
    }
    return "";
}

}  // namespace

std::string CandyCell::of_get_tex_file_symbol(bool plain) const {
    if (!is_playable()) return "";
    // Coloured pieces leave here, so the switch below deals with the remaining symbols.
    if (has_color()) return color_picture(*this, plain);

    switch (symbol) {
        case SymbolKind::colorless:
            if (tool == ToolKind::same) return "same.png";
            return tool == ToolKind::wheel ? "wheel.png" : "";
        case SymbolKind::stone:
            return stone_picture(*this);
        case SymbolKind::chocolate:
            return layered("chocolate", chocolate);
        case SymbolKind::move_stone:
            if (!ib_bug) return layered("move_stone", move_stone);
            // With ib_bug set there is a picture for a single layer only, and other counts draw
            // nothing.
            return move_stone == 1 ? "move_stone_bug.png" : "";
        case SymbolKind::goods_12:
        case SymbolKind::goods_13:
            return numbered("f", symbol);
        default:
            return "";
    }
}

std::string CandyCell::of_get_tex_file_tool() const {
    if (!is_playable() || !has_color()) return "";
    if (tool == ToolKind::add5seconds) return "add5seconds.png";
    if (tool == ToolKind::add5moves) return "add5moves.png";
    // A timer at 0 still gets its picture, num0.png, while a negative one gets none.
    if (tool == ToolKind::bomb_timer && timer >= 0) return numbered("num", timer);
    return "";
}
