#pragma once

/// Why a level is lost. After the first two the player is offered a continue.
enum class GameFailReason {
    moves_out = 0,
    time_out = 1,
    no_way = 2,      ///< Reshuffling found no move.
    bomb_timer = 3,  ///< A timer bomb reached 0.
    bug_up = 4,      ///< A bug climbed to the top.
};
