/*
 * Reads the command line as strict pairs of name and value. Pairs are applied in order, so a later
 * one overrides an earlier one, and a single unknown name, bad value or missing value makes the
 * whole parse give nothing.
 */
#include "autoplay/Options.h"

#include <charconv>

namespace {

// The whole text must be one number: "12x" stops before the end and is refused, as are "0", an
// empty text and a number too big for int.
bool readCount(std::string_view text, int& count) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, count);
    return error == std::errc() && stop == end && count >= 1;
}

// "3-7" gives 3 and 7, and "5" gives 5 twice; "7-3" and "3-" are refused.
bool readRange(std::string_view text, int& first, int& last) {
    const size_t dash = text.find('-');
    const std::string_view upper = dash == std::string_view::npos ? text : text.substr(dash + 1);
    return readCount(text.substr(0, dash), first) && readCount(upper, last) && first <= last;
}

bool apply(Options& options, std::string_view name, std::string_view value) {
    if (name == "--levels" || name == "--random-levels") {
        options.randomLevels = name == "--random-levels";
        // A file named earlier would otherwise still be played, because Games::provideLevel looks
        // at it first.
        options.levelFile.clear();
        return readRange(value, options.firstLevel, options.lastLevel);
    }
    if (name == "--level-file") {
        options.levelFile = value;
        options.firstLevel = options.lastLevel = 1;
        return true;
    }
    if (name == "--player") {
        options.randomPlayer = value == "random";
        return options.randomPlayer || value == "greedy";
    }
    if (name == "--shots") {
        options.shotsDir = value;
        return true;
    }
    if (name == "--seeds") return readCount(value, options.seeds);
    return name == "--jobs" && readCount(value, options.jobs);
}

}  // namespace

std::optional<Options> Options::parse(const std::vector<std::string_view>& arguments) {
    Options options;
    for (size_t i = 0; i < arguments.size(); i += 2) {
        if (i + 1 == arguments.size() || !apply(options, arguments[i], arguments[i + 1])) return {};
    }
    return options;
}
