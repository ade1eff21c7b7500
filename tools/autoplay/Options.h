#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// What `autoplay` is asked to play.
struct Options {
    static constexpr const char* kUsage =
        "usage: autoplay [options]\n"
        "  --levels A-B            these levels, or just level A (default: all)\n"
        "  --level-file FILE       a level text instead\n"
        "  --random-levels A-B     the generated levels of these numbers instead\n"
        "  --seeds N               play each level with the seeds 1 to N (default: 1)\n"
        "  --player greedy|random  (default: greedy)\n"
        "  --jobs N                play in N processes (default: 1)\n"
        "  --shots DIR             save each game's first board and its end as PNG files\n"
        "Prints level,seed,result,moves,score,stars,game_seconds for each game.\n";

    /// Nothing when an option is unknown or lacks a sound value.
    static std::optional<Options> parse(const std::vector<std::string_view>& arguments);

    int firstLevel = 1;
    /// 0 stands for the last level of the game.
    int lastLevel = 0;
    std::string levelFile;
    bool randomLevels = false;
    int seeds = 1;
    bool randomPlayer = false;
    int jobs = 1;
    std::string shotsDir;
};
