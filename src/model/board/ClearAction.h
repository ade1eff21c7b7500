#pragma once

/// What a swap does: nothing, a plain match, or a combination of the two pieces it names.
enum class ClearAction {
    none = 0,
    normal = 1,
    line_line = 2,
    bomb_bomb = 3,
    bomb_line = 4,
    same = 5,  ///< A same piece with a coloured piece.
    same_line = 6,
    same_bomb = 7,
    same_same = 8,
    fish_same = 9,
    fish_line = 10,
    fish_bomb = 11,
    wheel = 12,  ///< A wheel with a coloured piece.
    wheel_line = 13,
    wheel_bomb = 14,
    wheel_same = 15,
    wheel_fish = 16,
    wheel_wheel = 17,
};
