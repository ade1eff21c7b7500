// Converts a level of the older description, always 9 x 9, into a level text.

#include <algorithm>
#include <climits>
#include <initializer_list>
#include <utility>

#include "services/PF.h"

namespace {

using Pairs = std::initializer_list<std::pair<const char*, const char*>>;

// The line ends in a bare LF, where PF::create_key writes CR LF.
std::string record(const std::string& key, const std::string& value) {
    return "[" + key + "]" + value + "[" + key + "]\n";
}

/// A record whose tags stand on lines of their own. `lines` ends in a line feed.
std::string section(const std::string& key, const std::string& lines) {
    return record(key, "\n" + lines);
}

/// A record for each pair of a new key and the older key that holds its value.
std::string renamed(const std::string& source, Pairs keys) {
    std::string records;
    // An older key that the source lacks still gives a record, with nothing between its tags.
    for (const auto& [key, older] : keys) records += record(key, PF::key_format(source, older));
    return records;
}

std::string configSection(const std::string& source) {
    std::string records = record("row_count", "9") + record("column_count", "9");
    // These three keys have the same name in both formats, so only the board size above is fixed
    // here.
    for (const char* key : {"color_count", "moves_total", "time_total"}) {
        records += record(key, PF::key_format(source, key));
    }
    return section("config", records);
}

std::string radioSection(const std::string& source) {
    return section("radio", renamed(source, {{"radio_chocolate_1", "radio_symbol_10"},
                                             {"radio_move_stone_1", "radio_symbol_11"},
                                             {"radio_fruit_12", "radio_symbol_12"},
                                             {"radio_fruit_13", "radio_symbol_13"},
                                             {"radio_bomb_timer_20", "radio_tool_8"}}));
}

/// The first star's score times a random factor from `least` up to `least + spread`.
std::string higherStar(long first, double least, double spread) {
    // The draw is 0 to 99, so the upper end is never reached: 1.3 and 0.2 give 1.3 to 1.498. A
    // draw of 50 gives a factor of about 1.4, which turns 1000 into about 1400.
    const double factor = least + static_cast<double>(PF::rand_long(100)) * spread / 100;
    // Clamping comes before the cast because converting a double outside the range of int is
    // undefined.
    const double score = std::clamp<double>(static_cast<double>(first) * factor, INT_MIN, INT_MAX);
    return PF::tostring(static_cast<int>(score));
}

std::string targetSection(const std::string& source) {
    std::string records = record("target_score", PF::key_format(source, "target_score"));
    // Symbol targets change their prefix from target_c to target_s and keep their number.
    for (const std::string symbol : {"0", "1", "2", "3", "4", "5", "12", "13"}) {
        records += record("target_s" + symbol, PF::key_format(source, "target_c" + symbol));
    }
    const long first = PF::keylong(source, "target_score_for_stars");
    records += record("target_score_star1", PF::tostring(first));
    // The two factor ranges do not overlap, so for a first score of 0 or more the third star never
    // costs less than the second. Each line makes one draw, so swapping them changes the scores a
    // seed gives.
    records += record("target_score_star2", higherStar(first, 1.3, 0.2));
    records += record("target_score_star3", higherStar(first, 1.7, 0.4));
    return section("target", records + record("clean_jelly", "true"));
}

std::string screenSection(const std::string& source) {
    const auto matrix = [&](const char* key, const char* older, Pairs recoding = {}) {
        std::string text = PF::key_format(source, older);
        // Each pair runs over the whole text, including what earlier pairs have put there, so the
        // order of the pairs can matter.
        for (const auto& [from, to] : recoding) PF::replaceall(text, from, to);
        // key_format has dropped the outer line ends, and section needs its lines to end in one.
        return section(key, text + "\n");
    };
    std::string blocks = matrix("map", "map");
    blocks += matrix("new", "array_create_new");
    blocks += matrix("from", "array_from");
    blocks += matrix("exit", "array_exit") + "\n";
    blocks += matrix("jelly", "jelly");
    // The replacements are letters, so no later pair can match them.
    blocks += matrix(
        "symbol", "symbol",
        {{"7", "A"}, {"8", "B"}, {"9", "C"}, {"10", "H"}, {"11", "J"}, {"12", "X"}, {"13", "Y"}});
    // The order matters: 8 becomes 10 before 6 becomes 8. The other way round, a 6 would turn into
    // 8 and then into 10.
    blocks += matrix("tool", "tool", {{"8", "10"}, {"7", "9"}, {"6", "8"}});
    blocks += matrix("timer", "timer");
    blocks += matrix("lock", "lock");
    return section("screen", blocks);
}

}  // namespace

// Only targetSection draws random numbers, so converting the same level again can change its
// second and third star scores and nothing else.
void PF::of_trans_fruit_2_screen(const std::string& level) {
    const std::string source = read_asset_string("screen_fruit_2/" + level);
    save_string(level, configSection(source) + "\n" + radioSection(source) + "\n" +
                           targetSection(source) + "\n" + screenSection(source));
}
