#pragma once

// The meanings of a cell's numbers. They stay plain ints because level texts hold them as such.

/// Values of `CandyCell::map`. 2 to 4 are cannons, which are drawn but not played.
namespace MapKind {
enum : int { hole = 0, playable = 1, chocolate_source = 5 };
}

/// Values of `CandyCell::symbol` besides the colours 0 to 7.
namespace SymbolKind {
enum : int {
    empty = -1,
    colorless = 8,  ///< Holds a same piece or a wheel.
    stone = 9,
    chocolate = 10,
    move_stone = 11,  ///< A stone that falls and can be swapped, or a climbing bug.
    goods_12 = 12,    ///< Goods are to be brought down to an exit.
    goods_13 = 13,
};

constexpr bool is_color(int symbol) {
    return symbol >= 0 && symbol < colorless;
}
}  // namespace SymbolKind

/// Values of `CandyCell::stone_type`. Blocks are 2 × 2 and anchored at their lower left.
namespace StoneType {
enum : int {
    stone = 0,
    stone_oil = 1,
    /// A pie bomb blasts the board once all its quarters are worn down to their last hit.
    pie_bomb_left_bottom = 10,
    pie_bomb_left_top = 11,
    pie_bomb_right_top = 12,
    pie_bomb_right_bottom = 13,
    /// Each quarter of a stone_20 block yields only to a match of its own colour.
    stone_20_left_bottom = 20,
    stone_20_left_top = 21,
    stone_20_right_top = 22,
    stone_20_right_bottom = 23,
};

constexpr bool is_pie_bomb(int type) {
    return type >= pie_bomb_left_bottom && type <= pie_bomb_right_bottom;
}

constexpr bool is_stone_20(int type) {
    return type >= stone_20_left_bottom && type <= stone_20_right_bottom;
}
}  // namespace StoneType

/// Values of `CandyCell::tool`: what makes a piece special.
namespace ToolKind {
enum : int {
    none = 0,
    line_row = 1,
    line_col = 2,
    bomb = 4,
    same = 5,  ///< Clears every piece of one colour.
    fish = 6,
    wheel = 7,
    add5seconds = 8,
    add5moves = 9,
    bomb_timer = 10,  ///< Loses the level when its timer reaches 0.
    egg = 11,
    luck = 12,
};

constexpr bool is_line(int tool) {
    return tool == line_row || tool == line_col;
}

/// The kinds that hit other cells when they go.
constexpr bool can_fire(int tool) {
    return tool >= line_row && tool <= wheel;
}

/// The kinds that have no colour.
constexpr bool is_colorless(int tool) {
    return tool == same || tool == wheel;
}
}  // namespace ToolKind

/// Values of `CandyCell::tool_state`. A bomb blasts twice: when it starts to explode, and when it
/// goes. Two bombs swapped together blast big.
namespace BombStage {
enum : int { none = 0, armed = 1, exploding = 2, armed_big = 3, exploding_big = 4 };

constexpr bool is_armed(int stage) {
    return stage == armed || stage == armed_big;
}

constexpr bool is_exploding(int stage) {
    return stage == exploding || stage == exploding_big;
}
}  // namespace BombStage

/// Values of `CandyCell::wind`. Leaving wind still shields its cell until the next swap.
namespace WindState {
enum : int { none = 0, leaving = 1, standing = 2 };
}

/// Values of `CandyCell::wheel_effect`: what the wheel was swapped with.
namespace WheelEffect {
enum : int { color = 0, line = 1, same = 2, wheel = 3, bomb = 4, fish = 5 };
}

/// Values of `CandyCell::wheel_direction`.
namespace WheelDirection {
enum : int { unset = -1, left = 1, up = 2, right = 3, down = 4 };
}

/// Values of `CandyCell::new_type`: what a spawn point's own generator makes.
namespace NewType {
enum : int { unset = -1, none = 0, goods = 1, bomb_timer = 2, move_stone = 3, chocolate = 4 };
}
